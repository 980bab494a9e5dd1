// Keys held and pressed this frame, touches with their phases, and key names.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace {

using Lines = std::vector<std::string>;

// Writes what components see during each frame: "held pressed released" flags of one key, or
// the touches.
struct Watcher : eng::Component {
    // Static, so a test can set it without holding the component. This state outlives a single
    // test, which is why the fixture clears seen at its start and look at its end.
    static inline std::function<std::string()> look;
    static inline Lines seen;
    void onFrame() override { seen.push_back(look()); }
};

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        Watcher::seen.clear();
        eng::createObject("Watcher").addComponent<Watcher>();
    }
    // The stored function captures the fixture, so it must not outlive it.
    ~InputTest() override { Watcher::look = nullptr; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    void watchKey(eng::KeyCode code) {
        Watcher::look = [this, code] {
            return fmt::format("{}{}{}", in.keyHeld(code) ? "H" : "-", in.keyPressed(code) ? "P" : "-",
                               in.keyReleased(code) ? "R" : "-");
        };
    }

    eng::Engine engine;
    eng::Input& in = eng::input();
};

TEST_F(InputTest, KeysAreHeldAtOnceAndPressedForTheNextFrameOnly) {
    // A tap stays held through the next frame (HP-) and is released in the one after (--R). A down
    // and up with no frame between them share one frame (-PR) and are not seen as held, so a quick
    // press is still not lost.
    const struct {
        const char* what;
        std::function<void(eng::Input&)> feed;
        bool heldAtOnce;
        Lines frames;  // held, pressed, released during each of three frames
    } cases[] = {
        {"down", [](eng::Input& i) { i.keyDown('p'); }, true, {"HP-", "H--", "H--"}},
        {"tap", [](eng::Input& i) { EXPECT_TRUE(i.keyTap('p')); }, true, {"HP-", "--R", "---"}},
        {"down and up between frames", [](eng::Input& i) { i.keyDown('p'); i.keyUp('p'); }, false, {"-PR", "---", "---"}},
        {"other key", [](eng::Input& i) { i.keyDown('t'); }, false, {"---", "---", "---"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        in.releaseAll();
        // Clears what the previous case left behind: after "down" the key is still held, and its
        // release has to be reported before the state is empty again.
        frames(2);
        watchKey('p');
        Watcher::seen.clear();
        c.feed(in);
        // The held state changes with the call itself, while pressed and released are worked out
        // for the coming frame.
        EXPECT_EQ(in.keyHeld('p'), c.heldAtOnce);
        EXPECT_FALSE(in.keyPressed('p'));  // between frames nothing is pressed "this frame"
        frames(3);
        EXPECT_EQ(Watcher::seen, c.frames);
    }
}

TEST_F(InputTest, HeldKeysAreNotPressedAgain) {
    watchKey('p');
    in.keyDown('p');
    in.keyDown('p');
    // A tap on a key already held is refused and brings no release with it: the second frame still
    // reads H--, and the release comes from keyUp alone.
    EXPECT_FALSE(in.keyTap('p'));
    frames(2);
    in.keyUp('p');
    in.keyUp('p');
    frames(2);
    EXPECT_EQ(Watcher::seen, (Lines{"HP-", "H--", "--R", "---"}));
}

// Gives "id phase x,y dx,dy" for each touch, joined by "; ", and an empty string when there are
// none.
std::string touchesSeen(const eng::Input& in) {
    std::string text;
    for (const eng::Touch& t : in.touches())
        text += fmt::format("{}{} {} {},{} d{},{}", text.empty() ? "" : "; ", t.id, eng::touchPhaseName(t.phase),
                            t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y);
    return text;
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAtFrameEdges) {
    Watcher::look = [this] { return touchesSeen(in); };
    // A touch that begins and ends between frames is spread over two frames, one for began and one
    // for ended, unlike a key. The final empty entry of each case shows that an ended touch is
    // dropped after one frame, and leaves no touch for the next case.
    const struct {
        const char* what;
        std::vector<std::function<void(eng::Input&)>> steps;  // one before each frame
        Lines frames;
    } cases[] = {
        {"tap",
         {[](eng::Input& i) { EXPECT_EQ(i.touchTap({10, 20}), 0); }, {}, {}},
         {"0 began 10,20 d0,0", "0 ended 10,20 d0,0", ""}},
        {"down, move, stay, up",
         {[](eng::Input& i) { i.touchDown(4, {1, 1}); }, [](eng::Input& i) { i.touchMove(4, {5, 2}); }, {},
          [](eng::Input& i) { i.touchUp(4); }, {}},
         {"4 began 1,1 d0,0", "4 moved 5,2 d4,1", "4 stationary 5,2 d0,0", "4 ended 5,2 d0,0", ""}},
        {"down and up between frames",
         {[](eng::Input& i) { i.touchDown(0, {3, 3}); i.touchUp(0); }, {}, {}},
         {"0 began 3,3 d0,0", "0 ended 3,3 d0,0", ""}},
        {"two fingers, listed in the order they began; a tap takes the lowest free id",
         {[](eng::Input& i) { i.touchDown(0, {1, 1}); }, [](eng::Input& i) { EXPECT_EQ(i.touchTap({9, 9}), 1); },
          [](eng::Input& i) { i.touchUp(0); }, {}},
         {"0 began 1,1 d0,0", "0 stationary 1,1 d0,0; 1 began 9,9 d0,0", "0 ended 1,1 d0,0; 1 ended 9,9 d0,0", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Watcher::seen.clear();
        for (const auto& step : c.steps) {
            // An empty step stands for a frame without new input.
            if (step) step(in);
            frames(1);
        }
        EXPECT_EQ(Watcher::seen, c.frames);
    }
}

TEST(KeyCode, NamesGiveCodesAndBack) {
    // A single digit is the key of that character ("5" gives 53), while a longer decimal number is
    // the code itself. Several names may lead to one code, but a code gives back one name, so
    // "enter" returns as "return". Hex and negative numbers are refused.
    const struct {
        const char* name;
        int code;  // 0: no key
        const char* back;
    } cases[] = {
        {"p", 112, "p"},          {"P", 112, "p"},     {"5", 53, "5"},          {"112", 112, "p"},
        {"space", 32, "space"},   {"Escape", 27, "escape"}, {"return", 13, "return"}, {"enter", 13, "return"},
        {"up", 273, "up"},        {"left", 276, "left"},    {"f1", 282, "f1"},      {"F12", 293, "f12"},
        {"shift", 304, "leftshift"}, {"400", 400, "400"},
        {"", 0, ""},              {"f13", 0, ""},      {"nokey", 0, ""},        {"0x70", 0, ""},
        {"-3", 0, ""},            {" ", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto code = eng::keyCodeFromName(c.name);
        if (c.code == 0) {
            EXPECT_FALSE(code);
            continue;
        }
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, c.code);
        EXPECT_EQ(eng::keyName(*code), c.back);
    }
}

}  // namespace
