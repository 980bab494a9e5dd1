/*
 * Turns the controller's state into a request on the object's Vehicle once a frame. The steering
 * carries over between frames, so the d-pad can move it gradually. A flag remembers whether a
 * request is held, which lets an idle pad leave early and a finished one release its request once.
 */
#include "platform/vehicle/gamepad_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "platform/vehicle/vehicle.h"

namespace platform {

ENG_REGISTER(GamepadDriver);

namespace {
// Triggers rest a little off 0 on some pads.
constexpr float kTriggerDeadZone = 0.05f;

float trigger(const eng::Gamepad& pad, eng::PadAxis axis) {
    const float v = pad.axis(axis);
    // Rescales what lies above the dead zone, so the value starts from 0 without a jump: 0.05
    // gives 0, 0.525 gives 0.5 and 1 gives 1.
    return v < kTriggerDeadZone ? 0.0f : (v - kTriggerDeadZone) / (1.0f - kTriggerDeadZone);
}
}  // namespace

void GamepadDriver::reflect(eng::TypeBuilder<GamepadDriver>& t) {
    t.field("steerRate", &GamepadDriver::steerRate, [](float v) {
        // Written as a negation so that NaN is refused too.
        if (!(v > 0.0f)) throw eng::FieldError("a steer rate must be more than 0");
    });
}

void GamepadDriver::onDisable() {
    // A request holds until it is released, so without this the vehicle would keep following the
    // last one.
    if (Vehicle* vehicle = gameObject().getComponent<Vehicle>()) vehicle->release(DriveSource::Gamepad);
    steer_ = 0.0f;
    engaged_ = false;
}

void GamepadDriver::onFrame() {
    Vehicle* vehicle = gameObject().getComponent<Vehicle>();
    if (!vehicle) return;
    const eng::Gamepad& pad = eng::input().gamepad();
    const float stick = pad.leftStick().x;
    const float dpad = (pad.held(eng::PadButton::DpadRight) ? 1.0f : 0.0f) - (pad.held(eng::PadButton::DpadLeft) ? 1.0f : 0.0f);
    const float accelerate = std::max(trigger(pad, eng::PadAxis::RightTrigger), pad.held(eng::PadButton::A) ? 1.0f : 0.0f);
    const float brake = trigger(pad, eng::PadAxis::LeftTrigger);
    const float handbrake = pad.held(eng::PadButton::X) ? 1.0f : 0.0f;
    const bool pushed = stick != 0.0f || dpad != 0.0f || accelerate > 0.0f || brake > 0.0f || handbrake > 0.0f;
    if (!pushed && !engaged_) return;

    // The stick steers as far as it is pushed; the d-pad at the steady rate.
    if (stick != 0.0f) steer_ = stick;
    else steer_ = approach(steer_, dpad, steerRate * eng::time().deltaTime());
    // Steering left at 0.6 keeps the request alive for about 0.2 s at the default rate, until it
    // is back to 0.
    engaged_ = pushed || steer_ != 0.0f;
    if (!engaged_) {
        vehicle->release(DriveSource::Gamepad);
        return;
    }
    vehicle->request(DriveSource::Gamepad, {steer_, accelerate, brake, handbrake});
}

}  // namespace platform
