/*
 * Translates one key code at a time, without state: contiguous ranges are shifted by arithmetic,
 * the remaining known keys go through a switch, and what is left gives nullopt. Delete lies just
 * above '~', and Backspace, Tab, Return and Escape lie below the space, so the printable range
 * misses them and the switch handles them.
 */
#include "app/window/key_map.h"

namespace app {

std::optional<eng::KeyCode> engineKey(SDL_Keycode key) {
    // SDL's codes for printable keys are their characters (letters lower case), as the engine's.
    if (key >= SDLK_SPACE && key <= '~') return static_cast<eng::KeyCode>(key);
    // F3 is F1 + 2 on both sides, which relies on the engine's function keys being consecutive
    // too.
    if (key >= SDLK_F1 && key <= SDLK_F12) return eng::key::F1 + static_cast<eng::KeyCode>(key - SDLK_F1);
    // Keypad 7 gives '1' + 6. SDL places the keypad's 0 after its 9, so 0 needs its own case.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + static_cast<eng::KeyCode>(key - SDLK_KP_1);
    switch (key) {
        case SDLK_BACKSPACE: return eng::key::Backspace;
        case SDLK_TAB: return eng::key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return eng::key::Return;
        case SDLK_ESCAPE: return eng::key::Escape;
        case SDLK_DELETE: return eng::key::Delete;
        case SDLK_KP_0: return '0';
        case SDLK_UP: return eng::key::Up;
        case SDLK_DOWN: return eng::key::Down;
        case SDLK_RIGHT: return eng::key::Right;
        case SDLK_LEFT: return eng::key::Left;
        case SDLK_INSERT: return eng::key::Insert;
        case SDLK_HOME: return eng::key::Home;
        case SDLK_END: return eng::key::End;
        case SDLK_PAGEUP: return eng::key::PageUp;
        case SDLK_PAGEDOWN: return eng::key::PageDown;
        case SDLK_RSHIFT: return eng::key::RightShift;
        case SDLK_LSHIFT: return eng::key::LeftShift;
        case SDLK_RCTRL: return eng::key::RightControl;
        case SDLK_LCTRL: return eng::key::LeftControl;
        case SDLK_RALT: return eng::key::RightAlt;
        case SDLK_LALT: return eng::key::LeftAlt;
        default: return std::nullopt;
    }
}

}  // namespace app
