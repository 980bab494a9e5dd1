// The vehicle camera: a third-person view that follows a vehicle from behind. It sits
// `distance` metres from a point `lookHeight` above the target's origin and looks down at that
// point at the third-person pitch angle; it swings round behind the target as the target turns.
// It moves its own object, which normally carries the Camera.
//
// Turning: it turns along with the target at the target's own (smoothed) rate of turn, so it
// stays straight behind it through a steady turn instead of lagging, and swings round at
// `followRate` to take up whatever else differs (a truck put down facing elsewhere).
// Sight: when something solid stands between the point looked at and where the camera would be
// (camera_obstruction.h), the camera comes in at once to just short of it, and goes back out
// smoothly once the view is clear.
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
    float minDistance = 2.5f;          // m: the closest it comes in when the view is blocked
    float clearance = 0.5f;            // m: how far short of what blocks the view it stops

    // The third-person pitch angle, degrees.
    void setThirdPersonPitch(float degrees) { pitchAngle = degrees; }
    float thirdPersonPitch() const { return pitchAngle; }
    void SetThirdPersonPitch(float degrees) { setThirdPersonPitch(degrees); }

    // Puts the camera straight behind the target now, without swinging.
    void snap();
    // m from the point looked at, as the camera stands now (distance, or less while the view is
    // blocked).
    float currentDistance() const { return reach_; }

    void onStart() override { snap(); }
    void onFrame() override;

    static void reflect(eng::TypeBuilder<VehicleCamera>& t);

private:
    void place(float seconds);

    float yaw_ = 0.0f;         // degrees, the heading the camera looks along
    float lastHeading_ = 0.0f; // degrees, the target's heading in the last frame
    float turnRate_ = 0.0f;    // degrees/s, the target's rate of turn, smoothed
    float reach_ = 12.0f;      // m, the distance it stands at now
};

}  // namespace platform
