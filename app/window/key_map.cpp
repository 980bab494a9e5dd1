/*
 * Looks up SDL key codes in two independent ways, as the engine's key and as a menu request.
 * Neither lookup keeps state, so one press can go through both: Escape gives a key code and also
 * Back. Keys with no match give nullopt.
 */
#include "app/window/key_map.h"

namespace app {

std::optional<eng::KeyCode> engineKey(SDL_Keycode key) {
    // SDL's codes for printable keys are their characters (letters lower case), as the engine's.
    if (key >= SDLK_SPACE && key <= '~') return static_cast<eng::KeyCode>(key);
    // Counts on both sides numbering F1 to F12 without gaps: F5 is 4 past F1 in SDL, so it becomes
    // the engine's F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12) return eng::key::F1 + static_cast<eng::KeyCode>(key - SDLK_F1);
    // The keypad's 7 is 6 past its 1, giving '1' + 6 = '7'. SDL places the keypad's 0 after its 9,
    // so it needs a case of its own below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + static_cast<eng::KeyCode>(key - SDLK_KP_1);
    switch (key) {
        case SDLK_BACKSPACE: return eng::key::Backspace;
        case SDLK_TAB: return eng::key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return eng::key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return eng::key::Escape;
        // Delete's code, 127, is one past '~', so the printable range leaves it to this case.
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

std::optional<eng::NavIntent> navIntent(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return eng::NavIntent::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return eng::NavIntent::Confirm;
        case SDLK_UP: return eng::NavIntent::Up;
        case SDLK_DOWN: return eng::NavIntent::Down;
        case SDLK_LEFT: return eng::NavIntent::Left;
        case SDLK_RIGHT: return eng::NavIntent::Right;
        case SDLK_TAB: return (modifiers & KMOD_SHIFT) ? eng::NavIntent::Up : eng::NavIntent::Down;
        default: return std::nullopt;
    }
}

// Must match the keys navIntent turns into movement; one added only there would not repeat while
// held.
bool navRepeats(SDL_Keycode key) {
    return key == SDLK_UP || key == SDLK_DOWN || key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_TAB;
}

}  // namespace app
