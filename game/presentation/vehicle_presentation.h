// What the driving scenes set on the car-physics package: the vehicle camera's pitch, the
// spawn of the vehicle, and a wheel reference that the package's own wheel spin makes unused.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

// Creation hook: the vehicle camera on `cameraScript` takes the third-person pitch angle
// `setPitchAngleToVehicle` (degrees), before any start hook, so the camera starts with it.
class SetPitchAngle : public eng::Component {
public:
    float setPitchAngleToVehicle = 0.0f;
    eng::Ref<eng::GameObject> cameraScript;

    void onCreate() override;

    static void reflect(eng::TypeBuilder<SetPitchAngle>& t);
};

// Start hook: the vehicle spawner on `dorvDemoScript` spawns its vehicle, once.
class CameraFollow : public eng::Component {
public:
    eng::Ref<eng::GameObject> dorvDemoScript;

    void onStart() override;

    static void reflect(eng::TypeBuilder<CameraFollow>& t);
};

// Configuration only: the wheels turn with the car-physics package.
class WheelRotation : public eng::Component {
public:
    eng::Ref<eng::GameObject> wheelRotator;

    static void reflect(eng::TypeBuilder<WheelRotation>& t);
};
