// Scene loading: by name and build index, synchronous and asynchronous, scene identities, kept
// objects, and the refusal of bad scene files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "support/probe.h"
#include "support/temp_assets.h"

namespace {

using support::SupportProbe;
using Lines = std::vector<std::string>;
// Frames are stepped by hand with this fixed time, so the tests count frames and do not depend on
// the clock.
constexpr double kFrame = 1.0 / 60;

// The name goes into the JSON text unescaped, so it must not hold quotes or backslashes. The
// single probe logs its hooks under that name, as in "Zero enable".
std::string oneObject(const std::string& name) {
    return R"({"objects": [{"id": "o", "name": ")" + name + R"(", "components": [{"type": "SupportProbe"}]}]})";
}

class Scenes : public ::testing::Test {
protected:
    Scenes() {
        // The order of this list gives the build indices: S0 is 0, S1 is 1, S2 is 2 and Bad is 3.
        // Bad is listed but has no file until a test writes one; Elsewhere has a file but is not
        // listed.
        assets.buildList({"S0", "S1", "S2", "Bad"});
        assets.scene("S0", oneObject("Zero"));
        assets.scene("S1", oneObject("One"));
        assets.scene("S2", oneObject("Two"));
        assets.scene("Elsewhere", oneObject("Else"));
    }
    // Starts the engine with S0 loaded.
    eng::Engine& start() {
        // The engine comes first because the capture is made from its console. A test that calls
        // this again must reset log and then engine beforehand, or the old capture would outlive
        // the engine it was made from.
        engine.emplace(assets.options());
        log.emplace(engine->console());
        EXPECT_TRUE(engine->scenes().loadNow("S0"));
        // Runs frame 1 so that the hooks of the first load are over; clearing the log then leaves
        // tests with just the lines they cause themselves.
        engine->frame(kFrame);
        log->clear();
        return *engine;
    }
    // Members are destroyed in reverse order: the capture, then the engine, then the asset files.
    // Reordering these declarations would change that.
    support::TempAssets assets;
    std::optional<eng::Engine> engine;
    std::optional<eng::ConsoleCapture> log;
};

// Runs four ways of loading S1 through the same checks. They differ only in when the scene
// changes: loadNow before it returns, loadScene in the next frame.
TEST_F(Scenes, LoadByNameOrBuildIndexReplacesTheScene) {
    struct Case {
        const char* how;
        std::function<void(eng::SceneManager&)> load;
        bool needsFrame;
    };
    const Case cases[] = {
        {"now by name", [](eng::SceneManager& s) { EXPECT_TRUE(s.loadNow("S1")); }, false},
        {"now by index", [](eng::SceneManager& s) { EXPECT_TRUE(s.loadNow(1)); }, false},
        {"by name", [](eng::SceneManager& s) { s.loadScene("S1"); }, true},
        {"by index", [](eng::SceneManager& s) { s.loadScene(1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        log.reset();
        engine.reset();
        eng::Engine& e = start();
        // A Ref turns false once its object is destroyed, so it can still be tested after the
        // load, when a plain pointer would dangle.
        const eng::Ref<eng::GameObject> zero(eng::findObject("Zero"));
        c.load(e.scenes());
        // A load requested between frames waits for the next frame.
        EXPECT_EQ(e.scenes().activeScene().name, c.needsFrame ? "S0" : "S1");
        if (c.needsFrame) e.frame(kFrame);
        EXPECT_EQ(e.scenes().activeScene().name, "S1");
        // The index is filled in from the build list even when the scene was asked for by name.
        EXPECT_EQ(e.scenes().activeScene().buildIndex, 1);
        EXPECT_TRUE(e.scenes().activeScene().loaded);
        EXPECT_FALSE(zero);
        ASSERT_NE(eng::findObject("One"), nullptr);
        EXPECT_EQ(eng::findObject("One")->scene(), e.scenes().activeScene().handle);
        // Old scene out, new one in, then the scene-loaded hooks.
        EXPECT_EQ(support::withPrefix(log->texts(), "Zero"), (Lines{"Zero disable", "Zero destroy"}));
        // The number after "loaded" is the build index of the new scene.
        EXPECT_EQ(support::withPrefix(log->texts(), "One"), (Lines{"One create", "One enable", "One loaded 1"}));
        // The two filtered lists above lose the order between objects, so this line checks that
        // unloading began before any hook of the new scene.
        EXPECT_EQ(log->texts()[0], "Zero disable");
        // Scene and error lines are read by their own kind; texts() without an argument leaves
        // them out, which is why the hook lists never contain "S1".
        EXPECT_EQ(log->texts("scene"), (Lines{"S1"}));
        EXPECT_TRUE(log->texts("error").empty());
    }
}

// Requests a load from its frame hook and reports, at the end of the frame, which scene is active.
struct SceneRequester : eng::Component {
    // Set from outside by the test; empty means that there is nothing to request.
    std::string load;
    void onFrame() override {
        if (load.empty()) return;
        // The request is carried out later in the frame, after this hook has returned, so the
        // component can go on using its own members here.
        eng::scenes().loadScene(load);
        // Without clearing, the same scene would be requested again in each later frame.
        load.clear();
        startRoutine(report());
    }
    eng::Routine report() {
        co_await eng::endOfFrame();
        eng::log("end of frame in " + eng::scenes().activeScene().name);
    }
    static void reflect(eng::TypeBuilder<SceneRequester>& t) { t.field("load", &SceneRequester::load); }
};
ENG_REGISTER(SceneRequester);

// Sets the request between two frames and expects one frame call to unload S0, load S2 and only
// then resume the routine that waits for the end of the frame.
TEST_F(Scenes, LoadRequestedInAFrameCompletesInThatFrame) {
    eng::Engine& e = start();
    eng::GameObject& host = eng::createObject("Host");
    // Without this the host would be unloaded with S0, and its routine would not live to report
    // the new scene.
    eng::keepOnLoad(host);
    host.addComponent<SceneRequester>();
    e.frame(kFrame);
    host.getComponent<SceneRequester>()->load = "S2";
    log->clear();
    e.frame(kFrame);
    // The host itself logs no hooks, so the probes' lines and the routine's report are the whole
    // log.
    EXPECT_EQ(log->texts(), (Lines{"Zero disable", "Zero destroy", "Two create", "Two enable", "Two loaded 2",
                                   "end of frame in S2"}));
}

// Waits for an asynchronous load and logs the frame in which it went on.
struct SceneWaiter : eng::Component {
    // The operation is taken by value because a coroutine keeps its own copy of such a parameter;
    // a reference could dangle once the routine is suspended.
    eng::Routine wait(eng::AsyncOperation op) {
        co_await op;
        eng::log("waited until frame " + std::to_string(eng::time().frameCount()) + (op.isDone() ? ", done" : ""));
    }
};
ENG_REGISTER(SceneWaiter);

// Records the progress after each frame until the load is done. The old scene has to stay active
// and complete up to the frame that switches, and the waiting routine goes on one frame after
// that.
TEST_F(Scenes, AsyncLoadReportsProgressOverTwoFramesThenActivates) {
    eng::Engine& e = start();
    eng::GameObject& host = eng::createObject("Host");
    eng::keepOnLoad(host);
    auto& waiter = host.addComponent<SceneWaiter>();
    const eng::SceneHandle before = e.scenes().activeScene().handle;

    // Nothing has been loaded when the call returns: progress is 0 and moves only as frames run.
    eng::AsyncOperation op = e.scenes().loadSceneAsync("S2");
    ASSERT_TRUE(op.valid());
    EXPECT_EQ(op.progress(), 0.0f);
    EXPECT_FALSE(op.isDone());
    waiter.startRoutine(waiter.wait(op));

    std::vector<float> progress;
    std::uint64_t doneFrame = 0;
    // The limit of ten frames makes a load that never finishes fail at the check after the loop
    // instead of hanging the test.
    for (int i = 0; i < 10 && !op.isDone(); ++i) {
        e.frame(kFrame);
        progress.push_back(op.progress());
        if (!op.isDone()) {
            EXPECT_EQ(e.scenes().activeScene().handle, before);
            EXPECT_NE(eng::findObject("Zero"), nullptr);
            EXPECT_EQ(eng::findObject("Two"), nullptr);
        } else {
            doneFrame = e.time().frameCount();
        }
    }
    ASSERT_TRUE(op.isDone());
    ASSERT_GE(progress.size(), 3u);  // two frames of loading, then the one that activates
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_GT(progress.front(), 0.0f);
    EXPECT_LT(progress.front(), 0.9f);
    // The last value before activation is 0.9, which stands for loaded but not yet active; 1.0
    // appears only with the switch. Three frames would thus give something between 0 and 0.9, then
    // 0.9, then 1.0.
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(e.scenes().activeScene().name, "S2");
    EXPECT_NE(eng::findObject("Two"), nullptr);
    // One more frame is needed because the waiter does not resume in the frame that activates the
    // scene. If start ran frame 1 and the loop frames 2 to 4, the line says frame 5.
    e.frame(kFrame);
    EXPECT_EQ(support::withPrefix(log->texts(), "waited"),
              (Lines{"waited until frame " + std::to_string(doneFrame + 1) + ", done"}));
}

TEST_F(Scenes, EveryActivationIsANewScene) {
    eng::Engine& e = start();
    std::vector<eng::SceneHandle> seen{e.scenes().activeScene().handle};
    // S1 twice in a row and then S0 again: a handle belongs to one activation, so neither
    // reloading a scene nor returning to an earlier one may bring back an old handle.
    for (const char* name : {"S1", "S1", "S0"}) {
        ASSERT_TRUE(e.scenes().loadNow(name));
        const eng::SceneInfo& active = e.scenes().activeScene();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), active.handle), 0) << name;
        seen.push_back(active.handle);
        // One root shows that the reloaded scene was not added to the objects of its predecessor.
        EXPECT_EQ(e.world().roots(active.handle).size(), 1u);
    }
    // seen[1] is the first activation of S1, which the second one replaced.
    EXPECT_EQ(e.scenes().scene(seen[1]), nullptr);  // unloaded scenes are gone
    EXPECT_EQ(e.scenes().loadedScenes().size(), 1u);
}

TEST_F(Scenes, KeptObjectsSurviveWithoutHooks) {
    eng::Engine& e = start();
    eng::GameObject& kept = eng::createObject("Kept");
    kept.addComponent<SupportProbe>();
    eng::GameObject& child = e.world().createObject("KeptChild", &kept.transform());
    child.addComponent<SupportProbe>();
    // The mark is set on the child, yet the root above it must become kept as well; otherwise
    // unloading the root would take the child with it.
    eng::keepOnLoad(child);  // keeps the whole tree
    EXPECT_TRUE(kept.isKept());
    log->clear();
    ASSERT_TRUE(e.scenes().loadNow("S1"));
    ASSERT_TRUE(e.scenes().loadNow("S2"));
    // Comparing addresses shows that these are the same objects and not copies made again after
    // the load.
    EXPECT_EQ(eng::findObject("Kept"), &kept);
    EXPECT_EQ(eng::findObject("KeptChild"), &child);
    // Kept objects move to a scene of their own, so replacing the active scene does not touch
    // them.
    EXPECT_EQ(kept.scene(), e.scenes().keptScene().handle);
    // No hook but the scene-loaded one, for every load.
    EXPECT_EQ(support::withPrefix(log->texts(), "Kept"),
              (Lines{"Kept loaded 1", "KeptChild loaded 1", "Kept loaded 2", "KeptChild loaded 2"}));
}

// Each broken file is tried with all three ways of loading. Each attempt must give one error line
// that names the cause, run no hook and leave S0 as it was.
TEST_F(Scenes, BadFilesAreRefusedAndTheRunningSceneStays) {
    struct Case {
        const char* what;
        const char* file;  // null: the file named Bad is not written
        // All of these must occur in the one error line: usually the file, the quoted id of the
        // object, and the key or value at fault.
        std::vector<const char*> fragments;
        // Cases load "Bad" unless they name another scene, as the last one does.
        const char* scene = "Bad";
    };
    const Case cases[] = {
        {"bad JSON", R"({"objects": [)", {"Bad.json", "bad JSON"}},
        {"not a list", R"({"objects": 3})", {"Bad.json", "objects"}},
        {"unknown key", R"({"objects": [{"id": "a", "nmae": "A", "components": []}]})", {"Bad.json", "\"a\"", "nmae"}},
        {"unknown component type",
         R"({"objects": [{"id": "a", "components": [{"type": "NoSuchType"}]}]})",
         {"Bad.json", "\"a\"", "NoSuchType"}},
        {"unknown field",
         R"({"objects": [{"id": "a", "components": [{"type": "SupportProbe", "fields": {"nofield": 1}}]}]})",
         {"Bad.json", "\"a\"", "nofield"}},
        {"wrong value type",
         R"({"objects": [{"id": "a", "components": [{"type": "SupportProbe", "fields": {"count": "x"}}]}]})",
         {"Bad.json", "\"a\"", "count", "an integer"}},
        {"wrong list entry",
         R"({"objects": [{"id": "a", "components": [{"type": "SupportProbe", "fields": {"list": [1, "x"]}}]}]})",
         {"Bad.json", "\"a\"", "list", "entry 1"}},
        {"wrong enabled flag",
         R"({"objects": [{"id": "a", "components": [{"type": "SupportProbe", "enabled": 1}]}]})",
         {"Bad.json", "\"a\"", "enabled"}},
        {"reference to a missing id",
         R"({"objects": [{"id": "a", "components": [{"type": "SupportProbe", "fields": {"target": "ghost"}}]}]})",
         {"Bad.json", "\"a\"", "target", "ghost"}},
        {"reference to an object without that component",
         R"({"objects": [{"id": "a", "components": [{"type": "SupportProbe", "fields": {"peer": "b"}}]},
                         {"id": "b"}]})",
         {"Bad.json", "\"a\"", "peer", "\"b\""}},
        {"missing parent",
         R"({"objects": [{"id": "a", "parent": "ghost", "components": []}]})",
         {"Bad.json", "\"a\"", "parent", "ghost"}},
        {"parent loop",
         R"({"objects": [{"id": "a", "parent": "b", "components": []}, {"id": "b", "parent": "a", "components": []}]})",
         {"Bad.json", "parent"}},
        {"duplicate id", R"({"objects": [{"id": "a", "components": []}, {"id": "a", "components": []}]})",
         {"Bad.json", "\"a\""}},
        {"missing file", nullptr, {"Bad.json"}},
        {"not in the build list", nullptr, {"Elsewhere", "build list"}, "Elsewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.reset();
        engine.reset();
        // The file of the previous case must go, or a case with a null file would load that one
        // instead of finding none.
        std::filesystem::remove(assets.scenePath("Bad"));
        if (c.file) assets.scene("Bad", c.file);
        eng::Engine& e = start();
        const eng::SceneHandle before = e.scenes().activeScene().handle;
        const eng::Ref<eng::GameObject> zero(eng::findObject("Zero"));
        const std::string scene = c.scene;
        // Every way of loading refuses the file the same way.
        const std::vector<std::function<void()>> loads = {
            [&] { EXPECT_FALSE(e.scenes().loadNow(scene)); },
            [&] { e.scenes().loadScene(scene); },
            [&] { EXPECT_FALSE(e.scenes().loadSceneAsync(scene).valid()); },
        };
        for (const auto& load : loads) {
            log->clear();
            load();
            // loadScene acts only when a frame runs, so frames must pass before the checks; the
            // second one would show an error that repeats or a load that goes on after being
            // refused.
            e.frame(kFrame);
            e.frame(kFrame);
            const Lines errors = log->texts("error");
            // The log is cleared before each attempt, so a count of one rules out both silence and
            // a second report.
            ASSERT_EQ(errors.size(), 1u);
            for (const char* f : c.fragments) EXPECT_NE(errors[0].find(f), std::string::npos) << errors[0];
            EXPECT_TRUE(log->texts().empty());  // no hook ran
            EXPECT_TRUE(zero);
            EXPECT_EQ(e.scenes().activeScene().handle, before);
            // Zero is the only object in the world, so a file refused halfway has left none of its
            // own objects behind.
            EXPECT_EQ(e.world().objects().size(), 1u);
        }
    }
}

