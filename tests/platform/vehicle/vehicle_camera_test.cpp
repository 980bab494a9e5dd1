// The vehicle camera follows the truck from behind at its third-person pitch angle and swings
// round as the truck turns; the spawner brings the truck into play and hands it to the camera.
#include <gtest/gtest.h>

#include "platform/vehicle/vehicle_camera.h"
#include "platform/vehicle/vehicle_spawner.h"
#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

class VehicleCameraTest : public VehicleTest {
protected:
    eng::GameObject& cameraObject = eng::createObject("Camera");
    platform::VehicleCamera& camera = cameraObject.addComponent<platform::VehicleCamera>();

    // Degrees the camera looks along, seen from above (0: +z, 90: +x).
    float cameraHeading() const {
        const glm::vec3 look = cameraObject.transform().forward();
        return glm::degrees(std::atan2(look.x, look.z));
    }
    // Where the camera should be: `distance` from the point above the truck, looking at it
    // down at `pitch` degrees along `heading`.
    void expectBehind(float heading, float pitch) {
        const glm::vec3 look = cameraObject.transform().forward();
        EXPECT_NEAR(glm::degrees(std::asin(-look.y)), pitch, 0.01f);
        EXPECT_NEAR(std::remainder(cameraHeading() - heading, 360.0f), 0.0f, 0.5f);
        const glm::vec3 focus = position() + glm::vec3(0.0f, camera.lookHeight, 0.0f);
        EXPECT_LT(glm::distance(cameraObject.transform().position() + look * camera.distance, focus), 0.01f);
    }
};

TEST_F(VehicleCameraTest, FollowsFromBehindAtItsPitchAngle) {
    place(0.0f, 0.0f, 30.0f);
    camera.target = truck.root;
    for (float pitch : {10.0f, 35.0f, 60.0f}) {
        SCOPED_TRACE(testing::Message() << "pitch " << pitch);
        camera.setThirdPersonPitch(pitch);
        seconds(0.1f);
        expectBehind(30.0f, pitch);
    }
    // Turned by code, the truck now faces -x; the camera swings round behind it.
    place(10.0f, 10.0f, -90.0f);
    seconds(0.1f);
    EXPECT_GT(std::abs(std::remainder(cameraHeading() + 90.0f, 360.0f)), 30.0f);
    seconds(4.0f);
    expectBehind(-90.0f, 60.0f);
}

TEST_F(VehicleCameraTest, SpawnerSwitchesTheTruckOnAtRestAndHandsItToTheCamera) {
    eng::GameObject& spot = eng::createObject("SpawnPoint");
    spot.transform().setPosition({-20.0f, platform::truckRestHeight(), 15.0f});
    spot.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    auto& spawner = eng::createObject("Spawner").addComponent<platform::VehicleSpawner>();
    spawner.vehicle = truck.root;
    spawner.vehicleCamera = &camera;
    place(0.0f, 0.0f);
    controls(1.0f, 0.0f, 0.0f);
    seconds(2.0f);
    truck.root->setActive(false);

    struct Case {
        const char* what;
        eng::GameObject* spawnPoint;
        glm::vec2 at;
        float heading;
    };
    const glm::vec3 parked = position();
    const Case cases[] = {{"where it stands", nullptr, {parked.x, parked.z}, 0.0f},
                          {"at the spawn point", &spot, {-20.0f, 15.0f}, 45.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spawner.spawnPoint = c.spawnPoint;
        spawner.spawn();
        EXPECT_TRUE(truck.root->activeInHierarchy());
        EXPECT_EQ(camera.target.get(), truck.root);
        EXPECT_FLOAT_EQ(vehicle.throttle(), 0.0f);
        seconds(1.0f);
        EXPECT_LT(glm::distance(glm::vec2(position().x, position().z), c.at), 0.01f);
        EXPECT_NEAR(heading(), c.heading, 0.05f);
        expectBehind(c.heading, camera.pitchAngle);
    }
}

}  // namespace
}  // namespace vehicle_test
