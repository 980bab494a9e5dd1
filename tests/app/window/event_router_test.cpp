// SDL events as the engine sees them: keys held and released, the menu requests keys make, the
// left button as a click on the UI and as touch 0 (screen points from the lower-left corner),
// several fingers at once, game controllers (hot-plugged), window size and focus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/window/event_router.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

// The event is zeroed first, so keysym.mod says no modifier is down; a test that needs Shift sets
// it afterwards.
SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// x and y are window pixels counted from the top. The parameter `which` is the mouse button; the
// event's own button.which, the mouse's id, stays 0.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// motion.state stays 0 even in the middle of a drag, so the router has to know from the earlier
// button event that the button is down.
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

// x and y are shares of the window from 0 to 1, with y growing downwards, not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Press and release differ in the event's type alone; cbutton.state stays 0 in both.
SDL_Event padButton(SDL_JoystickID pad, Uint8 which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = which;
    return e;
}

SDL_Event padAxis(SDL_JoystickID pad, Uint8 which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = which;
    e.caxis.value = value;
    return e;
}

// The navigation requests of each frame, as letters.
struct NavSeen : eng::Component {
    // Static, so it outlives the component and the test can read it without a pointer; it has to
    // be cleared before each use.
    static inline std::string text;
    void onFrame() override {
        // The intent's value picks the letter, so the letters must stay in the order of
        // NavIntent's values.
        for (eng::NavIntent n : eng::input().navigation()) text += "UDLRCB"[static_cast<int>(n)];
        // The bar closes every frame: "B|" is a frame with one request, "|" a frame that ran
        // without any.
        text += '|';
    }
};

// The touches of the frame: "id x,y phase; ..."
std::string touchesOf(const eng::Input& input) {
    std::string text;
    // Touches are written in the order the input lists them, which need not be the order of their
    // ids.
    for (const eng::Touch& t : input.touches())
        text += std::to_string(t.id) + " " + std::to_string(std::lround(t.position.x)) + "," +
                std::to_string(std::lround(t.position.y)) + " " + std::string(eng::touchPhaseName(t.phase)) + "; ";
    return text;
}

class EventRouting : public ::testing::Test {
protected:
    EventRouting() {
        eng::GameObject& canvas = engine.world().createObject("Canvas");
        canvas.addComponent<eng::RectTransform>();
        canvas.addComponent<eng::Canvas>();
        // 100 x 100 pixels in the top-left corner of the 1280 x 720 screen.
        eng::GameObject& corner = engine.world().createObject("Corner", &canvas.transform());
        auto& rect = corner.addComponent<eng::RectTransform>();
        rect.setAnchorMin({0, 1});
        rect.setAnchorMax({0, 1});
        rect.setPivot({0, 1});
        corner.addComponent<eng::Image>();
        corner.addComponent<eng::Button>().onClick().add([this] { ++clicks; });
    }

    // The engine must stay declared before `input` and `router`, since members are built in this
    // order and both are made from it.
    eng::Engine engine;
    eng::Input& input = engine.service<eng::Input>();
    app::EventRouter router{engine};
    int clicks = 0;
};

TEST_F(EventRouting, KeysAreHeldUntilReleasedAndRepeatsAreNoNewPress) {
    // handle tells whether the run goes on, so an ordinary key gives true; SDL_QUIT gives false in
    // the last test.
    EXPECT_TRUE(router.handle(key(SDL_KEYDOWN, SDLK_w)));
    EXPECT_TRUE(router.handle(key(SDL_KEYDOWN, SDLK_UP)));
    EXPECT_TRUE(input.keyHeld('w'));
    EXPECT_TRUE(input.keyHeld(eng::key::Up));
    router.handle(key(SDL_KEYUP, SDLK_w));
    EXPECT_FALSE(input.keyHeld('w'));
    // w has just been released, so a repeat that arrives late must not hold it again.
    router.handle(key(SDL_KEYDOWN, SDLK_w, true));
    EXPECT_FALSE(input.keyHeld('w'));
    router.handle(key(SDL_KEYDOWN, SDLK_CAPSLOCK));
    // Up is the one key left: w was released and Caps Lock is not taken up.
    EXPECT_EQ(input.heldKeys().size(), 1u);
}

