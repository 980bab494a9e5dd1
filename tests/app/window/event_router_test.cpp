// SDL events as the engine sees them: keys held and released, the left button as a click on
// the UI and as touch 0 (screen points from the lower-left corner), window size and focus.
#include <gtest/gtest.h>

#include "app/window/event_router.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// x and y are window pixels counted from the top left, as SDL reports them; the router turns them
// into points counted from the bottom.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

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

// Each test gets a fresh engine holding a canvas and one button, whose clicks are counted in
// clicks. No frame is run here, so tests that look at touches must call engine.frame themselves.
class EventRouting : public ::testing::Test {
protected:
    EventRouting() {
        eng::GameObject& canvas = engine.world().createObject("Canvas");
        canvas.addComponent<eng::RectTransform>();
        canvas.addComponent<eng::Canvas>();
        // 100 x 100 pixels in the top-left corner of the 1280 x 720 screen.
        eng::GameObject& corner = engine.world().createObject("Corner", &canvas.transform());
        auto& rect = corner.addComponent<eng::RectTransform>();
        // Anchors and pivot all at (0, 1) pin the rectangle's own top-left corner to that of its
        // parent, since y grows upward here.
        rect.setAnchorMin({0, 1});
        rect.setAnchorMax({0, 1});
        rect.setPivot({0, 1});
        corner.addComponent<eng::Image>();
        corner.addComponent<eng::Button>().onClick().add([this] { ++clicks; });
    }

    // The engine comes first because input and router are built from it, and members are
    // initialised in the order they are declared.
    eng::Engine engine;
    eng::Input& input = engine.service<eng::Input>();
    app::EventRouter router{engine};
    int clicks = 0;
};

TEST_F(EventRouting, KeysAreHeldUntilReleasedAndRepeatsAreNoNewPress) {
    EXPECT_TRUE(router.handle(key(SDL_KEYDOWN, SDLK_w)));
    EXPECT_TRUE(router.handle(key(SDL_KEYDOWN, SDLK_UP)));
    EXPECT_TRUE(input.keyHeld('w'));
    EXPECT_TRUE(input.keyHeld(eng::key::Up));
    router.handle(key(SDL_KEYUP, SDLK_w));
    EXPECT_FALSE(input.keyHeld('w'));
    // A repeat that arrives after the release must not press the key again.
    router.handle(key(SDL_KEYDOWN, SDLK_w, true));
    EXPECT_FALSE(input.keyHeld('w'));
    router.handle(key(SDL_KEYDOWN, SDLK_CAPSLOCK));
    // Up is still down from the start of the test; Caps Lock has no engine code and adds nothing.
    EXPECT_EQ(input.heldKeys().size(), 1u);
}

TEST_F(EventRouting, LeftButtonClicksTheElementUnderItCountingFromTheTop) {
    router.handle(button(SDL_MOUSEBUTTONDOWN, 50, 50));
    router.handle(button(SDL_MOUSEBUTTONUP, 50, 50));
    // No frame has run yet, so the click must reach the button while the release is being handled.
    EXPECT_EQ(clicks, 1);
    // The same point measured from the bottom lies outside the corner.
    router.handle(button(SDL_MOUSEBUTTONDOWN, 50, 670));
    router.handle(button(SDL_MOUSEBUTTONUP, 50, 670));
    // The right button is tried at the point that counted before, so the button is the one
    // difference.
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
    // The point is the pixel's centre: x is 10 + 0.5 and y is 720 - 700 - 0.5 = 19.5.
    EXPECT_EQ(input.touches()[0].position, glm::vec2(10.5f, 19.5f));
    router.handle(motion(30, 690));
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Moved);
    // The mouse went from y 700 to 690, which is up on the screen, so the delta is +10.
    EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(20.0f, 10.0f));
    router.handle(button(SDL_MOUSEBUTTONUP, 30, 690));
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Ended);
    // Ended is reported for one frame, and the touch is gone in the next.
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
    EXPECT_EQ(router.screenPoint(0, 0), glm::vec2(0.5f, 599.5f));

    router.handle(key(SDL_KEYDOWN, SDLK_SPACE));
    router.handle(button(SDL_MOUSEBUTTONDOWN, 10, 10));
    router.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(input.keyHeld(eng::key::Space));
    // The press and the lift both came before any frame. The touch must still be there on the
    // second frame, as Ended, and not be dropped unseen.
    engine.frame(1.0 / 60.0);
    engine.frame(1.0 / 60.0);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Ended);
    // The button's release after the focus came back is no second lift.
    router.handle(button(SDL_MOUSEBUTTONUP, 10, 10));
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(EventRouting, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // handle returns false to end the run and true to carry on.
    EXPECT_FALSE(router.handle(quit));
    EXPECT_TRUE(router.handle(motion(1, 1)));
}

}  // namespace
