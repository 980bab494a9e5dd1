// Keyboard driving of the Vehicle on the same object, through its driving input (drive_input.h):
// up or W accelerates, down or S is the brake pedal (it brakes while rolling forward and then
// reverses), left or A and right or D steer, space is the handbrake. The steering follows the
// keys at a steady rate, so a tap steers a little and holding steers fully. While none of its
// keys is held (and the steering is back to straight) it holds no request, so code and other
// drivers have the controls.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace platform {

class KeyboardDriver : public eng::Component {
public:
    float steerRate = 3.0f;  // steer units per second: full lock in a third of a second

    void onFrame() override;
    void onDisable() override;

    static void reflect(eng::TypeBuilder<KeyboardDriver>& t);

private:
    float steer_ = 0.0f;
    bool engaged_ = false;  // the keys had the controls in the last frame
};

}  // namespace platform