TEST_F(EventRouting, LeftButtonClicksTheElementUnderItCountingFromTheTop) {
    router.handle(button(SDL_MOUSEBUTTONDOWN, 50, 50));
    router.handle(button(SDL_MOUSEBUTTONUP, 50, 50));
    EXPECT_EQ(clicks, 1);
    // The same point measured from the bottom lies outside the corner.
    router.handle(button(SDL_MOUSEBUTTONDOWN, 50, 670));
    router.handle(button(SDL_MOUSEBUTTONUP, 50, 670));
    // The right button goes to the very point that counted a click above, so nothing but the
    // button differs.
    router.handle(button(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT));
    router.handle(button(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_RIGHT));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRouting, LeftButtonIsTouchZeroThatMovesWhilePressed) {
    router.handle(button(SDL_MOUSEBUTTONDOWN, 10, 700));
    engine.frame(1.0 / 60.0);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].id, 0);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Began);
    // The middle of the pixel, with y turned to count from below: 10 + 0.5 = 10.5 and 720 - 700 -
    // 0.5 = 19.5.
    EXPECT_EQ(input.touches()[0].position, glm::vec2(10.5f, 19.5f));
    router.handle(motion(30, 690));
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Moved);
    // From (10, 700) to (30, 690) is 20 to the right and 10 up, and up is positive here.
    EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(20.0f, 10.0f));
    router.handle(button(SDL_MOUSEBUTTONUP, 30, 690));
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Ended);
    // An ended touch is listed for one frame and is gone after the next.
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touchCount(), 0);
    // Moving without the button is no touch.
    router.handle(motion(40, 40));
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(EventRouting, ResizingSetsTheScreenAndLosingFocusLetsGo) {
    router.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    EXPECT_EQ(engine.service<eng::Screen>().width, 800);
    EXPECT_EQ(engine.service<eng::Screen>().height, 600);
    // The new height is used at once, with no frame in between: 600 - 0 - 0.5 = 599.5.
    EXPECT_EQ(router.screenPoint(0, 0), glm::vec2(0.5f, 599.5f));

    router.handle(key(SDL_KEYDOWN, SDLK_SPACE));
    router.handle(button(SDL_MOUSEBUTTONDOWN, 10, 10));
    router.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(input.keyHeld(eng::key::Space));
    // Press and loss of focus both came before any frame. The touch is still listed as Ended after
    // the second frame, so the lift has to wait one frame instead of swallowing the touch's
    // beginning.
    engine.frame(1.0 / 60.0);
    engine.frame(1.0 / 60.0);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Ended);
    // The button's release after the focus came back is no second lift.
    router.handle(button(SDL_MOUSEBUTTONUP, 10, 10));
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(EventRouting, KeysAskMenusToGoBackConfirmAndMoveTheFocus) {
    NavSeen::text.clear();
    engine.world().createObject("Nav").addComponent<NavSeen>();
    // Arrows and Tab ask again on a repeat, so a held key walks through a menu; Escape, the back
    // key and both Enters ask once per press. w and Space ask for nothing.
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        const char* seen;        // the frame after the key went down
        const char* repeated;    // the frame after one repeat of it
    } cases[] = {
        {SDLK_ESCAPE, 0, "B|", "|"},   {SDLK_AC_BACK, 0, "B|", "|"},  {SDLK_RETURN, 0, "C|", "|"},
        {SDLK_KP_ENTER, 0, "C|", "|"}, {SDLK_UP, 0, "U|", "U|"},      {SDLK_DOWN, 0, "D|", "D|"},
        {SDLK_LEFT, 0, "L|", "L|"},    {SDLK_RIGHT, 0, "R|", "R|"},   {SDLK_TAB, 0, "D|", "D|"},
        {SDLK_TAB, KMOD_LSHIFT, "U|", "U|"}, {SDLK_w, 0, "|", "|"},   {SDLK_SPACE, 0, "|", "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        SDL_Event down = key(SDL_KEYDOWN, c.key);
        down.key.keysym.mod = c.mod;
        // Cleared right before the event, so that the text holds just the one frame that follows.
        NavSeen::text.clear();
        router.handle(down);
        engine.frame(1.0 / 60.0);
        EXPECT_EQ(NavSeen::text, c.seen);
        down.key.repeat = 1;
        NavSeen::text.clear();
        router.handle(down);
        engine.frame(1.0 / 60.0);
        EXPECT_EQ(NavSeen::text, c.repeated);
        // The release and its frame leave no key held for the next case; what this frame writes is
        // cleared there.
        router.handle(key(SDL_KEYUP, c.key));
        engine.frame(1.0 / 60.0);
    }
    // The keys still reach the input: the arrows drive, and the phone's back key is Escape.
    router.handle(key(SDL_KEYDOWN, SDLK_UP));
    router.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    EXPECT_TRUE(input.keyHeld(eng::key::Up));
    EXPECT_TRUE(input.keyHeld(eng::key::Escape));
}

