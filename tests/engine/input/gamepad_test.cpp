// Game controllers in the input: buttons held and pressed for a frame, several pads as one,
// hot-plugging, and the menu requests the pad makes (with the repeat of a held direction, in real
// time); and touches that an on-screen control claims as they begin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace {

using eng::NavIntent;
using eng::PadAxis;
using eng::PadButton;

// What components see during each frame: the navigation requests, as letters.
struct NavWatcher : eng::Component {
    static inline std::string seen;
    void onFrame() override {
        for (NavIntent n : eng::input().navigation()) seen += "UDLRCB"[static_cast<int>(n)];
        seen += '|';
    }
};

// Whether Y shows as pressed during each frame.
struct PressWatcher : eng::Component {
    static inline std::vector<bool> pressed;
    void onFrame() override { pressed.push_back(eng::input().gamepad().pressed(PadButton::Y)); }
};

// The touches of each frame: id, then "c" when claimed.
struct TouchWatcher : eng::Component {
    static inline std::string text;
    void onFrame() override {
        for (const eng::Touch& t : eng::input().touches()) text += std::to_string(t.id) + (t.claimed ? "c " : "- ");
        text += '|';
    }
};

struct Pedal : eng::Component {};

class GamepadTest : public ::testing::Test {
protected:
    GamepadTest() {
        NavWatcher::seen.clear();
        eng::createObject("Watcher").addComponent<NavWatcher>();
    }
    void frames(int n, double seconds = 0.05) {
        for (int i = 0; i < n; ++i) engine.frame(seconds);
    }
    eng::Engine engine;
    eng::Input& in = eng::input();
    eng::Gamepad& pad = in.gamepad();
};

TEST_F(GamepadTest, ButtonsAreHeldAtOnceAndPressedForOneFrameOnAnyPad) {
    EXPECT_FALSE(pad.connected());
    pad.connect(7);
    pad.setButton(7, PadButton::X, true);
    EXPECT_TRUE(pad.held(PadButton::X));
    EXPECT_FALSE(pad.pressed(PadButton::X));
    frames(1);
    // Read after the frame's hooks: pressed shows during the frame only.
    EXPECT_FALSE(pad.pressed(PadButton::X));
    PressWatcher::pressed.clear();
    eng::createObject("Seen").addComponent<PressWatcher>();
    frames(1);
    pad.setButton(3, PadButton::Y, true);  // a second pad, connected by its first event
    EXPECT_EQ(pad.padCount(), 2);
    frames(2);
    // The same button down on the other pad is no new press.
    pad.setButton(7, PadButton::Y, true);
    frames(1);
    EXPECT_EQ(PressWatcher::pressed, (std::vector<bool>{false, true, false, false}));
    pad.setButton(3, PadButton::Y, false);
    EXPECT_TRUE(pad.held(PadButton::Y));
    // Unplugged, a pad's buttons and axes count no more.
    pad.setAxis(7, PadAxis::RightTrigger, 0.8f);
    pad.setAxis(3, PadAxis::RightTrigger, 0.3f);
    EXPECT_FLOAT_EQ(pad.axis(PadAxis::RightTrigger), 0.8f);
    pad.disconnect(7);
    EXPECT_FALSE(pad.held(PadButton::Y));
    EXPECT_FALSE(pad.held(PadButton::X));
    EXPECT_FLOAT_EQ(pad.axis(PadAxis::RightTrigger), 0.3f);
    pad.disconnect(3);
    EXPECT_FALSE(pad.connected());
}

TEST_F(GamepadTest, AxesKeepTheirRangesAndTheStickHasADeadZone) {
    pad.setAxis(0, PadAxis::LeftTrigger, -0.5f);
    pad.setAxis(0, PadAxis::RightTrigger, 3.0f);
    pad.setAxis(0, PadAxis::RightX, -2.0f);
    EXPECT_FLOAT_EQ(pad.axis(PadAxis::LeftTrigger), 0.0f);
    EXPECT_FLOAT_EQ(pad.axis(PadAxis::RightTrigger), 1.0f);
    EXPECT_FLOAT_EQ(pad.axis(PadAxis::RightX), -1.0f);
    pad.setAxis(0, PadAxis::LeftX, 0.1f);
    pad.setAxis(0, PadAxis::LeftY, -1.0f);
    EXPECT_FLOAT_EQ(pad.leftStick().x, 0.0f);
    EXPECT_FLOAT_EQ(pad.leftStick().y, -1.0f);
    pad.setAxis(0, PadAxis::LeftX, 0.575f);
    EXPECT_NEAR(pad.leftStick().x, 0.5f, 1e-5f);
}

