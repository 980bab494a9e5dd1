/*
 * Reads the store on each call and caches nothing: step 7 gives a gain of 0.7, a stray 14 gives
 * 1.0.
 */
#include "hud/settings/settings_keys.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace hud::settings {

float soundGain() {
    const std::int32_t step = std::clamp(eng::prefs().getInt(SoundVolume, kSoundVolumeDefault), 0, 10);
    return static_cast<float>(step) / 10.0f;
}

bool fullScreen() { return eng::prefs().getInt(FullScreen, 0) == 1; }

}  // namespace hud::settings
