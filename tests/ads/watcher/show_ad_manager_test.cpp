// Click classification: which host calls a click raises for a name in each combination of
// rows, what each developer chord files, and what happens without a usable catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/tavi_ad_manager.h"
#include "ads/watcher/show_ad_manager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "platform/host/host.h"
#include "platform/host/host_simulator.h"

namespace {

using Lines = std::vector<std::string>;
using Rows = std::vector<ADType>;

// Drives the static click handler and compares the host calls, console lines and rows it leaves
// behind. The fixture sends host calls to a simulator, whose lines reach the capture under "host",
// and its scene has no "btnManager", so the rows start empty and tests fill them by name or by
// held keys. Held keys matter within a single click: a chord changes the rows first, and the same
// click is then classified by the result. Two tests outside the fixture build their own engine, to
// see a click before a watcher exists and the error its start-up writes.
class Watcher : public ::testing::Test {
protected:
    Watcher() : log(engine.console()) {
        platform::Host::of(engine).useSimulator();
        engine.scenes().createScene("Scene");
        eng::GameObject& object = eng::createObject("Tavi_ADManager");
        watcher = &object.addComponent<ShowADManager>();
        object.addComponent<TaviADManager>();
    }

    // Lists the name in rows, clicks it, and returns the host calls the click made.
    Lines click(const std::string& name) {
        log.clear();
        ShowADManager::ClickEvent(name);
        return log.texts("host");
    }
    // Needs a watcher to have started, because catalogue() is null before that.
    static void list(const std::string& name, const Rows& rows) {
        for (ADType row : rows) ShowADManager::catalogue()->row(row)->Add(name);
    }
    // Walks the rows by number, so the result comes in enum order and expected lists must be
    // written in that order too.
    static Rows rowsOf(const std::string& name) {
        Rows found;
        for (int i = 0; i < kADTypeCount; ++i)
            if (ShowADManager::checkButton(static_cast<ADType>(i), name)) found.push_back(static_cast<ADType>(i));
        return found;
    }