TEST_F(GamepadTest, ButtonsAskMenusToConfirmAndGoBack) {
    const struct {
        PadButton button;
        const char* seen;
    } cases[] = {{PadButton::A, "C|"}, {PadButton::B, "B|"}, {PadButton::Start, "B|"}, {PadButton::Back, "B|"},
                 {PadButton::X, "|"},  {PadButton::LeftShoulder, "|"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        NavWatcher::seen.clear();
        pad.setButton(0, c.button, true);
        frames(1);
        EXPECT_EQ(NavWatcher::seen, c.seen);
        // Held on, it asks nothing more.
        frames(20);
        pad.setButton(0, c.button, false);
        frames(1);
        EXPECT_EQ(NavWatcher::seen.find_first_not_of('|', 1), std::string::npos);
    }
}

TEST_F(GamepadTest, DirectionsMoveTheFocusThenRepeatAfterADelayWhileHeld) {
    // Frames of 0.05 s real time, also while the game is frozen: one move, the next 0.4 s later,
    // then one every 0.12 s on average (frames 9, 12, 14).
    engine.time().setTimeScale(0.0f);
    pad.setButton(0, PadButton::DpadDown, true);
    frames(16);
    EXPECT_EQ(NavWatcher::seen, "D||||||||D|||D||D|||");
    pad.setButton(0, PadButton::DpadDown, false);
    NavWatcher::seen.clear();
    // The stick: pushed over half way it moves the focus along its larger axis; it must come
    // back most of the way before it moves it again.
    const struct {
        float x, y;
        const char* seen;
    } steps[] = {{0.3f, 0.0f, "|"},  {0.7f, 0.2f, "R|"}, {0.4f, 0.0f, "|"}, {0.2f, 0.0f, "|"},
                 {0.6f, 0.0f, "R|"}, {0.0f, 0.0f, "|"},  {-0.1f, 0.9f, "U|"}, {0.0f, -0.9f, "D|"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
        NavWatcher::seen.clear();
        pad.setAxis(0, PadAxis::LeftX, s.x);
        pad.setAxis(0, PadAxis::LeftY, s.y);
        frames(1);
        EXPECT_EQ(NavWatcher::seen, s.seen);
    }
}

TEST_F(GamepadTest, TouchesAnOnScreenControlClaimsShowClaimedForTheirWholeLife) {
    eng::GameObject& object = eng::createObject("Pedal");
    Pedal& pedal = object.addComponent<Pedal>();
    // It claims touches that begin on the left half of the screen.
    in.addTouchClaimer(pedal, [](glm::vec2 p) { return p.x < 100.0f; });
    TouchWatcher::text.clear();
    eng::createObject("Seen").addComponent<TouchWatcher>();
    in.touchDown(0, {50.0f, 10.0f});
    in.touchDown(1, {150.0f, 10.0f});
    frames(1);
    // Sliding across does not change what a touch began as.
    in.touchMove(0, {150.0f, 10.0f});
    in.touchMove(1, {50.0f, 10.0f});
    frames(1);
    in.removeTouchClaimer(pedal);
    in.touchUp(0);
    in.touchUp(1);
    in.touchDown(2, {50.0f, 10.0f});
    frames(1);
    EXPECT_EQ(TouchWatcher::text, "0c 1- |0c 1- |0c 1- 2- |");
    // A destroyed owner claims nothing.
    in.addTouchClaimer(pedal, [](glm::vec2) { return true; });
    eng::destroy(object);
    frames(1);
    in.touchTap({10.0f, 10.0f});
    TouchWatcher::text.clear();
    frames(1);
    EXPECT_EQ(TouchWatcher::text, "2- 0- |");
}

}  // namespace
