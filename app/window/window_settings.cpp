#include "app/window/window_settings.h"

#include "engine/core/engine.h"
#include "hud/settings/settings_keys.h"

namespace app {

void WindowSettings::apply(eng::Engine& engine) {
    if (!window_) return;
    const int wanted = engine.prefs().getInt(hud::settings::FullScreen, 0) == 1 ? 1 : 0;
    if (wanted == shown_) return;
    // The desktop's own resolution: no mode change, the drawable size follows. Tried once per
    // change: a desktop that refuses keeps the window as it is.
    SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    shown_ = wanted;
}

}  // namespace app
