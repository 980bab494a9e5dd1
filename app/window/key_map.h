// SDL key codes to the engine's key codes (engine/input/key_code.h).
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/key_code.h"

namespace app {

// Letters give their lower-case character code, whatever the shift state; digits, space and
// the symbol keys their character code; arrows, function keys, editing keys and modifiers the
// engine's named codes; the keypad's digits and Enter the main keys' codes. Nothing for keys
// the engine has no code for.
std::optional<eng::KeyCode> engineKey(SDL_Keycode key);

}  // namespace app
