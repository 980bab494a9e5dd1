// The player's settings of the settings panel, in the store beside the game's keys. The music
// settings stay under the overlay music's own keys ("BGM_TYPE", "BGM_VOLUME_TYPE").
#pragma once

#include <cstdint>
#include <string_view>

namespace hud::settings {

// The sound effects' volume step, 0 (silent) to 10 (full); absent reads as 10.
inline constexpr std::string_view SoundVolume = "SettingsSoundVolume";
inline constexpr std::int32_t kSoundVolumeDefault = 10;
// 1: the window covers the whole screen; 0 or absent: a window.
inline constexpr std::string_view FullScreen = "SettingsFullScreen";

// The stored step as a gain from 0 to 1 (out-of-range values are kept within it).
float soundGain();
bool fullScreen();

}  // namespace hud::settings
