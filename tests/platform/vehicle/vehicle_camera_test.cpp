// The vehicle camera follows the truck from behind at its third-person pitch angle and swings
// round as the truck turns, without lagging through a steady turn; it comes in short of anything
// solid between it and the truck; the spawner brings the truck into play and hands it to the
// camera.
#include <gtest/gtest.h>

#include "engine/render/shape_renderer.h"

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

TEST_F(VehicleCameraTest, StaysStraightBehindThroughASteadyTurn) {
    place(0.0f, 0.0f);
    camera.target = truck.root;
    camera.snap();
    // Frames of 1/60 s, as in the window; on a half lock at half throttle, turning at some 30 to
    // 40 degrees a second.
    vehicle.request(platform::DriveSource::Screen, {0.5f, 0.5f, 0.0f, 0.0f});
    for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60.0);
    float worst = 0.0f;
    const float from = heading();
    for (int i = 0; i < 120; ++i) {
        engine.frame(1.0 / 60.0);
        worst = std::max(worst, std::abs(std::remainder(cameraHeading() - heading(), 360.0f)));
    }
    ASSERT_GT(std::abs(std::remainder(heading() - from, 360.0f)), 50.0f) << "the truck turns";
    EXPECT_LT(worst, 2.0f);
}

TEST_F(VehicleCameraTest, ComesInShortOfWhatBlocksTheViewAndGoesBackOutWhenClear) {
    struct Case {
        const char* what;
        bool collider;  // a solid collider; else a box only drawn (a cage figure)
    };
    for (const Case c : {Case{"a wall", true}, Case{"a drawn box", false}}) {
        SCOPED_TRACE(c.what);
        place(0.0f, 0.0f);
        camera.target = truck.root;
        camera.snap();
        seconds(0.1f);
        ASSERT_NEAR(camera.currentDistance(), camera.distance, 0.01f);
        // Six metres behind the truck, across the way, higher than the camera stands.
        eng::GameObject& block = eng::createObject("Block");
        block.transform().setPosition({0.0f, 5.0f, -6.0f});
        if (c.collider) {
            block.addComponent<eng::BoxCollider>().size = {20.0f, 10.0f, 1.0f};
        } else {
            block.transform().setLocalScale({20.0f, 10.0f, 1.0f});
            block.addComponent<eng::ShapeRenderer>();
        }
        engine.frame(1.0 / 60.0);
        // In front of the block's near face at once.
        EXPECT_GT(cameraObject.transform().position().z, -5.5f + 0.4f);
        EXPECT_LT(camera.currentDistance(), 6.0f);
        seconds(1.0f);
        EXPECT_GT(cameraObject.transform().position().z, -5.5f);
        eng::destroy(block);
        engine.frame(1.0 / 60.0);
        engine.frame(1.0 / 60.0);
        // Back out smoothly, not in one jump.
        EXPECT_LT(camera.currentDistance(), camera.distance - 1.0f);
        seconds(4.0f);
        EXPECT_NEAR(camera.currentDistance(), camera.distance, 0.05f);
        expectBehind(0.0f, camera.pitchAngle);
    }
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
