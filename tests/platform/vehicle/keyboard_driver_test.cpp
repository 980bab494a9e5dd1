// Keyboard driving: the arrows and WASD work the controls while held, down brakes before it
// reverses, the steering moves at its rate, and without keys code keeps the controls.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/input/input.h"
#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

using KeyboardDriving = VehicleTest;

TEST_F(KeyboardDriving, KeysWorkTheControlsWhileHeld) {
    struct Case {
        const char* what;
        std::initializer_list<eng::KeyCode> keys;
        bool rolling;  // the truck rolls forward at 10 m/s when the keys go down
        float throttle, steer, brake;  // after 0.1 s
    };
    const Case cases[] = {
        {"up", {eng::key::Up}, false, 1.0f, 0.0f, 0.0f},
        {"w", {'w'}, false, 1.0f, 0.0f, 0.0f},
        {"down at a standstill reverses", {eng::key::Down}, false, -1.0f, 0.0f, 0.0f},
        {"s while rolling brakes", {'s'}, true, 0.0f, 0.0f, 1.0f},
        {"space brakes", {eng::key::Space}, false, 0.0f, 0.0f, 1.0f},
        {"right steers at its rate", {eng::key::Right}, false, 0.0f, 0.3f, 0.0f},
        {"a steers left", {'a'}, false, 0.0f, -0.3f, 0.0f},
        {"up and d together", {eng::key::Up, 'd'}, false, 1.0f, 0.3f, 0.0f},
    };
    eng::Input& input = eng::input();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(0.0f, 0.0f);
        controls(0.0f, 0.0f, 0.0f);
        seconds(0.1f);
        if (c.rolling) {
            controls(1.0f, 0.0f, 0.0f);
            seconds(3.0f);
            ASSERT_GT(vehicle.forwardSpeed(), 9.0f);
        }
        for (eng::KeyCode k : c.keys) input.keyDown(k);
        for (int i = 0; i < 5; ++i) engine.frame(0.02);
        EXPECT_FLOAT_EQ(vehicle.throttle(), c.throttle);
        EXPECT_NEAR(vehicle.steer(), c.steer, 1e-5f);
        EXPECT_FLOAT_EQ(vehicle.brake(), c.brake);
        input.releaseAll();
        // Let go: the steering comes back to straight at its rate, then the keys let go too.
        seconds(0.5f);
        EXPECT_FLOAT_EQ(vehicle.steer(), 0.0f);
        controls(0.4f, 0.2f, 0.0f);
        seconds(0.1f);
        EXPECT_FLOAT_EQ(vehicle.throttle(), 0.4f);
        EXPECT_FLOAT_EQ(vehicle.steer(), 0.2f);
    }
}

}  // namespace
}  // namespace vehicle_test
