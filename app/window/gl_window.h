// An SDL window with an OpenGL 3.3 core context, its functions loaded by GLEW.
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

#include <string>

namespace app {

class GlWindow {
public:
    // Throws WindowError when the window or a 3.3 core context cannot be had. A hidden window
    // serves runs that draw off screen (screenshots).
    GlWindow(const std::string& title, glm::ivec2 size, bool hidden);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Pixels of the default framebuffer.
    glm::ivec2 drawableSize() const;
    // Asks to wait for the display's refresh on each swap; false when the driver will not.
    bool enableVsync();
    void swap();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace app
