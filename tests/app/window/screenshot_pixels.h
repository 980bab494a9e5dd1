// Screenshots as pixels for the window's tests: a BMP read with SDL, regions counted by colour,
// and a fresh Xvfb for each run of truckgame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/run_truckgame.h"

namespace app_test {

struct Rgb {
    int r, g, b;
    int luminance() const { return (2 * r + 7 * g + b) / 10; }
};

// The screenshot as pixels, top row first.
class Shot {
public:
    explicit Shot(const std::filesystem::path& file) {
        SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
        if (!loaded) return;
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
    }
    ~Shot() { SDL_FreeSurface(surface_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }
    // Pixels in [x0, x1) x [y0, y1) for which `is` holds.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& is) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += is(at(x, y)) ? 1 : 0;
        return n;
    }
    // The mean colour of a region.
    Rgb mean(int x0, int y0, int x1, int y1) const {
        long long r = 0, g = 0, b = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) {
                const Rgb c = at(x, y);
                r += c.r, g += c.g, b += c.b;
            }
        return n ? Rgb{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)} : Rgb{0, 0, 0};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace app_test
