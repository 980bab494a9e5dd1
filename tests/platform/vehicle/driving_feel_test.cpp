// How the stock truck drives through its driving input on flat ground, as a player feels it:
// it gets going briskly, keeps to about 70 km/h, stops short under the brake, reverses when the
// brake pedal is held at a standstill, and does not coast on for long. The figures are printed
// ("driving feel: ...") so that a change of the tuning shows what it does to them.
#include <gtest/gtest.h>

#include <cstdio>

#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

constexpr float kKmh = 1.0f / 3.6f;  // m/s per km/h

class DrivingFeel : public VehicleTest {
protected:
    void pedals(float accelerate, float brake, float handbrake = 0.0f) {
        vehicle.request(platform::DriveSource::Screen, {0.0f, accelerate, brake, handbrake});
    }
    // Steps of 0.02 s until `done` holds or `limit` seconds have passed; the seconds it took.
    template <class Done>
    float stepUntil(Done done, float limit) {
        float t = 0.0f;
        while (!done() && t < limit) {
            engine.frame(eng::Time::kFixedStep);
            t += static_cast<float>(eng::Time::kFixedStep);
        }
        return t;
    }
    // From rest on the flat, accelerating until `kmh`.
    void runUpTo(float kmh) {
        place(0.0f, -400.0f);
        seconds(0.2f);
        pedals(1.0f, 0.0f);
        ASSERT_LT(stepUntil([&] { return vehicle.forwardSpeed() >= kmh * kKmh; }, 30.0f), 30.0f);
    }
    float along() const { return position().z; }
};

TEST_F(DrivingFeel, GetsGoingBrisklyAndKeepsToSeventy) {
    place(0.0f, -400.0f);
    seconds(0.2f);
    pedals(1.0f, 0.0f);
    const float to40 = stepUntil([&] { return vehicle.forwardSpeed() >= 40.0f * kKmh; }, 10.0f);
    seconds(20.0f);
    const float top = vehicle.forwardSpeed() / kKmh;
    std::printf("driving feel: 0-40 km/h %.2f s, top speed %.1f km/h\n", to40, top);
    EXPECT_GE(to40, 2.5f);
    EXPECT_LE(to40, 3.5f);
    EXPECT_GE(top, 65.0f);
    EXPECT_LE(top, 72.0f);
}

TEST_F(DrivingFeel, StopsShortUnderTheBrakeAndTheHandbrake) {
    struct Case {
        const char* what;
        float brake, handbrake;
        float fromKmh;
        float withinMetres, withinSeconds;
    };
    const Case cases[] = {
        {"brake pedal from 50 km/h", 1.0f, 0.0f, 50.0f, 15.0f, 2.0f},
        {"handbrake from 50 km/h", 0.0f, 1.0f, 50.0f, 15.0f, 2.0f},
        {"handbrake from top speed", 0.0f, 1.0f, 68.0f, 25.0f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runUpTo(c.fromKmh);
        const float from = along();
        pedals(0.0f, c.brake, c.handbrake);
        // Stopped: no longer rolling forward (the brake pedal goes on into reversing).
        const float took = stepUntil([&] { return vehicle.forwardSpeed() <= 0.01f; }, 10.0f);
        const float distance = along() - from;
        std::printf("driving feel: %s: stops in %.1f m, %.2f s\n", c.what, distance, took);
        EXPECT_LE(distance, c.withinMetres);
        EXPECT_LE(took, c.withinSeconds);
    }
}

TEST_F(DrivingFeel, TheBrakePedalAtAStandstillReversesAndTheHandbrakeHolds) {
    place(0.0f, -400.0f);
    seconds(0.2f);
    pedals(0.0f, 0.0f, 1.0f);
    seconds(2.0f);
    EXPECT_NEAR(along(), -400.0f, 0.01f);
    pedals(0.0f, 1.0f);
    seconds(2.0f);
    std::printf("driving feel: brake pedal held 2 s at a standstill: %.1f m back, %.1f km/h\n", -400.0f - along(),
                -vehicle.forwardSpeed() / kKmh);
    EXPECT_LT(vehicle.forwardSpeed(), -3.0f);
    EXPECT_LT(along(), -403.0f);
    // Accelerating while rolling backwards brakes it first, then drives forward.
    pedals(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(vehicle.brake(), 1.0f);
    EXPECT_FLOAT_EQ(vehicle.throttle(), 0.0f);
    seconds(3.0f);
    EXPECT_GT(vehicle.forwardSpeed(), 3.0f);
}

TEST_F(DrivingFeel, OffThePedalsItSlowsDownSoon) {
    runUpTo(50.0f);
    const float from = along();
    vehicle.release(platform::DriveSource::Screen);
    const float took = stepUntil([&] { return vehicle.forwardSpeed() <= 0.05f; }, 30.0f);
    const float distance = along() - from;
    std::printf("driving feel: coasting from 50 km/h: stops in %.1f m, %.2f s\n", distance, took);
    EXPECT_LE(took, 8.0f);
    EXPECT_LE(distance, 55.0f);
}

}  // namespace
}  // namespace vehicle_test
