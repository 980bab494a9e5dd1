/*
 * Samples the keys each frame and files them as the keyboard's request with the Vehicle on the
 * same object. The steering is state that moves towards the keys' direction, and the request
 * outlives the keys until it reaches 0.
 */
#include "platform/vehicle/keyboard_driver.h"

#include "engine/input/input.h"
#include "platform/vehicle/vehicle.h"

namespace platform {

ENG_REGISTER(KeyboardDriver);

void KeyboardDriver::reflect(eng::TypeBuilder<KeyboardDriver>& t) {
    t.field("steerRate", &KeyboardDriver::steerRate, [](float v) {
        if (!(v > 0.0f)) throw eng::FieldError("a steer rate must be more than 0");
    });
}

void KeyboardDriver::onDisable() {
    if (Vehicle* vehicle = gameObject().getComponent<Vehicle>()) vehicle->release(DriveSource::Keyboard);
    // Steering starts from straight when the component is enabled again.
    steer_ = 0.0f;
    engaged_ = false;
}

void KeyboardDriver::onFrame() {
    Vehicle* vehicle = gameObject().getComponent<Vehicle>();
    if (!vehicle) return;
    const eng::Input& keys = eng::input();
    auto held = [&](eng::KeyCode a, eng::KeyCode b) { return keys.keyHeld(a) || keys.keyHeld(b); };
    const bool forward = held(eng::key::Up, 'w');
    const bool back = held(eng::key::Down, 's');
    // Left and right held together cancel to 0, and by themselves don't count as a key held.
    const float turn = (held(eng::key::Right, 'd') ? 1.0f : 0.0f) - (held(eng::key::Left, 'a') ? 1.0f : 0.0f);
    const bool handbrake = keys.keyHeld(eng::key::Space);
    const bool anyKey = forward || back || turn != 0.0f || handbrake;
    // Without keys, the keyboard holds no request, so the others (code, drivers) have the controls.
    if (!anyKey && !engaged_) return;

    steer_ = approach(steer_, turn, steerRate * eng::time().deltaTime());
    // After the keys are let go, the steering still returns to straight.
    engaged_ = anyKey || steer_ != 0.0f;
    // Reached once per engagement: with the flag now false, the next idle frame returns early.
    if (!engaged_) {
        vehicle->release(DriveSource::Keyboard);
        return;
    }
    // Forward and back may both be 1 here; DriveInput::controlsFor decides which one wins.
    vehicle->request(DriveSource::Keyboard, {steer_, forward ? 1.0f : 0.0f, back ? 1.0f : 0.0f, handbrake ? 1.0f : 0.0f});
}

}  // namespace platform
