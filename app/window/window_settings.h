// The player's settings that belong to the window (hud/settings): full screen, taken from the
// store when play starts and followed whenever it changes there (the settings panel's toggle).
#pragma once

#include <SDL.h>

namespace eng {
class Engine;
}

namespace app {

class WindowSettings {
public:
    explicit WindowSettings(SDL_Window* window) : window_(window) {}

    // Once a frame: makes the window match the stored setting.
    void apply(eng::Engine& engine);

private:
    SDL_Window* window_;
    int shown_ = -1;  // the full-screen state last given to the window; -1 before the first
};

}  // namespace app
