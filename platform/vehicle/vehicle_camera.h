// The vehicle camera: a third-person view that follows a vehicle from behind. It sits
// `distance` metres from a point `lookHeight` above the target's origin and looks down at that
// point at the third-person pitch angle; it swings round behind the target as the target turns.
// It moves its own object, which normally carries the Camera.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace platform {

class VehicleCamera : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;  // the vehicle followed; none: the camera stays where it is
    float pitchAngle = 15.0f;          // degrees, the third-person pitch: above the horizon, looking down
    float distance = 12.0f;            // m, from the point looked at
    float lookHeight = 1.5f;           // m, of the point looked at above the target's origin
    float followRate = 3.0f;           // 1/s: how fast the camera swings round behind the target

    // The third-person pitch angle, degrees.
    void setThirdPersonPitch(float degrees) { pitchAngle = degrees; }
    float thirdPersonPitch() const { return pitchAngle; }
    void SetThirdPersonPitch(float degrees) { setThirdPersonPitch(degrees); }

    // Puts the camera straight behind the target now, without swinging.
    void snap();

    void onStart() override { snap(); }
    void onFrame() override;

    static void reflect(eng::TypeBuilder<VehicleCamera>& t);

private:
    void place();

    float yaw_ = 0.0f;  // degrees, the heading the camera looks along
};

}  // namespace platform
