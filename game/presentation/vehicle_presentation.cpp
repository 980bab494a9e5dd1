/*
 * Hands scene settings to the vehicle package in two hooks: the camera's pitch at creation, the
 * vehicle's spawn at start. Each looks up the package's component when its hook runs and keeps no
 * reference to it.
 */
#include "game/presentation/vehicle_presentation.h"

#include "platform/vehicle/vehicle_camera.h"
#include "platform/vehicle/vehicle_spawner.h"

ENG_REGISTER(SetPitchAngle);
ENG_REGISTER(CameraFollow);
ENG_REGISTER(WheelRotation);

namespace {

// The component of type T on object; the fields' declared needs have the scene give it.
template <class T>
eng::Ref<T> componentOf(const eng::Ref<eng::GameObject>& object) {
    return eng::Ref<T>(object->getComponent<T>());
}

}  // namespace

void SetPitchAngle::reflect(eng::TypeBuilder<SetPitchAngle>& t) {
    t.field("setPitchAngleToVehicle", &SetPitchAngle::setPitchAngleToVehicle)
        .field("cameraScript", &SetPitchAngle::cameraScript)
        .needs(eng::need().has<platform::VehicleCamera>());
}

// The angle is passed on even when the scene leaves it at 0.
void SetPitchAngle::onCreate() {
    componentOf<platform::VehicleCamera>(cameraScript)->setThirdPersonPitch(setPitchAngleToVehicle);
}

void CameraFollow::reflect(eng::TypeBuilder<CameraFollow>& t) {
    t.field("dorvDemoScript", &CameraFollow::dorvDemoScript).needs(eng::need().has<platform::VehicleSpawner>());
}

// Creation hooks come first, so the pitch is already set when the vehicle spawns.
void CameraFollow::onStart() { componentOf<platform::VehicleSpawner>(dorvDemoScript)->spawn(); }

// No need is declared, so the reference may stay empty.
void WheelRotation::reflect(eng::TypeBuilder<WheelRotation>& t) { t.field("wheelRotator", &WheelRotation::wheelRotator); }