TEST_F(EventRouting, FingersAreTouchesOfTheirOwnAtOnceAndTapTheUi) {
    // Two fingers down together (steer and accelerate), from SDL's 0-to-1 window places.
    router.handle(finger(SDL_FINGERDOWN, 101, 0.1f, 0.9f));
    router.handle(finger(SDL_FINGERDOWN, 202, 0.9f, 0.8f));
    engine.frame(1.0 / 60.0);
    // For the first finger 0.1 * 1280 = 128 and (1 - 0.9) * 720 = 72; for the second 0.9 * 1280 =
    // 1152 and (1 - 0.8) * 720 = 144.
    EXPECT_EQ(touchesOf(input), "0 128,72 began; 1 1152,144 began; ");
    router.handle(finger(SDL_FINGERMOTION, 202, 0.8f, 0.8f));
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(touchesOf(input), "0 128,72 stationary; 1 1024,144 moved; ");
    // The first lifts; the mouse takes the free id 0, a third finger the next free one.
    router.handle(finger(SDL_FINGERUP, 101, 0.1f, 0.9f));
    // After this frame id 0 can be given out again. Finger 202 still has id 1, so finger 303 gets
    // 2.
    engine.frame(1.0 / 60.0);
    router.handle(button(SDL_MOUSEBUTTONDOWN, 640, 360));
    router.handle(finger(SDL_FINGERDOWN, 303, 0.5f, 0.5f));
    engine.frame(1.0 / 60.0);
    // The mouse shows 641 because its pixel middle, 640.5, is rounded up; the finger's 0.5 * 1280
    // is exactly 640. The older touch is listed first although its id is higher.
    EXPECT_EQ(touchesOf(input), "1 1024,144 stationary; 0 641,360 began; 2 640,360 began; ");
    router.handle(button(SDL_MOUSEBUTTONUP, 640, 360));
    router.handle(finger(SDL_FINGERUP, 303, 0.5f, 0.5f));
    router.handle(finger(SDL_FINGERUP, 202, 0.8f, 0.8f));
    // One frame to report the lifts, another to drop the touches.
    engine.frame(1.0 / 60.0);
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touchCount(), 0);

    // SDL's mouse events made up from a finger do not count a second time; the finger taps the
    // corner's button itself.
    SDL_Event fromFinger = button(SDL_MOUSEBUTTONDOWN, 50, 50);
    // This `which` is the mouse's id, by which SDL marks mouse events it makes from touches.
    fromFinger.button.which = SDL_TOUCH_MOUSEID;
    // The shares are those of pixel (50, 50), inside the corner's button.
    router.handle(finger(SDL_FINGERDOWN, 404, 50.0f / 1280.0f, 50.0f / 720.0f));
    router.handle(fromFinger);
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touchCount(), 1);
    fromFinger.type = SDL_MOUSEBUTTONUP;
    // The made-up release comes before the finger's own. Were it counted too, the button would
    // have two clicks.
    router.handle(fromFinger);
    router.handle(finger(SDL_FINGERUP, 404, 50.0f / 1280.0f, 50.0f / 720.0f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRouting, ControllerEventsFeedTheGamepadState) {
    // A reference to the live state: the checks below see each event at once, without a frame.
    const eng::Gamepad& pad = input.gamepad();
    // No event announced pad 5 beforehand, so its first button press has to be enough to make it
    // count as connected.
    router.handle(padButton(5, SDL_CONTROLLER_BUTTON_A, true));
    // SDL's y axis grows downwards, so the sign is turned. The negative side reaches one step
    // further than 32767, and still has to give exactly 1.
    router.handle(padAxis(5, SDL_CONTROLLER_AXIS_LEFTY, -32768));
    router.handle(padAxis(5, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    // 16384 / 32767 is slightly above 0.5, hence the tolerance.
    router.handle(padAxis(5, SDL_CONTROLLER_AXIS_LEFTX, 16384));
    EXPECT_TRUE(pad.connected());
    EXPECT_TRUE(pad.held(eng::PadButton::A));
    EXPECT_FLOAT_EQ(pad.axis(eng::PadAxis::LeftY), 1.0f);  // pushed away: up
    EXPECT_FLOAT_EQ(pad.axis(eng::PadAxis::RightTrigger), 1.0f);
    EXPECT_NEAR(pad.axis(eng::PadAxis::LeftX), 0.5f, 1e-4f);
    router.handle(padButton(5, SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_FALSE(pad.held(eng::PadButton::A));
    router.handle(padButton(5, SDL_CONTROLLER_BUTTON_START, true));
    // Start is still down and no release follows; losing the focus has to let go of it.
    router.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(pad.held(eng::PadButton::Start));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal this is the pad's instance id, the same 5 as in its other events; SDL's event
    // for an added pad carries a device index instead.
    removed.cdevice.which = 5;
    router.handle(removed);
    EXPECT_FALSE(pad.connected());
}

// A pad plugged in and pulled out while the game runs, through SDL itself: a virtual
// controller.
TEST_F(EventRouting, PadsArePluggedInAndPulledOutWhileItRuns) {
    SDL_VirtualJoystickDesc desc{};
    // SDL refuses a description whose version is not filled in.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    // This is a device index, which is not the instance id that SDL's later events carry.
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Hands the router everything SDL has queued, until the queue is empty; polling also makes SDL
    // gather new device changes.
    auto pump = [&] {
        for (SDL_Event e; SDL_PollEvent(&e);) router.handle(e);
    };
    pump();
    const eng::Gamepad& pad = input.gamepad();
    ASSERT_TRUE(pad.connected()) << "the virtual pad was not announced as a game controller";
    // SDL finds a joystick by instance id only once it has been opened, and the test does not open
    // it, so a result here shows that handling the events did.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    pump();
    EXPECT_TRUE(pad.held(eng::PadButton::B));
    EXPECT_GT(pad.axis(eng::PadAxis::LeftTrigger), 0.99f);
    // Detaching takes the device index again, and the router learns of it through the next pump.
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    pump();
    EXPECT_FALSE(pad.connected());
    // B was never released, so pulling out the pad has to clear what it held.
    EXPECT_FALSE(pad.held(eng::PadButton::B));
}

TEST_F(EventRouting, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False is the sign to stop.
    EXPECT_FALSE(router.handle(quit));
    // The answer belongs to the single event and the quit is not remembered, so a caller has to
    // stop at the first false.
    EXPECT_TRUE(router.handle(motion(1, 1)));
}

}  // namespace
