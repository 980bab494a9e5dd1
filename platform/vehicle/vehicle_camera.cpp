#include "platform/vehicle/vehicle_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "platform/vehicle/camera_obstruction.h"

namespace platform {

ENG_REGISTER(VehicleCamera);

namespace {

// The heading of a direction, degrees: 0 along +z, 90 along +x (as a turn about y).
float headingOf(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// The shorter way from one heading to another, degrees in [-180, 180).
float headingChange(float from, float to) { return std::remainder(to - from, 360.0f); }

// A turn larger than this in one frame is the target put down by code, not driving.
constexpr float kPlacedTurn = 45.0f;  // degrees
// How fast the rate of turn it turns along with follows the target's (1/s): quick enough to
// keep up as a turn begins, slow enough to leave out the shake of single steps.
constexpr float kTurnRateFollow = 10.0f;
// How fast it goes back out once the view is clear again (1/s).
constexpr float kReturnRate = 2.0f;

// The share of a difference an exponential approach at `rate` takes up in `seconds`, the same
// for any frame length.
float share(float rate, float seconds) { return 1.0f - std::exp(-rate * seconds); }

}  // namespace

void VehicleCamera::reflect(eng::TypeBuilder<VehicleCamera>& t) {
    t.field("target", &VehicleCamera::target)
        .field("pitchAngle", &VehicleCamera::pitchAngle)
        .field("distance", &VehicleCamera::distance)
        .field("lookHeight", &VehicleCamera::lookHeight)
        .field("followRate", &VehicleCamera::followRate)
        .field("minDistance", &VehicleCamera::minDistance)
        .field("clearance", &VehicleCamera::clearance)
        .op("SetThirdPersonPitch", &VehicleCamera::SetThirdPersonPitch)
        .op("Snap", &VehicleCamera::snap);
}

void VehicleCamera::snap() {
    if (!target) return;
    yaw_ = lastHeading_ = headingOf(target->transform().forward());
    turnRate_ = 0.0f;
    reach_ = distance;
    place(0.0f);
}

void VehicleCamera::onFrame() {
    if (!target) return;
    const float dt = eng::time().deltaTime();
    const float heading = headingOf(target->transform().forward());
    const float turned = headingChange(lastHeading_, heading);
    lastHeading_ = heading;
    if (dt > 0.0f) {
        if (std::abs(turned) > kPlacedTurn) {
            turnRate_ = 0.0f;
        } else {
            turnRate_ += (turned / dt - turnRate_) * share(kTurnRateFollow, dt);
            yaw_ += turnRate_ * dt;
        }
    }
    yaw_ += headingChange(yaw_, heading) * share(followRate, dt);
    place(dt);
}

void VehicleCamera::place(float seconds) {
    const glm::quat look = eng::quatFromEuler(glm::vec3(pitchAngle, yaw_, 0.0f));
    const glm::vec3 focus = target->transform().position() + glm::vec3(0.0f, lookHeight, 0.0f);
    const glm::vec3 back = look * glm::vec3(0.0f, 0.0f, -1.0f);
    const float clear = clearDistance(gameObject().world(), *target, focus, focus + back * (distance + clearance));
    const float allowed = std::clamp(clear - clearance, std::min(minDistance, distance), distance);
    if (allowed < reach_) reach_ = allowed;
    else reach_ += (allowed - reach_) * share(kReturnRate, seconds);
    transform().setPosition(focus + back * reach_);
    transform().setRotation(look);
}

}  // namespace platform
