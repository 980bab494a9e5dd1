// SDL and SDL_ttf for the length of a window run: initialised on construction, shut down on
// destruction (after everything made with them is gone).
#pragma once

namespace app {

class SdlSession {
public:
    // Video (and events); throws WindowError naming the cause when there is no display.
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace app
