/*
 * Turns SDL window events into lists of words and back. The first word names the kind, and the
 * decoder picks its branch by that word and the exact number of words, so an encoder case and its
 * decoder branch must change together, in order as well as count. A list that fits no branch ends
 * in a RecordError.
 */
#include "app/replay/window_event_codec.h"

#include "app/replay/record_format.h"

namespace app::replay {

namespace {

// Wide enough for SDL's small fields as well as its 64-bit touch and finger ids.
std::string word(long long v) { return std::to_string(v); }

const char* upDown(bool down) { return down ? "down" : "up"; }

}  // namespace

// An empty result means the event is of a kind the record doesn't carry. Timestamps and window ids
// are left out of the words, so a decoded event can't give them back.
std::optional<std::vector<std::string>> encodeWindowEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Pressing Return with no modifiers gives "key down 13 40 0 0": six words, the count
            // the decoder asks for.
            return std::vector<std::string>{"key", upDown(e.type == SDL_KEYDOWN), word(e.key.keysym.sym),
                                            word(e.key.keysym.scancode), word(e.key.keysym.mod), word(e.key.repeat)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return std::vector<std::string>{"button", upDown(e.type == SDL_MOUSEBUTTONDOWN), word(e.button.which),
                                            word(e.button.button), word(e.button.x), word(e.button.y), word(e.button.clicks)};
        case SDL_MOUSEMOTION:
            return std::vector<std::string>{"motion", word(e.motion.which), word(e.motion.state), word(e.motion.x),
                                            word(e.motion.y), word(e.motion.xrel), word(e.motion.yrel)};
        case SDL_MOUSEWHEEL:
            return std::vector<std::string>{"wheel", word(e.wheel.which), word(e.wheel.x), word(e.wheel.y),
                                            word(e.wheel.direction)};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // SDL gives finger positions as fractions of the window, so they go through
            // numberWord(); word() would cut 0.75 to 0.
            return std::vector<std::string>{"finger",
                                            e.type == SDL_FINGERDOWN ? "down" : e.type == SDL_FINGERUP ? "up" : "motion",
                                            word(e.tfinger.touchId), word(e.tfinger.fingerId), numberWord(e.tfinger.x),
                                            numberWord(e.tfinger.y), numberWord(e.tfinger.dx), numberWord(e.tfinger.dy),
                                            numberWord(e.tfinger.pressure)};
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEREMAPPED:
            // For an added controller, which is a device index; for the other two it is an
            // instance id. The number is kept as it comes, and the second word tells which meaning
            // applies.
            return std::vector<std::string>{"pad",
                                            e.type == SDL_CONTROLLERDEVICEADDED     ? "added"
                                            : e.type == SDL_CONTROLLERDEVICEREMOVED ? "removed"
                                                                                    : "remapped",
                                            word(e.cdevice.which)};
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return std::vector<std::string>{"pad", "button", upDown(e.type == SDL_CONTROLLERBUTTONDOWN),
                                            word(e.cbutton.which), word(e.cbutton.button)};
        case SDL_CONTROLLERAXISMOTION:
            return std::vector<std::string>{"pad", "axis", word(e.caxis.which), word(e.caxis.axis), word(e.caxis.value)};
        case SDL_WINDOWEVENT:
            // The subtype goes as its SDL number. What data1 and data2 mean depends on it: a
            // resize has the new width and height there.
            return std::vector<std::string>{"window", word(e.window.event), word(e.window.data1), word(e.window.data2)};
        case SDL_QUIT: return std::vector<std::string>{"quit"};
        // Text input, for one, ends here.
        default: return std::nullopt;
    }
}

