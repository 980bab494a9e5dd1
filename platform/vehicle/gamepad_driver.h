// Game-controller driving of the Vehicle on the same object, through its driving input
// (drive_input.h): the left stick steers (the d-pad's left and right steer at a steady rate, as
// keys do), the right trigger or A accelerates, the left trigger is the brake pedal (it brakes
// while rolling forward and then reverses), X is the handbrake. While nothing is pushed (and the
// steering is back to straight) it holds no request.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace platform {

class GamepadDriver : public eng::Component {
public:
    float steerRate = 3.0f;  // steer units per second for the d-pad

    void onFrame() override;
    void onDisable() override;

    static void reflect(eng::TypeBuilder<GamepadDriver>& t);

private:
    float steer_ = 0.0f;
    bool engaged_ = false;
};

}  // namespace platform
