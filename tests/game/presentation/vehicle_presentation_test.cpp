// The driving scene's settings on the car-physics package: the camera's pitch is in place
// before any start hook, the spawner is triggered once, and a missing component is the scene's
// fault, reported as an error line.
#include "game/presentation/vehicle_presentation.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "platform/vehicle/vehicle_camera.h"
#include "platform/vehicle/vehicle_spawner.h"
#include "support/temp_assets.h"

namespace {

TEST(VehiclePresentation, ThePitchIsSetAtCreationAndTheSpawnerTriggeredAtStart) {
    support::TempAssets assets;
    assets.buildList({"Yard"});
    // The camera's own pitch of 15 differs from the 35 to be applied, so reading 35 shows that the
    // setting replaced it. The car begins inactive, so that its spawning can be seen.
    assets.scene("Yard", R"({"objects": [
      {"id": "camera", "name": "Camera", "components": [
        {"type": "VehicleCamera", "fields": {"pitchAngle": 15}},
        {"type": "SetPitchAngle", "fields": {"setPitchAngleToVehicle": 35, "cameraScript": "camera"}}]},
      {"id": "car", "name": "Car", "active": false},
      {"id": "spawner", "name": "Spawner", "components": [
        {"type": "VehicleSpawner", "fields": {"vehicle": "car"}},
        {"type": "CameraFollow", "fields": {"dorvDemoScript": "spawner"}}]}
    ]})");
    eng::Engine engine(assets.options());
    ASSERT_TRUE(engine.scenes().loadNow("Yard"));
    auto& camera = *eng::findObject("Camera")->getComponent<platform::VehicleCamera>();
    // Loading has run the creation hooks but no frame has passed, so a pitch applied in a start
    // hook would still read 15 here.
    EXPECT_EQ(camera.thirdPersonPitch(), 35.0f) << "before the first frame and its start hooks";
    eng::GameObject& car = *engine.world().find("Car", true);
    EXPECT_FALSE(car.activeSelf());
    engine.frame(1.0 / 60.0);
    EXPECT_TRUE(car.activeSelf());
    // Switched off by hand, so a spawner triggered on every frame would bring the car back in the
    // next one.
    car.setActive(false);
    engine.frame(1.0 / 60.0);
    EXPECT_FALSE(car.activeSelf()) << "spawned once, at the start only";
}

TEST(VehiclePresentation, AMissingCameraOrSpawnerIsAnErrorLineNotACrash) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    eng::GameObject& plain = eng::createObject("Plain");
    eng::GameObject& holder = eng::createObject("Holder");
    // Inactive while the fields are filled in, so the creation hook waits for the activation below
    // and finds them set.
    holder.setActive(false);
    holder.addComponent<SetPitchAngle>().cameraScript = &plain;
    holder.addComponent<CameraFollow>().dorvDemoScript = &plain;
    holder.setActive(true);
    engine.frame(1.0 / 60.0);
    // One line from each component, as the plain object carries neither a camera nor a spawner.
    EXPECT_EQ(log.texts("error").size(), 2u);
}

}  // namespace
