// The test panel as other code reaches it: by name through the registry, before and after it
// exists; one registered panel; requests of the same kind during an animation do not start a
// second one; a build without the resource says so instead of failing silently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "overlay/popout/native_test_manager.h"
#include "support/overlay_tools_assets.h"

namespace {

using Lines = std::vector<std::string>;
// Drives the test panel through its static operations and steps the engine by hand to watch the
// opening and closing. The fixture loads a scene and captures the console; the tests then ask for
// the panel, run frames and read its height, its open flag and the registered instance. A quarter
// of a second is exact in binary, so four frames make exactly one second, the length of an
// animation, and heights can be compared without a tolerance.
constexpr double kQuarter = 0.25;

// Calls "NativeTestManager.NAME" the way code that cannot include this folder does.
void callByName(const char* name, std::vector<eng::Arg> args) {
    // Overloads share a name, so the one to call is picked by its number of arguments alone; their
    // types are not compared.
    for (const eng::StaticOperation* op : eng::TypeRegistry::instance().findStatic("NativeTestManager", name)) {
        if (op->params.size() != args.size()) continue;
        op->call(args);
        return;
    }
    // FAIL returns from this helper only. The calling test runs on and has to check the result
    // itself.
    FAIL() << "no NativeTestManager." << name << " with " << args.size() << " arguments";
}

// The engine is declared before the console capture because members are built in that order and
// destroyed in reverse: the capture needs the engine's console.
class TestPanel : public ::testing::Test {
protected:
    TestPanel() : engine(support::overlayToolsAssets()), log(engine.console()) { engine.scenes().loadNow("ToolsOther"); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kQuarter);
    }
    // Needs a registered panel, since the live pointer is followed without a check.
    static float height() { return NativeTestManager::live()->_rect->sizeDelta().y; }

    eng::Engine engine;
    eng::ConsoleCapture log;
};

TEST_F(TestPanel, TheNamedOperationsOfOtherFoldersOpenAndCloseIt) {
    const auto show = eng::TypeRegistry::instance().findStatic("NativeTestManager", "ShowTestNative");
    ASSERT_EQ(show.size(), 2u);
    const auto close = eng::TypeRegistry::instance().findStatic("NativeTestManager", "CloseLivePanel");
    ASSERT_EQ(close.size(), 1u);
    EXPECT_TRUE(close[0]->params.empty());

    // Closing comes first on purpose, while no panel exists yet.
    callByName("CloseLivePanel", {});
    EXPECT_EQ(NativeTestManager::live(), nullptr) << "closing makes no panel";
    callByName("ShowTestNative", {eng::Arg(std::string("touched: PlayButton"))});
    NativeTestManager* panel = NativeTestManager::live();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_infoText->text(), "touched: PlayButton");
    EXPECT_TRUE(panel->gameObject().isKept());
    frames(4);
    EXPECT_TRUE(panel->_openPanel);
    callByName("CloseLivePanel", {});
    frames(4);
    EXPECT_FALSE(panel->_openPanel);
    EXPECT_EQ(height(), 5.0f);
    EXPECT_TRUE(log.texts("error").empty());
}

TEST_F(TestPanel, ARequestLikeTheRunningAnimationLetsItRunOn) {
    struct Case {
        const char* name;
        void (*again)();
        std::vector<float> heights;  // after each quarter-second frame
        bool open;
    };
    // The heights follow the smooth step 3t² - 2t³ from 5 to 92.5. At t = 0.25 that is 0.15625,
    // and 5 + 87.5 × 0.15625 = 18.671875. Closing runs through the same values backwards.
    const Case cases[] = {
        {"open while opening", [] { NativeTestManager::ShowTestNative("again"); }, {18.671875f, 48.75f, 78.828125f, 92.5f}, true},
        {"close while closing", [] { NativeTestManager::CloseLivePanel(); }, {78.828125f, 48.75f, 18.671875f, 5.0f}, false},
    };
    NativeTestManager::ShowTestNative("first");
    // Both cases share one panel, so their order matters: the closing case needs the panel that
    // the opening case left open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.open) {
            frames(4);
            NativeTestManager::CloseLivePanel();
        }
        frames(1);
        // The repeat comes a quarter of the way in. An animation started anew here would miss
        // 48.75 in the next frame and would not be finished after four.
        c.again();
        std::vector<float> heights{height()};
        for (int i = 1; i < 4; ++i) {
            frames(1);
            heights.push_back(height());
        }
        EXPECT_EQ(heights, c.heights);
        EXPECT_EQ(NativeTestManager::live()->_openPanel, c.open);
        EXPECT_FALSE(NativeTestManager::live()->PanelInAnimal());
    }
}

TEST_F(TestPanel, AtSixtyFramesASecondItIsOpenAfterOneSecond) {
    NativeTestManager::ShowTestNative("x");
    int count = 0;
    // The limit of 120 frames ends the loop if the panel never opens.
    while (!NativeTestManager::live()->_openPanel && count < 120) {
        engine.frame(1.0 / 60.0);
        ++count;
    }
    // Sixty steps of 1/60 may add up to slightly less than one second, in which case one more
    // frame is needed. The final height must still be exact.
    EXPECT_GE(count, 60);
    EXPECT_LE(count, 61);
    EXPECT_EQ(height(), 92.5f);
    EXPECT_EQ(NativeTestManager::live()->_rect->sizeDelta().x, 300.0f);
}

TEST_F(TestPanel, ASecondPanelStaysButUnregistered) {
    NativeTestManager::ShowTestNative("x");
    NativeTestManager* first = NativeTestManager::live();
    eng::GameObject* copy = engine.resources().instantiate("TaviTestCanvas");
    ASSERT_NE(copy, nullptr);
    // Gives the copy a frame to run its hooks before its state is read.
    frames(1);
    EXPECT_EQ(NativeTestManager::live(), first);
    EXPECT_FALSE(copy->isDestroying());
    EXPECT_FALSE(copy->isKept());
    // The scene load tells the two apart: the first panel is kept across loads, while the copy
    // goes with its scene.
    engine.scenes().loadNow("ToolsOther");
    EXPECT_EQ(engine.world().findAll("TaviTestCanvas"), std::vector<eng::GameObject*>{&first->gameObject()});
}

TEST(TestPanelResource, ABuildWithoutItReportsTheMissingResource) {
    // A default engine instead of the fixture, so that the resource cannot be found.
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    NativeTestManager::ShowTestNative("x");
    NativeTestManager::ShowTestNative();
    EXPECT_EQ(NativeTestManager::live(), nullptr);
    // One line for each of the two calls, with and without a text: the report is repeated and not
    // given once only.
    EXPECT_EQ(log.texts("error"), (Lines(2, "the test panel resource \"TaviTestCanvas\" cannot be made")));
}

}  // namespace