SDL_Event decodeWindowEvent(const std::vector<std::string>& w, std::size_t first) {
    SDL_Event e{};
    // first is where the event's words begin and must not exceed w.size(), since the unsigned
    // subtraction would wrap. Eight words with first at 2 leave n = 6.
    const std::size_t n = w.size() - first;
    // Indexes count from the event's own first word and are not checked here. Each branch tests n
    // before it reads, and in the pad branches && keeps that test ahead of at(1).
    auto at = [&](std::size_t i) -> const std::string& { return w[first + i]; };
    auto integer = [&](std::size_t i) { return parseInteger(at(i)); };
    // Returns the error instead of throwing it, so that each use reads as a throw and visibly ends
    // its path. The message quotes only the event's words, not those before first.
    auto bad = [&]() -> RecordError {
        std::vector<std::string> rest(w.begin() + static_cast<std::ptrdiff_t>(first), w.end());
        return RecordError("a window event that cannot be read: \"" + joinWords(rest) + "\"");
    };
    // Must come before at(0), which an empty list doesn't have.
    if (n == 0) throw bad();
    const std::string& kind = at(0);
    // Accepts exactly the two words upDown() writes; the caller supplies the event type for each.
    auto downUp = [&](std::size_t i, Uint32 down, Uint32 up) {
        if (at(i) == "down") return down;
        if (at(i) == "up") return up;
        throw bad();
    };
    if (kind == "key" && n == 6) {
        e.type = downUp(1, SDL_KEYDOWN, SDL_KEYUP);
        // The state is not in the record: it follows from the type, as in SDL's own events. Mouse
        // and controller buttons do the same.
        e.key.state = e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = static_cast<SDL_Keycode>(integer(2));
        e.key.keysym.scancode = static_cast<SDL_Scancode>(integer(3));
        e.key.keysym.mod = static_cast<Uint16>(integer(4));
        e.key.repeat = static_cast<Uint8>(integer(5));
    } else if (kind == "button" && n == 7) {
        // "button up 0 1 320 240 1" is the left button of mouse 0 released at (320, 240) after a
        // single click.
        e.type = downUp(1, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP);
        e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.which = static_cast<Uint32>(integer(2));
        e.button.button = static_cast<Uint8>(integer(3));
        e.button.x = static_cast<Sint32>(integer(4));
        e.button.y = static_cast<Sint32>(integer(5));
        e.button.clicks = static_cast<Uint8>(integer(6));
    } else if (kind == "motion" && n == 7) {
        e.type = SDL_MOUSEMOTION;
        e.motion.which = static_cast<Uint32>(integer(1));
        e.motion.state = static_cast<Uint32>(integer(2));
        e.motion.x = static_cast<Sint32>(integer(3));
        e.motion.y = static_cast<Sint32>(integer(4));
        e.motion.xrel = static_cast<Sint32>(integer(5));
        e.motion.yrel = static_cast<Sint32>(integer(6));
    } else if (kind == "wheel" && n == 5) {
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = static_cast<Uint32>(integer(1));
        e.wheel.x = static_cast<Sint32>(integer(2));
        e.wheel.y = static_cast<Sint32>(integer(3));
        e.wheel.direction = static_cast<Uint32>(integer(4));
    } else if (kind == "finger" && n == 9) {
        // No finger event has type 0, so it marks an unknown second word for the test below.
        e.type = at(1) == "down" ? SDL_FINGERDOWN : at(1) == "up" ? SDL_FINGERUP : at(1) == "motion" ? SDL_FINGERMOTION : 0;
        if (!e.type) throw bad();
        e.tfinger.touchId = static_cast<SDL_TouchID>(integer(2));
        e.tfinger.fingerId = static_cast<SDL_FingerID>(integer(3));
        e.tfinger.x = parseFloat(at(4));
        e.tfinger.y = parseFloat(at(5));
        e.tfinger.dx = parseFloat(at(6));
        e.tfinger.dy = parseFloat(at(7));
        e.tfinger.pressure = parseFloat(at(8));
    } else if (kind == "pad" && n == 3 && (at(1) == "added" || at(1) == "removed" || at(1) == "remapped")) {
        // Three shapes share the word "pad": three words for a device change, five for a button or
        // an axis, told apart by the second word.
        e.type = at(1) == "added" ? SDL_CONTROLLERDEVICEADDED : at(1) == "removed" ? SDL_CONTROLLERDEVICEREMOVED
                                                                                    : SDL_CONTROLLERDEVICEREMAPPED;
        e.cdevice.which = static_cast<Sint32>(integer(2));
    } else if (kind == "pad" && n == 5 && at(1) == "button") {
        // Index 2 here, not 1 as for keys and mouse buttons, because "button" comes between "pad"
        // and the direction.
        e.type = downUp(2, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP);
        e.cbutton.state = e.type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.cbutton.which = static_cast<SDL_JoystickID>(integer(3));
        e.cbutton.button = static_cast<Uint8>(integer(4));
    } else if (kind == "pad" && n == 5 && at(1) == "axis") {
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = static_cast<SDL_JoystickID>(integer(2));
        e.caxis.axis = static_cast<Uint8>(integer(3));
        // Axis values are signed, -32768 to 32767, so a push to the left or up keeps its minus
        // sign.
        e.caxis.value = static_cast<Sint16>(integer(4));
    } else if (kind == "window" && n == 4) {
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(integer(1));
        e.window.data1 = static_cast<Sint32>(integer(2));
        e.window.data2 = static_cast<Sint32>(integer(3));
    } else if (kind == "quit" && n == 1) {
        e.type = SDL_QUIT;
    } else {
        // Also reached by a known kind with the wrong number of words, such as "quit" with one
        // more after it.
        throw bad();
    }
    return e;
}

}  // namespace app::replay
