// The vehicle on Bullet's raycast vehicle: it rests where code puts it, drives along its heading,
// steers to the side it is told, brakes to a standstill, keeps to its top speeds, stands on
// solid ground only, and runs bit for bit the same for the same controls whatever the frames.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

using Vehicle = VehicleTest;

glm::vec2 flat(glm::vec3 p) { return {p.x, p.z}; }
float groundSpeed(const platform::Vehicle& v) { return glm::length(flat(v.velocity())); }

struct PlaceCase {
    const char* name;
    float lift;            // m above the resting height
    bool whileDriving;     // placed while going flat out through a turn
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class VehiclePlacing : public VehicleTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(VehiclePlacing, RestsWhereCodePutsIt) {
    const PlaceCase& c = GetParam();
    place(0.0f, 0.0f);
    if (c.whileDriving) {
        controls(1.0f, 0.6f, 0.0f);
        seconds(4.0f);
        ASSERT_GT(groundSpeed(vehicle), 8.0f);
        controls(0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 spot(40.0f, platform::truckRestHeight() + c.lift, -25.0f);
    truck.root->transform().setPosition(spot);
    truck.root->transform().setEulerAngles({0.0f, 135.0f, 0.0f});
    seconds(0.02f);
    // At once: no speed left over from before, still where it was put.
    EXPECT_LT(groundSpeed(vehicle), 1e-3f);
    EXPECT_LT(glm::distance(flat(position()), flat(spot)), 1e-3f);
    seconds(3.0f);
    EXPECT_LT(glm::distance(flat(position()), flat(spot)), 0.01f);
    EXPECT_NEAR(position().y, platform::truckRestHeight(), 0.005f);
    EXPECT_NEAR(heading(), 135.0f, 0.05f);
    EXPECT_LT(groundSpeed(vehicle), 1e-3f);
    EXPECT_EQ(vehicle.wheelsOnGround(), 4);
}

INSTANTIATE_TEST_SUITE_P(Placing, VehiclePlacing,
                         ::testing::Values(PlaceCase{"AtRestingHeight", 0.0f, false},
                                           PlaceCase{"AboveTheGround", 0.8f, false},
                                           PlaceCase{"WhileDriving", 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vehicle, DrivesAlongItsHeadingAndTurnsToTheSideItSteers) {
    struct Case {
        float heading;  // degrees it starts facing
        float steer;
        float turnMin, turnMax;  // degrees it has turned after 4 s
    };
    const Case cases[] = {
        {0.0f, 0.0f, -0.1f, 0.1f},     {90.0f, 0.0f, -0.1f, 0.1f},   {-150.0f, 0.0f, -0.1f, 0.1f},
        {0.0f, 1.0f, 60.0f, 360.0f},   {0.0f, -1.0f, -360.0f, -60.0f}, {0.0f, 0.3f, 20.0f, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading << " steer " << c.steer);
        place(0.0f, 0.0f, c.heading);
        controls(0.0f, 0.0f, 0.0f);
        seconds(0.1f);
        controls(0.6f, c.steer, 0.0f);
        seconds(4.0f);
        const float turned = std::remainder(heading() - c.heading, 360.0f);
        EXPECT_GE(turned, c.turnMin);
        EXPECT_LE(turned, c.turnMax);
        EXPECT_GT(vehicle.forwardSpeed(), 4.0f);
        if (c.steer == 0.0f) {
            // Straight along where it faced: distance in line, nothing sideways.
            const glm::vec2 along(std::sin(glm::radians(c.heading)), std::cos(glm::radians(c.heading)));
            const glm::vec2 moved = flat(position());
            EXPECT_GT(glm::dot(moved, along), 15.0f);
            EXPECT_LT(std::abs(moved.x * along.y - moved.y * along.x), 0.05f);
        }
    }
}

TEST_F(Vehicle, BrakesToAStandstillAndHoldsWhereCoastingRollsOn) {
    place(0.0f, 0.0f);
    struct Case {
        float brake;
        float stopsWithin;  // m after the brake goes on; 0: does not stop within 3 s
    };
    // Full brake: 15 kN on 1.5 t is 10 m/s^2, so 19.5 m/s stop in 19 m.
    const Case cases[] = {{1.0f, 21.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "brake " << c.brake);
        place(0.0f, 0.0f);
        controls(1.0f, 0.0f, 0.0f);
        seconds(8.0f);
        ASSERT_GT(vehicle.forwardSpeed(), 19.0f);
        const glm::vec3 from = position();
        controls(1.0f, 0.0f, c.brake);  // braking cuts the engine, even at full throttle
        seconds(3.0f);
        if (c.stopsWithin > 0.0f) {
            EXPECT_LT(glm::distance(position(), from), c.stopsWithin);
            EXPECT_LT(groundSpeed(vehicle), 1e-3f);
            const glm::vec3 stopped = position();
            seconds(3.0f);
            EXPECT_LT(glm::distance(position(), stopped), 1e-3f);
        } else {
            EXPECT_GT(vehicle.forwardSpeed(), 18.0f);
        }
    }
}

TEST_F(Vehicle, KeepsToItsTopSpeedsForwardAndBackwards) {
    place(0.0f, 0.0f);
    controls(1.0f, 0.0f, 0.0f);
    seconds(15.0f);
    EXPECT_GT(vehicle.forwardSpeed(), vehicle.maxSpeed - 0.5f);
    EXPECT_LE(vehicle.forwardSpeed(), vehicle.maxSpeed);
    controls(0.0f, 0.0f, 1.0f);
    seconds(4.0f);
    controls(-1.0f, 0.0f, 0.0f);
    seconds(10.0f);
    EXPECT_LT(vehicle.forwardSpeed(), -vehicle.maxSpeed / 3 + 0.5f);
    EXPECT_GE(vehicle.forwardSpeed(), -vehicle.maxSpeed / 3);
}

TEST_F(Vehicle, StandsOnSolidCollidersButNotOnTriggers) {
    struct Case {
        const char* what;
        bool trigger;
        float standsHigher;  // m above the resting height on the ground
    };
    const Case cases[] = {{"trigger", true, 0.0f}, {"solid slab", false, 0.3f}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 50.0f;
        eng::GameObject& slab = eng::createObject("Slab");
        slab.transform().setPosition({x, 0.15f, 0.0f});
        auto& box = slab.addComponent<eng::BoxCollider>();
        box.size = {10.0f, 0.3f, 10.0f};
        box.isTrigger = c.trigger;
        truck.root->transform().setPosition({x, platform::truckRestHeight() + c.standsHigher, 0.0f});
        seconds(2.0f);
        EXPECT_NEAR(position().y, platform::truckRestHeight() + c.standsHigher, 0.002f);
        EXPECT_LT(groundSpeed(vehicle), 1e-3f);
    }
}

// Counts the steps it is called on and drives a fixed script by them.
struct ScriptedDriver final : platform::VehicleDriver {
    int steps = 0;
    void drive(platform::Vehicle& v, float) override {
        ++steps;
        v.setThrottle(steps < 150 ? 1.0f : 0.2f);
        v.setSteer(steps < 100 ? 0.0f : steps < 250 ? 0.8f : -0.5f);
        v.setBrake(steps > 300 ? 0.5f : 0.0f);
    }
};

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
    int steps;
};

// The scripted drive in a fresh engine, in frames of `frame` seconds for 8 s.
Pose scriptedRun(double frame) {
    eng::EngineOptions options;
    options.seed = 1;
    eng::Engine engine(std::move(options));
    makeGround();
    platform::TruckParts truck = platform::makeTruck("Truck");
    truck.root->transform().setPosition({0.0f, platform::truckRestHeight(), 0.0f});
    ScriptedDriver driver;
    truck.root->getComponent<platform::Vehicle>()->setDriver(&driver);
    for (double t = 0.0; t < 8.0 - 1e-9; t += frame) engine.frame(frame);
    return {truck.root->transform().position(), truck.root->transform().rotation(), driver.steps};
}

TEST(VehicleRuns, TheSameDriveGivesTheSamePosesBitForBitWhateverTheFrames) {
    const Pose reference = scriptedRun(0.02);
    ASSERT_EQ(reference.steps, 400);
    ASSERT_GT(glm::length(reference.position), 30.0f);
    for (double frame : {0.02, 1.0 / 60.0, 0.1, 0.5}) {
        SCOPED_TRACE(testing::Message() << "frames of " << frame << " s");
        const Pose run = scriptedRun(frame);
        EXPECT_EQ(run.steps, reference.steps);
        EXPECT_EQ(std::memcmp(&run.position, &reference.position, sizeof run.position), 0);
        EXPECT_EQ(std::memcmp(&run.rotation, &reference.rotation, sizeof run.rotation), 0);
    }
}

}  // namespace
}  // namespace vehicle_test
