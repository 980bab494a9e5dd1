/*
 * Opens an SDL window, creates its OpenGL context and loads the GL functions, in that order,
 * because each step needs the one before. SDL's video subsystem must already be running, as it is
 * not started here. If a step fails, the constructor undoes the earlier ones itself before
 * throwing, since the destructor will not run.
 */
#include "app/window/gl_window.h"

#include <GL/glew.h>

#include "app/window/leak_report_support.h"
#include "app/window/window_error.h"

namespace app {

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, bool hidden) {
    // Context attributes count only when set before the window and context are created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window_) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    keepGlDriverLoaded();  // also when the context was refused: the driver was loaded to say so
    if (!context_) {
        // The error text is copied first, because destroying the window may replace SDL's last
        // error.
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw WindowError("OpenGL 3.3 is not available: " + why);
    }
    // Core profiles hide the extension list GLEW reads without this.
    glewExperimental = GL_TRUE;
    // glewInit needs a current context, and SDL_GL_CreateContext has just made the new one
    // current.
    const GLenum glew = glewInit();
    if (glew != GLEW_OK || !GLEW_VERSION_3_3) {
        // The reason is put together while the context still exists, as glGetString needs it.
        const std::string why = glew != GLEW_OK ? reinterpret_cast<const char*>(glewGetErrorString(glew))
                                                : std::string("the driver offers ") +
                                                      reinterpret_cast<const char*>(glGetString(GL_VERSION));
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        throw WindowError("OpenGL 3.3 is not available: " + why);
    }
    // glewInit may leave a harmless GL_INVALID_ENUM from probing extensions: drop it.
    while (glGetError() != GL_NO_ERROR) {
    }
}

GlWindow::~GlWindow() {
    // The context goes before the window it was created for.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

glm::ivec2 GlWindow::drawableSize() const {
    glm::ivec2 size;
    // On high-density displays this can be larger than the window size given to the constructor,
    // so viewports should use this value.
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

bool GlWindow::enableVsync() { return SDL_GL_SetSwapInterval(1) == 0; }

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace app
