/*
 * Keeps two levels of cache: open fonts by file and size, and finished textures by the whole
 * request. get returns a stored texture or renders, converts and uploads a new one, stamping it
 * with the current frame number. endFrame advances that number and drops textures left unstamped
 * too long, while fonts stay open until destruction.
 */
#include "app/window/text_cache.h"

#include <iostream>
#include <vector>

namespace app {

namespace {

constexpr std::uint64_t kKeepFrames = 120;  // unused for two seconds at 60 frames a second

int ttfStyle(eng::FontStyle style) {
    switch (style) {
        case eng::FontStyle::Bold: return TTF_STYLE_BOLD;
        case eng::FontStyle::Italic: return TTF_STYLE_ITALIC;
        case eng::FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        default: return TTF_STYLE_NORMAL;
    }
}

int ttfAlign(int column) {
    return column == 1 ? TTF_WRAPPED_ALIGN_CENTER : column == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

// The GL context and SDL_ttf must both still be running here.
TextCache::~TextCache() {
    for (auto& [request, entry] : textures_) glDeleteTextures(1, &entry.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

// Failure is remembered by file alone, so one failed size rules the file out at every size.
TTF_Font* TextCache::font(const std::filesystem::path& file, int pixels) {
    const auto key = std::make_pair(file, pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (badFonts_.count(file)) return nullptr;
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixels);
    if (!opened) {
        std::cerr << "truckgame: cannot read the font " << file.string() << ": " << TTF_GetError() << '\n';
        badFonts_[file] = true;
        return nullptr;
    }
    fonts_[key] = opened;
    return opened;
}

// The pointer stays valid until endFrame drops the entry, since adding to a std::map does not move
// the others. A failed rendering is not stored and is tried again at the next call.
const TextTexture* TextCache::get(const TextRequest& request) {
    if (request.text.empty() || request.font.empty()) return nullptr;
    if (auto it = textures_.find(request); it != textures_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TTF_Font* f = font(request.font, request.pixels);
    if (!f) return nullptr;
    // Style and alignment are state of the shared font, so they are set for each rendering; an
    // earlier request may have left it bold.
    TTF_SetFontStyle(f, ttfStyle(request.style));
    TTF_SetFontWrappedAlign(f, ttfAlign(request.column));
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(f, request.text.c_str(), white,
                                                           static_cast<Uint32>(request.wrapWidth));
    if (!rendered) return nullptr;
    // Bytes in R, G, B, A order, as GL_RGBA with GL_UNSIGNED_BYTE reads them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;

    TextTexture entry;
    entry.width = rgba->w;
    entry.height = rgba->h;
    entry.lineHeight = TTF_FontLineSkip(f);
    entry.lastFrame = frame_;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Surface rows may be padded, and GL counts this length in pixels: a pitch of 64 bytes is 16
    // pixels.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    // Back to the default, or later uploads elsewhere would step through their rows wrongly.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Only level 0 exists, so the default mipmapping filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return &textures_.emplace(request, entry).first->second;
}

// A texture last used in frame 10 goes when the count reaches 131, the first difference above 120.
void TextCache::endFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app
