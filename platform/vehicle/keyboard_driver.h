// Keyboard driving of the Vehicle on the same object: up or W drives forward, down or S brakes
// while rolling forward and then reverses, left or A and right or D steer, space brakes. The
// steering follows the keys at a steady rate, so a tap steers a little and holding steers fully.
// While none of its keys is held (and the steering is back to straight) it leaves the controls
// alone, so code and drivers can use them.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace platform {

class KeyboardDriver : public eng::Component {
public:
    float steerRate = 3.0f;  // steer units per second: full lock in a third of a second

    void onFrame() override;

    static void reflect(eng::TypeBuilder<KeyboardDriver>& t);

private:
    float steer_ = 0.0f;
    bool engaged_ = false;  // the keys had the controls in the last frame
};

}  // namespace platform
