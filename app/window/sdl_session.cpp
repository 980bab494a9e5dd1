#include "app/window/sdl_session.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "app/window/window_error.h"

namespace app {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

SdlSession::SdlSession() {
    // Without a display SDL may still start on a console driver and only fail at the context;
    // say what is missing instead. A driver asked for by name is left to try.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER"))
        throw WindowError("no display to open a window on (DISPLAY is not set)");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw WindowError("cannot open the display: " + why);
    }
    if (TTF_Init() != 0) {
        const std::string why = TTF_GetError();
        SDL_Quit();
        throw WindowError("cannot start the font renderer: " + why);
    }
}

SdlSession::~SdlSession() {
    TTF_Quit();
    SDL_Quit();
}

}  // namespace app