TEST_F(Scenes, BuildIndexOutOfRangeIsOneErrorLine) {
    eng::Engine& e = start();
    const eng::SceneHandle before = e.scenes().activeScene().handle;
    // The build list has four entries, so 0 to 3 are valid: 4 is the first index past the end and
    // -1 the last one below the start.
    const std::vector<std::function<void()>> loads = {
        [&] { EXPECT_FALSE(e.scenes().loadNow(4)); },
        [&] { e.scenes().loadScene(-1); },
        [&] { EXPECT_FALSE(e.scenes().loadSceneAsync(99).valid()); },
    };
    for (const auto& load : loads) {
        log->clear();
        load();
        e.frame(kFrame);
        ASSERT_EQ(log->texts("error").size(), 1u);
        EXPECT_TRUE(log->texts().empty());
        EXPECT_EQ(e.scenes().activeScene().handle, before);
    }
}

// Calls loadNow from its frame hook, which unloads (and frees) this very component.
struct SceneLoadsNow : eng::Component {
    // Static, so the test can read it without holding the component. -1 means the hook never got
    // as far as the load, 0 that it was refused, 1 that it went through.
    static inline int result = -1;
    int calls = 0;  // touched after loadNow, so a freed component shows up
    void onFrame() override {
        // start() runs frame 1, so the call falls in the first frame that the test runs itself,
        // after the log has been cleared.
        if (eng::time().frameCount() != 2) return;
        const bool loaded = eng::scenes().loadNow("S1");
        ++calls;
        result = loaded ? 1 : 0;
    }
};
ENG_REGISTER(SceneLoadsNow);