    // Must stay above log: members are built in declaration order, and log takes the engine's
    // console as it is built.
    eng::Engine engine;
    eng::ConsoleCapture log;
    ShowADManager* watcher = nullptr;
};

TEST_F(Watcher, AClickRaisesItsRowsAdvertisementsThenTheDefaultUnlessAGameplayRewardedOrNoAdRowHoldsIt) {
    using enum ADType;
    struct Case {
        Rows rows;
        Lines calls;
    };
    // Rows are not merged: a name in rows 0 and 1 raises ShowOPPO, ShowVIVO and then ShowOPPO
    // again. After those rows, the gameplay row wins over the no-ad row, so a name in both still
    // raises ShowADOnPlay.
    const Case cases[] = {
        {{}, {"ShowADOnAnyWhere()"}},
        {{OV都弹广告按钮}, {"ShowOPPO()", "ShowVIVO()", "ShowADOnAnyWhere()"}},
        {{OPPO广告的按钮}, {"ShowOPPO()", "ShowADOnAnyWhere()"}},
        {{VIVO广告的按钮}, {"ShowVIVO()", "ShowADOnAnyWhere()"}},
        {{测试原生的按钮}, {"ShowTestNative()", "ShowADOnAnyWhere()"}},
        {{测试插屏的按钮}, {"ShowTestChaPing()", "ShowADOnAnyWhere()"}},
        {{游戏操作的按钮}, {"ShowADOnPlay()"}},
        {{激励广告的按钮}, {}},
        {{不接广告的按钮}, {}},
        {{OPPO广告的按钮, 游戏操作的按钮}, {"ShowOPPO()", "ShowADOnPlay()"}},
        {{游戏操作的按钮, 不接广告的按钮}, {"ShowADOnPlay()"}},
        {{激励广告的按钮, 不接广告的按钮}, {}},
        // Rows 0 to 4 each act, in row order, whatever the order of listing.
        {{测试插屏的按钮, 测试原生的按钮, VIVO广告的按钮, OPPO广告的按钮, OV都弹广告按钮},
         {"ShowOPPO()", "ShowVIVO()", "ShowOPPO()", "ShowVIVO()", "ShowTestNative()", "ShowTestChaPing()",
          "ShowADOnAnyWhere()"}},
        {{VIVO广告的按钮, 激励广告的按钮}, {"ShowVIVO()"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh name for each case, since the catalogue lasts for the whole loop and an earlier
        // case's rows would otherwise still apply.
        const std::string name = "Button" + std::to_string(n++);
        SCOPED_TRACE(name);
        list(name, c.rows);
        EXPECT_EQ(click(name), c.calls);
    }
}

TEST_F(Watcher, ARefreshRowClickLogsAndListensToNewControlsOneScaledSecondLater) {
    list("Refresh", {ADType::更新列表的按钮});
    // Created after the watcher started, so nothing listens to it until a refresh finds it.
    eng::Button& late = eng::createObject("Late").addComponent<eng::Button>();
    EXPECT_EQ(click("Refresh"), Lines{"ShowADOnAnyWhere()"});
    EXPECT_EQ(log.texts(), Lines{"更新列表"});
    const std::size_t before = watcher->buttons().size();
    // 59 frames of 1/60 s make about 0.98 s, just short of the delay; the two frames after the
    // check bring it to about 1.02 s, so the result does not hang on rounding at exactly one
    // second.
    for (int i = 0; i < 59; ++i) engine.frame(1.0 / 60.0);
    EXPECT_EQ(watcher->buttons().size(), before);
    engine.frame(1.0 / 60.0);
    engine.frame(1.0 / 60.0);
    ASSERT_EQ(watcher->buttons().size(), before + 1);
    EXPECT_EQ(watcher->buttons().back().get(), &late);
    EXPECT_EQ(late.onClick().listenerCount(), 1u);
    // A second refresh finds nothing new: no second listener.
    ShowADManager::RefreshBtnList();
    // 70 frames are about 1.17 s, enough for the second refresh to have run; read any sooner, a
    // count of 1 would prove nothing.
    for (int i = 0; i < 70; ++i) engine.frame(1.0 / 60.0);
    EXPECT_EQ(late.onClick().listenerCount(), 1u);
}

TEST_F(Watcher, TheRefreshRowActsAfterRowsZeroToFourAndAlsoForANameThatEndsTheClickEarly) {
    using Line = eng::ConsoleCapture::Line;
    using enum ADType;
    list("Quiet", {更新列表的按钮, 测试插屏的按钮, 不接广告的按钮});
    list("Play", {更新列表的按钮, 游戏操作的按钮});
    log.clear();
    ShowADManager::ClickEvent("Quiet");
    // lines() keeps host calls and log lines in one sequence, which is what shows the order: the
    // refresh comes after row 4's call here, and before the gameplay call below.
    EXPECT_EQ(log.lines(), (std::vector<Line>{{"host", "ShowTestChaPing()"}, {"log", "更新列表"}}));
    log.clear();
    ShowADManager::ClickEvent("Play");
    EXPECT_EQ(log.lines(), (std::vector<Line>{{"log", "更新列表"}, {"host", "ShowADOnPlay()"}}));
}

TEST_F(Watcher, EachChordFilesTheClickedNameInItsOwnRowOnlyAndTheRemovalComesLast) {
    using enum ADType;
    struct Case {
        const char* keys;
        Rows rows;  // where the name stands after the click
    };
    // Each pair of held keys counts by itself, so "aon" holds both a+n and a+o and files the name
    // twice over, in two rows. Removal is t+d: "tpd" files by t+p and then removes, and "hdt" does
    // the same after h+d. A single key, or a letter under the wrong prefix as in "ap", does
    // nothing.
    const Case cases[] = {
        {"an", {OV都弹广告按钮}},  {"ao", {OPPO广告的按钮}},       {"av", {VIVO广告的按钮}},
        {"tn", {测试原生的按钮}},  {"ti", {测试插屏的按钮}},       {"tp", {游戏操作的按钮}},
        {"tv", {激励广告的按钮}},  {"hd", {不接广告的按钮}},       {"tc", {更新列表的按钮}},
        {"n", {}},                 {"t", {}},                       {"ap", {}},
        {"aon", {OV都弹广告按钮, OPPO广告的按钮}},
        {"tpv", {游戏操作的按钮, 激励广告的按钮}},
        {"tpd", {}},
        {"hdt", {}},
    };
    eng::Input& input = eng::input();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::string name = "Chorded" + std::to_string(n++);
        for (const char* k = c.keys; *k; ++k) input.keyDown(*k);
        click(name);
        // Keys left down would join the next case's keys and complete chords it does not list.
        for (const char* k = c.keys; *k; ++k) input.keyUp(*k);
        EXPECT_EQ(rowsOf(name), c.rows);
    }
}

TEST_F(Watcher, AChordAddsANameOnceAndTheRemovalTakesItFromEveryRow) {
    list("Listed", {ADType::OPPO广告的按钮, ADType::游戏操作的按钮, ADType::不接广告的按钮});
    eng::Input& input = eng::input();
    input.keyDown('a');
    input.keyDown('o');
    EXPECT_EQ(click("Listed"), (Lines{"ShowOPPO()", "ShowADOnPlay()"}));
    EXPECT_EQ(ShowADManager::catalogue()->row(ADType::OPPO广告的按钮)->names(), Lines{"Listed"});
    input.releaseAll();
    input.keyDown('t');
    input.keyDown('d');
    // The removal happens before classification, so the very click that removes the name finds it
    // in no row and gets the default.
    EXPECT_EQ(click("Listed"), Lines{"ShowADOnAnyWhere()"});
    EXPECT_EQ(rowsOf("Listed"), Rows{});
}

TEST_F(Watcher, AMissingCatalogueIsReportedAndChordsFillAnEmptyOneThatALaterWatcherKeeps) {
    // The fixture's watcher found no "btnManager".
    EXPECT_EQ(watcher->buttons().size(), 0u);
    eng::Input& input = eng::input();
    input.keyDown('t');
    input.keyDown('p');
    EXPECT_EQ(click("Filed"), Lines{"ShowADOnPlay()"});
    input.releaseAll();
    eng::destroy(watcher->gameObject());
    engine.frame(1.0 / 60.0);
    // The old instance has to be gone before the next watcher is made, or the lines below would
    // say nothing about a later one.
    ASSERT_EQ(ShowADManager::_instance.get().get(), nullptr);
    // A new capture, opened after the first watcher's error, so an error seen here could only be a
    // repeat.
    eng::ConsoleCapture later(engine.console());
    eng::createObject("Tavi_ADManager").addComponent<ShowADManager>();
    EXPECT_TRUE(later.texts("error").empty()) << "reported once";
    // No key is down any more, so the gameplay call can only come from the row the earlier chord
    // filled.
    EXPECT_EQ(click("Filed"), Lines{"ShowADOnPlay()"});
}

TEST(WatcherAlone, ClicksBeforeAnyWatcherGetTheDefaultAndChordsChangeNothing) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    platform::Host::of(engine).useSimulator();
    // The t+p chord is held, yet there is no catalogue to file into: the click must neither take
    // the gameplay path nor create one.
    eng::input().keyDown('t');
    eng::input().keyDown('p');
    ShowADManager::ClickEvent("Anything");
    EXPECT_EQ(log.texts("host"), Lines{"ShowADOnAnyWhere()"});
    EXPECT_EQ(ShowADManager::catalogue(), nullptr);
}

TEST(WatcherAlone, AMissingCatalogueIsOneErrorLineAndEveryClickGetsTheDefault) {
    eng::Engine engine;
    // Opened before the watcher is added, because the error is already written by the time
    // addComponent returns.
    eng::ConsoleCapture log(engine.console());
    platform::Host::of(engine).useSimulator();
    engine.scenes().createScene("Scene");
    eng::createObject("Tavi_ADManager").addComponent<ShowADManager>();
    EXPECT_EQ(log.texts("error"),
              Lines{"ShowADManager: no usable button catalogue \"btnManager\"; every row starts empty"});
    ShowADManager::ClickEvent("Anything");
    EXPECT_EQ(log.texts("host"), Lines{"ShowADOnAnyWhere()"});
}

}  // namespace
