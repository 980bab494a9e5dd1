// The menu handlers' steps in their order across everything they touch: the bridge's host
// call, sounds and the global audio pause, store writes, panels, addresses and the
// interstitial manager. The panels carry a probe that logs, on each switch, the time scale and
// the audio pause it finds, so a step done too late or too early shows in the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "game/menus/front_end_menus.h"
#include "game/menus/in_level_menus.h"

namespace {

using Lines = std::vector<std::string>;

// Put on a panel, it turns each switch into one console line that also holds the state at that
// moment: "PausePanel on at 0 paused" means time was already stopped and the audio already paused
// when the panel came on.
struct PanelProbe : eng::Component {
    void onEnable() override { note("on"); }
    void onDisable() override { note("off"); }
    void note(const char* what) {
        eng::log(fmt::format("{} {} at {} {}", name(), what, eng::time().timeScale(), eng::audio().paused() ? "paused" : "playing"));
    }
};
ENG_REGISTER(PanelProbe);

// One fresh game per case, so no load a case leaves pending reaches the next.
struct MenuWorld {
    MenuWorld() : engine(options()), log(engine.console()) {}
    static eng::EngineOptions options() {
        eng::EngineOptions o;
        o.assets = std::filesystem::path(TRUCK_SOURCE_DIR) / "tests/assets/game";
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    // Loads the scene, lets the start hooks run and puts probes on the named panels.
    void open(const std::string& scene, const Lines& panels) {
        // A failed ASSERT returns from this function only, so the calling test carries on without
        // its scene.
        ASSERT_TRUE(engine.scenes().loadNow(scene));
        frames(1);
        // The flag makes the search include inactive objects, which is needed because some of
        // these panels are off at this point. The probes come after the first frame, so what the
        // start hooks switched is not logged by them.
        for (const std::string& panel : panels) engine.world().find(panel, true)->addComponent<PanelProbe>();
    }
    template <class T>
    T& the() {
        // Takes the first match in the world's object order, which is enough for scenes holding
        // one such manager. A missing component throws, and the test framework reports that as a
        // failure.
        for (const auto& o : engine.world().objects())
            if (T* c = o->getComponent<T>()) return *c;
        throw std::runtime_error("no such component");
    }
    // Every line the steps leave, the interstitial manager's by its is-loaded question only.
    Lines steps() const {
        Lines out;
        // Errors and scene messages are dropped. Of the manager's "ads" lines the is-loaded
        // question alone is kept, shortened to one fixed text, so the expected lists show where
        // the interstitial is asked for and not what comes of it. The rest keep their channel as a
        // prefix.
        for (const auto& [channel, text] : log.lines()) {
            if (channel == "ads" && !text.starts_with("interstitial.isLoaded")) continue;
            if (channel == "ads") out.emplace_back("ads: interstitial");
            else if (channel != "error" && channel != "scene") out.push_back(channel + ": " + text);
        }
        return out;
    }

    // Declared before the log because members are built in this order and the log takes the
    // engine's console; on destruction the log goes first.
    eng::Engine engine;
    eng::ConsoleCapture log;
};

// The two lines come as a pair: the host call, then the message that the interface has no
// implementation here.
const std::string kOnPlay = "host: ShowADOnPlay()";
const std::string kOnPlayFailed = "log: 接口：ShowADOnPlay()没有实现";
const std::string kClick = "audio: SoundSource play button";
const std::string kMenuMusic = "audio: MusicSource play MainMenu loop";

TEST(MenuSteps, InLevelHandlers) {
    struct Case {
        const char* handler;
        std::function<void(Pelorin_GUIManager&)> run;
        Lines expected;
        bool behindTips = false;  // run while the tips panel still holds the level
    };
    // The lists compare line by line, so they fix the order as well as the set of steps. In
    // ShowPausePanel the panel line reads "at 0 paused", so both time and audio must stop before
    // the panel comes on, and the interstitial comes last.
    const Case cases[] = {
        {"InitializePanels",
         [](Pelorin_GUIManager& m) {
             // Switched on by the case itself, so the handler has a panel to turn off. This gives
             // the first expected line, still "at 1 playing" because nothing has been paused yet.
             m.pausePanel->setActive(true);
             m.InitializePanels();
         },
         {"log: PausePanel on at 1 playing", "audio: pause on", "log: TipsPanel on at 1 paused", "log: PausePanel off at 0 paused"}},
        {"HideTipsPanel", [](Pelorin_GUIManager& m) { m.HideTipsPanel(); }, {kClick, "audio: pause off", "log: TipsPanel off at 1 playing"},
         true},
        {"ShowPausePanel",
         [](Pelorin_GUIManager& m) { m.ShowPausePanel(); },
         {kOnPlay, kOnPlayFailed, kClick, "audio: pause on", kMenuMusic, "log: PausePanel on at 0 paused", "ads: interstitial"}},
        {"HidePausePanel",
         [](Pelorin_GUIManager& m) {
             // The pause has to be opened before it can be closed, so the first seven expected
             // lines belong to this call. The last three are the closing: the audio resumes, the
             // click sounds, and the panel goes off with time already running.
             m.ShowPausePanel();
             m.HidePausePanel();
         },
         {kOnPlay, kOnPlayFailed, kClick, "audio: pause on", kMenuMusic, "log: PausePanel on at 0 paused", "ads: interstitial",
          "audio: pause off", kClick, "log: PausePanel off at 1 playing"}},
        {"RestartLevel",
         [](Pelorin_GUIManager& m) { m.RestartLevel(); },
         {kOnPlay, kOnPlayFailed, kClick, "log: LoadingScreen on at 1 playing", "ads: interstitial"}},
        {"GoToNextLevel",
         [](Pelorin_GUIManager& m) { m.GoToNextLevel(); },
         {kOnPlay, kOnPlayFailed, kClick, "log: LoadingScreen on at 1 playing", "ads: interstitial"}},
        {"GotoHomeMenu",
         [](Pelorin_GUIManager& m) { m.GotoHomeMenu(); },
         {kOnPlay, kOnPlayFailed, kClick, "log: LoadingScreen on at 1 playing", "ads: interstitial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        MenuWorld w;
        w.open("Pelorin_GamePlay", {"TipsPanel", "PausePanel", "LoadingScreen"});
        Pelorin_GUIManager& menus = w.the<Pelorin_GUIManager>();
        // Otherwise started, as the player finds a level after closing its tips.
        if (!c.behindTips) menus.HideTipsPanel();
        // Drops the lines left by the scene load, by attaching the probes and by closing the tips,
        // so that only the handler's own steps are compared.
        w.log.clear();
        c.run(menus);
        EXPECT_EQ(w.steps(), c.expected);
    }
}

TEST(MenuSteps, FrontEndHandlers) {
    struct Case {
        const char* handler;
        const char* scene;
        std::function<void(MenuWorld&)> run;
        Lines expected;
    };
    // LevelClicked takes a level number and stores the index, so 7 is written as 6. Its click
    // comes after the loading panel is on, whereas LevelSelection clicks before it.
    const Case cases[] = {
        {"main menu start", "Pelorin_MainMenu",
         [](MenuWorld& t) {
             // Time stopped and audio paused stand for a return from a paused level. Pausing logs
             // a line of its own, which is why the log is cleared again before the start hook is
             // run by hand.
             eng::time().setTimeScale(0.0f);
             eng::audio().setPaused(true);
             t.log.clear();
             t.the<Pelorin_MainMenuManager>().onStart();
         },
         {"audio: pause off", kMenuMusic}},
        {"LevelSelection", "Pelorin_MainMenu", [](MenuWorld& t) { t.the<Pelorin_MainMenuManager>().LevelSelection(); },
         {kOnPlay, kOnPlayFailed, kClick, "log: LoadingScreen on at 1 playing", "ads: interstitial"}},
        {"MoreApps", "Pelorin_MainMenu", [](MenuWorld& t) { t.the<Pelorin_MainMenuManager>().MoreApps(); }, {kClick, "url: "}},
        {"RateUs", "Pelorin_MainMenu", [](MenuWorld& t) { t.the<Pelorin_MainMenuManager>().RateUs(); }, {kClick, "url: "}},
        {"LevelClicked", "Pelorin_LevelSelection",
         [](MenuWorld& t) { t.the<Pelorin_LevelSelectionManager>().LevelClicked(7); },
         {kOnPlay, kOnPlayFailed, "store: CurrentLevelNumber = 6", "log: LoadingScreen on at 1 playing", kClick, "ads: interstitial"}},
        {"Home", "Pelorin_LevelSelection", [](MenuWorld& t) { t.the<Pelorin_LevelSelectionManager>().Home(); }, {kClick}},
        {"ADUnlockLevel and its reward", "Pelorin_LevelSelection",
         [](MenuWorld& t) {
             // With index 2 and count 3 the reward writes 3 and 4, one more for each. These two
             // writes also reach the log, so it is cleared before the handler runs.
             t.engine.prefs().setInt("CurrentLevelNumber", 2);
             t.engine.prefs().setInt("TotalLevelUnlocked", 3);
             t.log.clear();
             t.the<Pelorin_LevelSelectionManager>().ADUnlockLevel();
             // Answers the video request the way a host would, by object and method name; they are
             // the same two names the ShowVideo line passes out.
             t.engine.sendMessage("Tavi_RewardManager", "RewardCallBack", "");
         },
         {"log: 激励管理器已就绪", "host: ShowVideo(\"Tavi_RewardManager\", \"RewardCallBack\", \"\")",
          "log: 接口：ShowVideo(String TargetName,String Method,String CallbackValue)没有实现", "log: 当前解锁关卡 = 2",
          "store: CurrentLevelNumber = 3", "store: TotalLevelUnlocked = 4", "log: done", "log: total unlocked level = 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        MenuWorld w;
        w.open(c.scene, {"LoadingScreen"});
        w.log.clear();
        c.run(w);
        EXPECT_EQ(w.steps(), c.expected);
    }
}

TEST(MenuSteps, TheLevelSelectionStartHidesTheOverlayThenShowsEveryLockBeforeLifting) {
    MenuWorld w;
    w.engine.prefs().setInt("TotalLevelUnlocked", 2);
    eng::audio().setPaused(true);
    // Opening runs a frame, so the start hook has already run once here; the lines below undo its
    // result before it is called again.
    w.open("Pelorin_LevelSelection", {"LoadingScreen", "Lock1", "Lock2", "Lock3"});
    // The overlay on and the locks off are the opposite of what the hook sets first, so each of
    // those switches changes something and leaves a probe line.
    w.engine.world().find("LoadingScreen", true)->setActive(true);
    for (const char* lock : {"Lock1", "Lock2", "Lock3"}) w.engine.world().find(lock, true)->setActive(false);
    // Every expected panel line reads "at 1", so the hook must set time running before it touches
    // the overlay.
    eng::time().setTimeScale(0.0f);
    w.log.clear();
    w.the<Pelorin_LevelSelectionManager>().onStart();
    // The audio pause is left on; only the locks below the count come off again.
    EXPECT_EQ(w.steps(), (Lines{kMenuMusic, "log: LoadingScreen off at 1 paused", "log: Lock1 on at 1 paused", "log: Lock2 on at 1 paused",
                              "log: Lock3 on at 1 paused", "log: total unlocked level = 2", "log: Lock1 off at 1 paused",
                              "log: Lock2 off at 1 paused"}));
}

}  // namespace
