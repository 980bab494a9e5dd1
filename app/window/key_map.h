// SDL key codes to the engine's key codes (engine/input/key_code.h), and the menu requests that
// keys make (engine/input/input.h).
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/input/key_code.h"

namespace app {

// Letters give their lower-case character code, whatever the shift state; digits, space and
// the symbol keys their character code; arrows, function keys, editing keys and modifiers the
// engine's named codes; the keypad's digits and Enter the main keys' codes. Nothing for keys
// the engine has no code for. The phone's back key is Escape.
std::optional<eng::KeyCode> engineKey(SDL_Keycode key);

// What a key asks of a menu: Escape and the phone's back key go back, Enter confirms, the arrows
// move the focus, Tab moves it on (with Shift, back). Nothing for other keys. `modifiers` are
// SDL's (KMOD_...).
std::optional<eng::NavIntent> navIntent(SDL_Keycode key, Uint16 modifiers);
// Whether the key's repeats, while it is held, ask again (the focus moves on, a confirm does not).
bool navRepeats(SDL_Keycode key);

}  // namespace app
