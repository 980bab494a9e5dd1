// The on-screen driving controls of the shipped gameplay scene: pads held by touches drive the
// truck, several at once; sliding off a pad lets it go and onto one holds it; the brake pad
// brakes, then reverses; a panel over the pads keeps them from being held; and pressing them
// raises no advertisement or host call, not even with the touch probe in the scene, which still
// reports touches on the 3D view.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/triggers/touch_detection.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/log/console.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "hud/controls/driving_controls.h"
#include "platform/host/host.h"
#include "platform/vehicle/vehicle.h"

namespace {

namespace fs = std::filesystem;
using Pad = DrivingControls::Pad;

class OnScreenControls : public ::testing::Test {
protected:
    static eng::EngineOptions options() {
        eng::EngineOptions o;
        o.assets = fs::path(TRUCK_SOURCE_DIR) / "assets";
        o.seed = 0;
        return o;
    }
    OnScreenControls() {
        platform::Host::of(engine).useSimulator();
        EXPECT_TRUE(engine.scenes().loadNow("Pelorin_GamePlay"));
        engine.frame(1.0 / 60.0);
        ui.click(*find("CloseTipsButton").getComponent<eng::Button>());
        engine.frame(1.0 / 60.0);
    }
    eng::GameObject& find(const char* name) {
        eng::GameObject* o = engine.world().find(name, true);
        if (!o) throw std::runtime_error(std::string("no ") + name);
        return *o;
    }
    DrivingControls& controls() { return *find("DrivingControlsCanvas").getComponent<DrivingControls>(); }
    platform::Vehicle& vehicle() { return *find("Truck").getComponent<platform::Vehicle>(); }
    // The middle of a pad, in screen pixels.
    glm::vec2 at(const char* pad) { return find(pad).getComponent<eng::RectTransform>()->screenRect().center(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }

    eng::Engine engine{options()};
    eng::Input& input = eng::input();
    eng::UiSystem& ui = engine.service<eng::UiSystem>();
};

TEST_F(OnScreenControls, PadsHeldByTouchesDriveTheTruckSeveralAtOnce) {
    // Steer left and accelerate with two fingers together.
    input.touchDown(3, at("SteerLeftPad"));
    input.touchDown(4, at("AcceleratePad"));
    frames(1);
    EXPECT_TRUE(controls().held(Pad::SteerLeft));
    EXPECT_TRUE(controls().held(Pad::Accelerate));
    EXPECT_FALSE(controls().held(Pad::Brake));
    EXPECT_EQ(find("SteerLeftPad").getComponent<eng::Image>()->color(), controls().heldColor);
    EXPECT_EQ(find("BrakePad").getComponent<eng::Image>()->color(), controls().idleColor);
    frames(30);
    EXPECT_FLOAT_EQ(vehicle().throttle(), 1.0f);
    // The steering turns at its rate: full lock after a third of a second.
    EXPECT_FLOAT_EQ(vehicle().steer(), -1.0f);
    EXPECT_GT(vehicle().forwardSpeed(), 1.0f);

    // The accelerating finger slides off its pad: the pad lets go, the steering stays.
    input.touchMove(4, {640.0f, 400.0f});
    frames(2);
    EXPECT_FALSE(controls().held(Pad::Accelerate));
    EXPECT_FLOAT_EQ(vehicle().throttle(), 0.0f);
    EXPECT_FLOAT_EQ(vehicle().steer(), -1.0f);
    // It slides on onto the steer-right pad: the two steer pads together hold the wheel straight
    // (the left one's finger is still down).
    input.touchMove(4, at("SteerRightPad"));
    frames(40);
    EXPECT_TRUE(controls().held(Pad::SteerRight));
    EXPECT_FLOAT_EQ(vehicle().steer(), 0.0f);
    // Both lift: the pads hold no request any more, and code has the controls again.
    input.touchUp(3);
    input.touchUp(4);
    frames(2);
    EXPECT_FALSE(vehicle().input().engaged(platform::DriveSource::Screen));
    vehicle().setThrottle(0.3f);
    frames(2);
    EXPECT_FLOAT_EQ(vehicle().throttle(), 0.3f);
}

TEST_F(OnScreenControls, TheBrakePadBrakesThenReverses) {
    const int finger = input.touchTap(at("AcceleratePad"));
    frames(1);
    input.touchDown(finger, at("AcceleratePad"));
    frames(120);
    ASSERT_GT(vehicle().forwardSpeed(), 5.0f);
    input.touchMove(finger, at("BrakePad"));
    frames(2);
    EXPECT_FLOAT_EQ(vehicle().brake(), 1.0f);
    EXPECT_FLOAT_EQ(vehicle().throttle(), 0.0f);
    frames(120);
    EXPECT_FLOAT_EQ(vehicle().brake(), 0.0f);
    EXPECT_FLOAT_EQ(vehicle().throttle(), -1.0f);
    EXPECT_LT(vehicle().forwardSpeed(), -1.0f);
    input.touchUp(finger);
    frames(2);
    EXPECT_FALSE(vehicle().input().engaged(platform::DriveSource::Screen));
}

TEST_F(OnScreenControls, APanelOverThePadsKeepsThemFromBeingHeld) {
    ui.click(*find("PauseButton").getComponent<eng::Button>());
    frames(1);
    ASSERT_TRUE(find("PausePanel").activeInHierarchy());
    input.touchDown(0, at("AcceleratePad"));
    frames(2);
    EXPECT_FALSE(controls().held(Pad::Accelerate));
    EXPECT_FALSE(vehicle().input().engaged(platform::DriveSource::Screen));
}

TEST_F(OnScreenControls, PressingThePadsRaisesNothingAndTheProbeStillSeesTheView) {
    TouchDetection& probe = engine.world().createObject("Probe").addComponent<TouchDetection>();
    // The mobile-ads package's loads complete first.
    frames(300);
    eng::ConsoleCapture capture(engine.console());
    for (const char* pad : {"SteerLeftPad", "SteerRightPad", "AcceleratePad", "BrakePad"}) {
        SCOPED_TRACE(pad);
        // A finger held on it, a tap, and the mouse's pointer on the user interface.
        input.touchDown(0, at(pad));
        frames(10);
        input.touchUp(0);
        input.touchTap(at(pad));
        ui.tap(at(pad));
        frames(10);
    }
    EXPECT_EQ(probe.touches(), 0);
    EXPECT_EQ(capture.texts("host"), std::vector<std::string>{});
    EXPECT_EQ(capture.texts("ads"), std::vector<std::string>{});
    // A touch on the ground just in front of the camera, beside the pads, is the probe's.
    input.touchTap({640.0f, 30.0f});
    frames(1);
    EXPECT_EQ(probe.touches(), 1);
    EXPECT_EQ(capture.texts("host"), std::vector<std::string>{"ShowADOnAnyWhere()"});
}

}  // namespace
