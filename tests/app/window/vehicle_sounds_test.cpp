// The vehicle's sounds in the window, on SDL's dummy audio driver: a splash each time the truck
// drives into water (once, however long it stays), nothing through the engine's audio sources
// (so no transcript line), and water found by the boxes as physics places them.
#include "app/window/vehicle_sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "app/window/mixer_backend.h"
#include "engine/physics/collider.h"
#include "game/level/level_setup.h"
#include "platform/vehicle/vehicle_fixture.h"

namespace {

TEST(WaterBox, PointsAreTestedInTheTurnedScaledBox) {
    eng::Engine engine;
    eng::GameObject& pool = eng::createObject("Water");
    pool.transform().setPosition({10.0f, 0.0f, 0.0f});
    pool.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // its local z now runs along world x
    pool.transform().setLocalScale({2.0f, 1.0f, 1.0f});
    auto& box = pool.addComponent<eng::BoxCollider>();
    box.size = {4.0f, 2.0f, 10.0f};  // 8 x 2 x 10 m once scaled: 10 m along world x, 8 m along z
    box.center = {0.0f, 1.0f, 0.0f};
    box.isTrigger = true;
    const struct {
        glm::vec3 point;
        bool inside;
    } cases[] = {
        {{10.0f, 1.0f, 0.0f}, true},  {{14.9f, 1.0f, 0.0f}, true},  {{15.1f, 1.0f, 0.0f}, false},
        {{10.0f, 1.0f, 3.9f}, true},  {{10.0f, 1.0f, 4.1f}, false}, {{10.0f, 2.1f, 0.0f}, false},
        {{10.0f, -0.1f, 0.0f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(app::insideBox(box, {c.point}), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
    EXPECT_TRUE(app::insideBox(box, {{0.0f, 0.0f, 0.0f}, {12.0f, 0.5f, 1.0f}})) << "any one point will do";
}

class VehicleSoundsTest : public vehicle_test::VehicleTest {
protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        device_ = std::make_unique<app::MixerDevice>();
    }
    static void TearDownTestSuite() { device_.reset(); }

    // A pool 20 m ahead of the start, as the levels have them: a trigger box on the ground.
    eng::GameObject& makePool() {
        eng::GameObject& pool = eng::createObject("Water1a");
        pool.transform().setPosition({0.0f, 0.0f, 30.0f});
        auto& box = pool.addComponent<eng::BoxCollider>();
        box.size = {20.0f, 3.0f, 10.0f};
        box.center = {0.0f, 1.0f, 0.0f};
        box.isTrigger = true;
        pool.addComponent<Pelorin_WaterDetector>().levelFailPanel = &eng::createObject("LevelFailPanel");
        return pool;
    }

    static inline std::unique_ptr<app::MixerDevice> device_;
};

TEST_F(VehicleSoundsTest, ASplashEachTimeTheTruckDrivesIntoWater) {
    makePool();
    eng::ConsoleCapture log(engine.console());
    app::VehicleSounds sounds(engine, TRUCK_SOURCE_DIR "/assets");
    place(0.0f, 0.0f);
    controls(1.0f, 0.0f, 0.0f);
    seconds(1.0f);
    EXPECT_EQ(sounds.splashes(), 0);
    // Full throttle reaches the pool within a few seconds; the level's water stops the game.
    for (int i = 0; i < 400 && engine.time().timeScale() > 0.0f; ++i) engine.frame(eng::Time::kFixedStep);
    ASSERT_EQ(engine.time().timeScale(), 0.0f) << "the truck never reached the water";
    EXPECT_EQ(sounds.splashes(), 1);
    seconds(1.0f);
    EXPECT_EQ(sounds.splashes(), 1) << "staying in the water is one splash";

    // Back out and in again: another splash.
    engine.time().setTimeScale(1.0f);
    controls(0.0f, 0.0f, 0.0f);
    place(0.0f, 0.0f);
    seconds(0.5f);
    place(0.0f, 30.0f);
    seconds(0.1f);
    EXPECT_EQ(sounds.splashes(), 2);

    // None of it goes through the engine's sources: the transcript has no audio line.
    EXPECT_TRUE(log.texts("audio").empty());
}

TEST_F(VehicleSoundsTest, ATruckSwitchedOffIsNotHeardUntilItRuns) {
    makePool();
    app::VehicleSounds sounds(engine, TRUCK_SOURCE_DIR "/assets");
    truck.root->setActive(false);
    place(0.0f, 30.0f);
    seconds(2.0f);
    EXPECT_EQ(sounds.splashes(), 0);
    // Switched on where it stands (as a spawn does), it is found within a fraction of a second.
    truck.root->setActive(true);
    seconds(0.5f);
    EXPECT_EQ(sounds.splashes(), 1);
}

}  // namespace
