// ClickAD raises its host method at the (N+1)-th press and every (N+1)-th after, under the
// member name of its ADClass, and drops failures silently; a file may not name another value.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ads/triggers/click_ad.h"
#include "engine/core/engine.h"
#include "engine/ui/pointer_event.h"
#include "platform/host/host.h"
#include "platform/host/host_simulator.h"
#include "support/temp_assets.h"

namespace {

using Lines = std::vector<std::string>;

// A scene is created by hand, without asset files, and holds one clicker. Tests call its press
// handler directly, so no pointer input or button is needed.
class Presses : public ::testing::Test {
protected:
    Presses() : log(engine.console()), host(platform::Host::of(engine)) {
        engine.scenes().createScene("Scene");
        clicker = &eng::createObject("Clicker").addComponent<ClickAD>();
    }
    // The 1-based presses, out of `presses`, that sent a host call.
    std::vector<int> pressesThatCall(int presses) {
        // The log is cleared before each press, so a host line found afterwards belongs to that
        // press and its number is recorded.
        std::vector<int> calling;
        for (int i = 1; i <= presses; ++i) {
            log.clear();
            clicker->onPointerDown(eng::PointerEvent{});
            if (!log.texts("host").empty()) calling.push_back(i);
        }
        return calling;
    }

    eng::Engine engine;
    eng::ConsoleCapture log;
    platform::Host& host;
    ClickAD* clicker = nullptr;
};

TEST_F(Presses, EveryThresholdPlusOnethPressCalls) {
    struct Case {
        std::int32_t threshold;
        int presses;
        std::vector<int> calling;
    };
    // With threshold 2, presses 1 and 2 are counted, press 3 calls and the count starts over, so
    // press 6 calls next and press 7 is counted again. A negative threshold acts like 0, and
    // INT32_MAX is out of reach in three presses.
    const Case cases[] = {
        {2, 7, {3, 6}},
        {0, 3, {1, 2, 3}},
        {-4, 2, {1, 2}},
        {1, 5, {2, 4}},
        {INT32_MAX, 3, {}},
    };
    host.useSimulator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        // A new component counts from 0.
        clicker = &eng::createObject("Clicker").addComponent<ClickAD>();
        clicker->弹出广告的点击次数 = c.threshold;
        EXPECT_EQ(pressesThatCall(c.presses), c.calling);
    }
}

TEST_F(Presses, TheMemberNameGoesToTheHostAsItStandsAndAFailureLeavesNoLine) {
    // Unlike the bridge's operations, the name is not translated: ShowTestTable goes out as it is,
    // not as ShowTestChaPing, and ShowOV is a single call, not the OPPO and VIVO pair.
    const std::pair<ADClass, const char*> cases[] = {
        {ADClass::ShowTestNative, "ShowTestNative()"}, {ADClass::ShowTestTable, "ShowTestTable()"},
        {ADClass::ShowADOnPlay, "ShowADOnPlay()"},     {ADClass::ShowADOnAnyWhere, "ShowADOnAnyWhere()"},
        {ADClass::ShowOPPO, "ShowOPPO()"},             {ADClass::ShowVIVO, "ShowVIVO()"},
        {ADClass::ShowOV, "ShowOV()"},
    };
    for (const auto& [type, call] : cases) {
        SCOPED_TRACE(call);
        clicker->_adtype = type;
        host.useSimulator();
        log.clear();
        // The threshold is left at its default, with which every press calls; with a higher one
        // some of these presses would send nothing.
        clicker->onPointerDown(eng::PointerEvent{});
        EXPECT_EQ(log.lines(), (std::vector<eng::ConsoleCapture::Line>{{"host", call}}));
        host.useNone();
        log.clear();
        clicker->onPointerDown(eng::PointerEvent{});
        // Compares the lines of every channel, so a failure line added after the call would break
        // this check.
        EXPECT_EQ(log.lines(), (std::vector<eng::ConsoleCapture::Line>{{"host", call}}));
    }
}

TEST_F(Presses, OVClickADLogsItsOwnFailureLine) {
    host.useSimulator().implementOnly({"ShowOV"});
    OV_ClickAD::ShowAD("ShowOV");
    OV_ClickAD::ShowAD("ShowTestTable");
    EXPECT_EQ(log.texts("host"), (Lines{"ShowOV()", "ShowTestTable()"}));
    // The succeeding ShowOV leaves no line. The failure line differs from the bridge's: it has no
    // parentheses after the method name and ends with a full stop.
    EXPECT_EQ(log.texts(), Lines{"接口：ShowTestTable没有实现。"});
}

TEST(ClickADFile, AnAdTypeOutsideADClassIsRefused) {
    support::TempAssets assets;
    assets.buildList({"One"});
    assets.scene("One", R"({"objects": [{"id": "a", "name": "A", "components": [
        {"type": "ClickAD", "fields": {"_adtype": 7}}]}]})");
    eng::Engine engine(assets.options());
    eng::ConsoleCapture log(engine.console());
    // A bad value refuses the whole scene instead of falling back to a default type, and the
    // single error names the field.
    EXPECT_FALSE(engine.scenes().loadNow("One"));
    ASSERT_EQ(log.texts("error").size(), 1u);
    EXPECT_NE(log.texts("error")[0].find("_adtype: not an ADClass member"), std::string::npos) << log.texts("error")[0];
}

}  // namespace
