// Game controllers through SDL_GameController, as the engine's gamepad state
// (engine/input/gamepad.h): pads plugged in are opened (also those present at start, which SDL
// announces as added), pads pulled out closed; their buttons and axes are handed on, the sticks
// with y up and the triggers from 0 to 1. Pads are told apart by SDL's joystick instance ids.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/gamepad.h"

namespace app {

class GamepadSource {
public:
    // Starts SDL's game-controller support; without it no pad comes, and the rest still works.
    GamepadSource();
    ~GamepadSource();
    GamepadSource(const GamepadSource&) = delete;
    GamepadSource& operator=(const GamepadSource&) = delete;

    // True when the event is a controller's (and was handed on).
    bool handle(const SDL_Event& event, eng::Gamepad& pads);

    // SDL's names as the engine's; nothing for what the engine does not read.
    static std::optional<eng::PadButton> button(Uint8 sdlButton);
    static std::optional<eng::PadAxis> axis(Uint8 sdlAxis);
    static float axisValue(eng::PadAxis axis, Sint16 value);

private:
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace app
