#include "platform/vehicle/vehicle_camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace platform {

ENG_REGISTER(VehicleCamera);

namespace {

// The heading of a direction, degrees: 0 along +z, 90 along +x (as a turn about y).
float headingOf(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// The shorter way from one heading to another, degrees in [-180, 180).
float headingChange(float from, float to) { return std::remainder(to - from, 360.0f); }

}  // namespace

void VehicleCamera::reflect(eng::TypeBuilder<VehicleCamera>& t) {
    t.field("target", &VehicleCamera::target)
        .field("pitchAngle", &VehicleCamera::pitchAngle)
        .field("distance", &VehicleCamera::distance)
        .field("lookHeight", &VehicleCamera::lookHeight)
        .field("followRate", &VehicleCamera::followRate)
        .op("SetThirdPersonPitch", &VehicleCamera::SetThirdPersonPitch)
        .op("Snap", &VehicleCamera::snap);
}

void VehicleCamera::snap() {
    if (!target) return;
    yaw_ = headingOf(target->transform().forward());
    place();
}

void VehicleCamera::onFrame() {
    if (!target) return;
    const float wanted = headingOf(target->transform().forward());
    // Exponential approach, the same for any frame length.
    const float share = 1.0f - std::exp(-followRate * eng::time().deltaTime());
    yaw_ += headingChange(yaw_, wanted) * share;
    place();
}

void VehicleCamera::place() {
    const glm::quat look = eng::quatFromEuler(glm::vec3(pitchAngle, yaw_, 0.0f));
    const glm::vec3 focus = target->transform().position() + glm::vec3(0.0f, lookHeight, 0.0f);
    transform().setPosition(focus - look * glm::vec3(0.0f, 0.0f, distance));
    transform().setRotation(look);
}

}  // namespace platform