// An immediate load from a hook would free the running component: it is refused with an error line.
TEST_F(Scenes, LoadNowInsideAFrameIsRefused) {
    // Replaces the S0 written by the fixture, so it has to come before start(), which loads that
    // scene.
    assets.scene("S0", R"({"objects": [{"name": "Caller", "components": [{"type": "SceneLoadsNow"}]},
                                       {"name": "Zero", "components": [{"type": "SupportFrameProbe"}]}]})");
    eng::Engine& e = start();
    e.frame(kFrame);
    // 0 also proves that the hook ran on past loadNow; a hook that never ran would have left -1.
    EXPECT_EQ(SceneLoadsNow::result, 0);
    EXPECT_EQ(log->texts("error").size(), 1u);
    EXPECT_EQ(e.scenes().activeScene().name, "S0");
    EXPECT_NE(eng::findObject("Zero"), nullptr);
}

// A registered type that cannot be made.
struct SceneAbstract : eng::Component {
    virtual void act() = 0;
};
ENG_REGISTER(SceneAbstract);

// A registered type that cannot be made (abstract) is refused like any other bad scene.
TEST_F(Scenes, ComponentTypeThatCannotBeMadeIsRefused) {
    assets.scene("Bad", R"({"objects": [{"id": "a", "components": [{"type": "SceneAbstract"}]}]})");
    eng::Engine& e = start();
    // Starts as true so that only a real return value of false passes the check below.
    bool loaded = true;
    // Failing to make the component must come back as a refused load, not as an exception to the
    // caller.
    EXPECT_NO_THROW(loaded = e.scenes().loadNow("Bad"));
    EXPECT_FALSE(loaded);
    ASSERT_EQ(log->texts("error").size(), 1u);
    EXPECT_NE(log->texts("error")[0].find("SceneAbstract"), std::string::npos);
    EXPECT_NE(eng::findObject("Zero"), nullptr);
}

}  // namespace
