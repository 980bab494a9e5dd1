/*
 * Keeps a map of open SDL controllers by instance id and translates their events into changes of
 * the engine's gamepad state. A device is opened and connected when it is announced, and closed
 * and disconnected when it goes. Controller events handled here return true, even when their
 * button or axis has no engine counterpart; others return false so the caller can treat them.
 */
#include "app/window/gamepad_source.h"

#include <algorithm>

namespace app {

// SDL returns 0 on success. The result is kept because it decides both whether pads are opened and
// whether the destructor has a subsystem to quit.
GamepadSource::GamepadSource() { started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

GamepadSource::~GamepadSource() {
    // Controllers are closed while the subsystem is still running, before the quit below.
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<eng::PadButton> GamepadSource::button(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return eng::PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return eng::PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return eng::PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return eng::PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return eng::PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return eng::PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return eng::PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return eng::PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return eng::PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return eng::PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return eng::PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return eng::PadButton::DpadRight;
        default: return std::nullopt;
    }
}

std::optional<eng::PadAxis> GamepadSource::axis(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return eng::PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return eng::PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return eng::PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return eng::PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return eng::PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return eng::PadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

// Sint16 reaches one step further down than up: -32768 / 32767 is slightly below -1, so it is
// clamped. A trigger, which SDL reports from 0 to 32767, comes out as 0 to 1.
float GamepadSource::axisValue(eng::PadAxis a, Sint16 value) {
    const float v = std::max(-1.0f, static_cast<float>(value) / 32767.0f);
    // SDL's sticks grow downwards.
    return a == eng::PadAxis::LeftY || a == eng::PadAxis::RightY ? -v : v;
}

bool GamepadSource::handle(const SDL_Event& event, eng::Gamepad& pads) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is a device index here; the other events name the instance id.
            SDL_GameController* controller = started_ ? SDL_GameControllerOpen(event.cdevice.which) : nullptr;
            if (!controller) return true;
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // SDL counts opens of the same device, so a repeated announcement returns the
            // controller already held. Closing it once drops the extra count and leaves the map's
            // own reference valid.
            if (!open_.emplace(id, controller).second) SDL_GameControllerClose(controller);  // opened already
            pads.connect(id);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // The device may never have been opened, so only a known id is closed; the disconnect
            // is passed on either way.
            if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
            }
            pads.disconnect(event.cdevice.which);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto b = button(event.cbutton.button))
                pads.setButton(event.cbutton.which, *b, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // The engine's axis is needed for the value as well, since the sign depends on whether
            // it is a stick's vertical axis.
            if (const auto a = axis(event.caxis.axis)) pads.setAxis(event.caxis.which, *a, axisValue(*a, event.caxis.value));
            return true;
        default: return false;
    }
}

}  // namespace app
