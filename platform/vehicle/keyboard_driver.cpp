#include "platform/vehicle/keyboard_driver.h"

#include <algorithm>

#include "engine/input/input.h"
#include "platform/vehicle/vehicle.h"

namespace platform {

ENG_REGISTER(KeyboardDriver);

namespace {
// Down brakes instead of reversing while the vehicle still rolls forward faster than this.
constexpr float kReverseBelow = 0.5f;  // m/s
}  // namespace

void KeyboardDriver::reflect(eng::TypeBuilder<KeyboardDriver>& t) {
    t.field("steerRate", &KeyboardDriver::steerRate, [](float v) {
        if (!(v > 0.0f)) throw eng::FieldError("a steer rate must be more than 0");
    });
}

void KeyboardDriver::onFrame() {
    Vehicle* vehicle = gameObject().getComponent<Vehicle>();
    if (!vehicle) return;
    const eng::Input& keys = eng::input();
    auto held = [&](eng::KeyCode a, eng::KeyCode b) { return keys.keyHeld(a) || keys.keyHeld(b); };
    const bool forward = held(eng::key::Up, 'w');
    const bool back = held(eng::key::Down, 's');
    const float turn = (held(eng::key::Right, 'd') ? 1.0f : 0.0f) - (held(eng::key::Left, 'a') ? 1.0f : 0.0f);
    const bool handbrake = keys.keyHeld(eng::key::Space);
    const bool anyKey = forward || back || turn != 0.0f || handbrake;
    // Without keys, the controls stay with whoever else sets them (code, a driver).
    if (!anyKey && !engaged_) return;

    float throttle = forward ? 1.0f : 0.0f;
    float brake = handbrake ? 1.0f : 0.0f;
    if (back && !forward) {
        if (vehicle->forwardSpeed() > kReverseBelow) brake = 1.0f;
        else throttle = -1.0f;
    }
    const float step = steerRate * eng::time().deltaTime();
    steer_ = std::clamp(turn, steer_ - step, steer_ + step);
    vehicle->setThrottle(throttle);
    vehicle->setBrake(brake);
    vehicle->setSteer(steer_);
    // After the keys are let go, the steering still returns to straight.
    engaged_ = anyKey || steer_ != 0.0f;
}

}  // namespace platform
