// Hook order of objects and components: creation, activation, start, frame, deactivation and
// destruction, over loaded scenes, instantiated trees and objects made by code.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_file.h"
#include "support/probe.h"
#include "support/temp_assets.h"

namespace {

using eng::GameObject;
using support::SupportFrameProbe;
using support::SupportProbe;
using Lines = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

// One root so that the same document serves as a scene and as an instantiated tree. Z is
// listed before its parent: hooks follow the file, not the hierarchy.
constexpr const char* kTree = R"({"objects": [
  {"id": "z", "name": "Z", "parent": "a", "components": [{"type": "SupportProbe"}]},
  {"id": "a", "name": "A", "components": [
    {"type": "SupportFrameProbe", "fields": {"label": "1"}},
    {"type": "SupportProbe", "enabled": false, "fields": {"label": "2"}}]},
  {"id": "b", "name": "B", "parent": "a", "components": [{"type": "SupportProbe"}]},
  {"id": "c", "name": "C", "parent": "a", "active": false, "components": [{"type": "SupportProbe"}]},
  {"id": "d", "name": "D", "parent": "c", "components": [{"type": "SupportProbe"}]}
]})";

// Both ways of making the tree must give the same hooks; only a scene load adds the loaded hooks,
// which go to active, enabled components alone.
TEST(Lifecycle, CreationThenActivationPerComponentInFileOrder) {
    struct Case {
        const char* how;
        std::function<void(eng::Engine&)> load;
        Lines extra;  // lines after the creation hooks
    };
    const std::vector<Case> cases = {
        {"scene load", [](eng::Engine& e) { ASSERT_TRUE(e.scenes().loadNow("S1")); },
         {"Z loaded 0", "A.1 loaded 0", "B loaded 0"}},
        {"instantiation", [](eng::Engine&) { eng::instantiateTree(nlohmann::json::parse(kTree), "tree"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        support::TempAssets assets;
        assets.buildList({"S1"});
        assets.scene("S1", kTree);
        eng::Engine engine(assets.options());
        eng::ConsoleCapture log(engine.console());

        c.load(engine);
        // Create and enable come in pairs, component by component, rather than all creates first.
        // A.2 is disabled, so it is created but not enabled. C is inactive and D sits below it, so
        // neither gets even a create hook.
        Lines expected = {"Z create", "Z enable", "A.1 create", "A.1 enable", "A.2 create", "B create", "B enable"};
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(log.texts(), expected);
        EXPECT_TRUE(log.texts("error").empty());

        // Start hooks wait for the next frame, and come before the frame hooks.
        log.clear();
        engine.frame(kFrame);
        // A.2 has not been active yet and so does not start. Only A.1 is of the type that logs
        // frame hooks.
        EXPECT_EQ(log.texts(), (Lines{"Z start", "A.1 start", "B start", "A.1 frame"}));

        // The inactive branch is created when first switched on, parent before child.
        GameObject* inactive = engine.world().find("C", true);
        ASSERT_NE(inactive, nullptr);
        log.clear();
        // D's own flag is on, so it follows its parent. Switching off and on again below repeats
        // only disable and enable, because create runs once in a component's life.
        inactive->setActive(true);
        EXPECT_EQ(log.texts(), (Lines{"C create", "C enable", "D create", "D enable"}));
        log.clear();
        inactive->setActive(false);
        EXPECT_EQ(log.texts(), (Lines{"C disable", "D disable"}));
        log.clear();
        inactive->setActive(true);
        EXPECT_EQ(log.texts(), (Lines{"C enable", "D enable"}));

        // The disabled component becomes active when enabled, and starts in the next frame.
        auto* disabled = engine.world().find("A", false)->getComponents<SupportProbe>()[1];
        log.clear();
        disabled->setEnabled(true);
        engine.frame(kFrame);
        // Enable runs inside setEnabled, start only in the frame. Starts follow the order of
        // becoming active, not of creation: A.2 was created before C and D but switched on after
        // them. C and D start once although they were enabled twice.
        EXPECT_EQ(log.texts(), (Lines{"A.2 enable", "C start", "D start", "A.2 start", "A.1 frame"}));
    }
}

TEST(Lifecycle, ComponentsMadeInAFrameStartInTheNextOneAndFrameHooksKeepCreationOrder) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    auto& p = eng::createObject("P").addComponent<SupportFrameProbe>();
    eng::createObject("Q").addComponent<SupportFrameProbe>();
    engine.frame(kFrame);
    // All waiting start hooks finish before the first frame hook runs.
    EXPECT_EQ(log.texts(), (Lines{"P create", "P enable", "Q create", "Q enable", "P start", "Q start", "P frame",
                                  "Q frame"}));

    SupportProbe::script = [&](SupportProbe& self, std::string_view hook) {
        // The search for R, inactive objects included, keeps P's later frame hooks from making a
        // second one.
        if (&self == &p && hook == "frame" && !engine.world().find("R", true))
            eng::createObject("R").addComponent<SupportFrameProbe>();
    };
    log.clear();
    engine.frame(kFrame);
    // R is created and enabled inside P's hook, yet gets no frame hook in this frame although Q's
    // is still to come. Its first one has to follow its start.
    EXPECT_EQ(log.texts(), (Lines{"P frame", "R create", "R enable", "Q frame"}));
    log.clear();
    engine.frame(kFrame);
    EXPECT_EQ(log.texts(), (Lines{"R start", "P frame", "Q frame", "R frame"}));
}

// A component that watches another object from a routine waiting for the end of the frame.
struct CoreWatcher : eng::Component {
    // The reference turns false once the object is destroyed, so the routine can test it without
    // touching a dead object.
    eng::Ref<GameObject> watched;
    eng::Routine watch() {
        co_await eng::endOfFrame();
        eng::log(std::string("end of frame, watched ") + (watched ? "present" : "gone"));
    }
};
ENG_REGISTER(CoreWatcher);

TEST(Lifecycle, MarkedObjectGetsOnlyDeactivationAndDestructionAtTheEndOfTheFrame) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    // Made before V, so that K's frame hook runs first and can mark V before V's turn.
    auto& killer = eng::createObject("K").addComponent<SupportFrameProbe>();
    GameObject& victim = eng::createObject("V");
    victim.addComponent<SupportFrameProbe>();
    auto& child = engine.world().createObject("VC", &victim.transform()).addComponent<SupportProbe>();
    auto& watcher = eng::createObject("W").addComponent<CoreWatcher>();
    watcher.watched = &victim;
    // Gets the start hooks out of the way, so that the log below holds only the effects of the
    // marking.
    engine.frame(kFrame);

    const eng::Ref<GameObject> victimRef(victim);
    const eng::Ref<SupportProbe> childRef(child);
    SupportProbe::script = [&](SupportProbe& self, std::string_view hook) {
        if (&self != &killer || hook != "frame") return;
        // This only marks V. The object lives until the end of the frame, which is why the calls
        // below may still use it and its child.
        eng::destroy(victim);
        // Switched off or disabled while marked: no hook now.
        victim.setActive(false);
        child.setEnabled(false);
        // A component added to a marked object gets no hooks at all: the list below has no create
        // line for it and only one disable and destroy for V.
        victim.addComponent<SupportProbe>();
    };
    watcher.startRoutine(watcher.watch());
    log.clear();
    engine.frame(kFrame);
    // V's frame hook comes after K's and is skipped; the tree goes parents first.
    EXPECT_EQ(log.texts(), (Lines{"K frame", "end of frame, watched present", "V disable", "V destroy",
                                  "VC disable", "VC destroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(victimRef, nullptr);
    // Searching with inactive objects included shows that V is really gone and not merely switched
    // off.
    EXPECT_EQ(engine.world().find("V", true), nullptr);
    EXPECT_EQ(engine.world().find("VC", true), nullptr);
    EXPECT_TRUE(log.texts("error").empty());
}

TEST(Lifecycle, DestroyedComponentLeavesItsObjectAlone) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    GameObject& object = eng::createObject("O");
    auto& first = object.addComponent<SupportFrameProbe>();
    first.label = "1";
    object.addComponent<SupportFrameProbe>().label = "2";
    engine.frame(kFrame);

    log.clear();
    eng::destroy(first);
    // O.1 still exists here, waiting for the end of the frame, but lookups already pass over it to
    // the second probe.
    EXPECT_EQ(object.getComponent<SupportFrameProbe>()->label, "2");  // gone from lookups at once
    engine.frame(kFrame);
    // The marked component loses its frame hook at once, while its disable and destroy wait for
    // the end of the frame.
    EXPECT_EQ(log.texts(), (Lines{"O.2 frame", "O.1 disable", "O.1 destroy"}));
    EXPECT_EQ(object.components().size(), 1u);
    EXPECT_NE(eng::findObject("O"), nullptr);
}

TEST(Lifecycle, CreationHookThatDestroysItsObjectStopsTheRestOfThatObject) {
    support::TempAssets assets;
    assets.buildList({"S1"});
    assets.scene("S1", R"({"objects": [
      {"id": "x", "name": "X", "components": [
        {"type": "SupportProbe", "fields": {"label": "1"}},
        {"type": "SupportProbe", "fields": {"label": "2"}}]},
      {"id": "y", "name": "Y", "parent": "x", "components": [{"type": "SupportProbe"}]},
      {"id": "n", "name": "N", "components": [{"type": "SupportProbe"}]}
    ]})");
    eng::Engine engine(assets.options());
    eng::ConsoleCapture log(engine.console());
    // Set before the load, because the create hooks run inside it. Testing the label works as
    // fields are filled in before the create hook.
    SupportProbe::script = [](SupportProbe& self, std::string_view hook) {
        if (self.label == "1" && hook == "create") eng::destroy(self.gameObject());
    };
    ASSERT_TRUE(engine.scenes().loadNow("S1"));
    const eng::Ref<GameObject> x(engine.world().find("X", true));
    // Destroying X in its first create hook cancels X.1's enable, all hooks of X.2 and those of
    // the child Y. N, a separate root, carries on and the load still succeeds.
    EXPECT_EQ(log.texts(), (Lines{"X.1 create", "N create", "N enable", "N loaded 0"}));
    log.clear();
    engine.frame(kFrame);
    // Closing hooks mirror the opening ones: X.1 was created but not enabled, so it gets destroy
    // without disable. X.2 and Y had no create hook and get nothing.
    EXPECT_EQ(log.texts(), (Lines{"N start", "X.1 destroy"}));
    EXPECT_FALSE(x);
}

TEST(Lifecycle, HookThatThrowsBecomesAnErrorLineAndTheOthersRun) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    SupportProbe::script = [](SupportProbe& self, std::string_view hook) {
        // Two hooks of one component throw, which gives the two errors expected below. The second
        // also shows that a component whose create hook threw still receives frame hooks.
        if (self.label == "bad" && (hook == "create" || hook == "frame")) throw std::runtime_error("boom");
    };
    eng::instantiateTree(nlohmann::json::parse(R"({"objects": [{"name": "O", "components": [
        {"type": "SupportFrameProbe", "fields": {"label": "bad"}},
        {"type": "SupportFrameProbe", "fields": {"label": "good"}}]}]})"), "tree");
    engine.frame(kFrame);
    // Each error line must name the component type, the object and the exception's own text, so
    // that the source can be found from the console alone.
    const Lines errors = log.texts("error");
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& e : errors) {
        EXPECT_NE(e.find("SupportFrameProbe"), std::string::npos) << e;
        EXPECT_NE(e.find("\"O\""), std::string::npos) << e;
        EXPECT_NE(e.find("boom"), std::string::npos) << e;
    }
    // The good probe comes after the bad one on the same object, so its full set of lines shows
    // that neither exception cut the pass short.
    EXPECT_EQ(support::withPrefix(log.texts(), "O.good"),
              (Lines{"O.good create", "O.good enable", "O.good start", "O.good frame"}));
}

TEST(Lifecycle, TreeInstantiatedUnderAnInactiveParentWaitsForIt) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    GameObject& off = eng::createObject("Off");
    off.setActive(false);
    // The returned root is A, whose own flag is on; it counts as inactive only through its new
    // parent.
    GameObject& root = eng::instantiateTree(nlohmann::json::parse(kTree), "tree", &off.transform());
    engine.frame(kFrame);
    // Under an inactive parent even the create hooks wait, and running a frame does not bring them
    // on.
    EXPECT_TRUE(log.texts().empty());
    EXPECT_FALSE(root.activeInHierarchy());
    off.setActive(true);
    // Activation walks the hierarchy, so A comes before its child Z, unlike creation from the
    // file, where Z is first. C's own flag is off, so C and D stay silent.
    EXPECT_EQ(log.texts(), (Lines{"A.1 create", "A.1 enable", "A.2 create", "Z create", "Z enable", "B create",
                                  "B enable"}));
}

TEST(Lifecycle, ReparentingRunsActivationHooksWhenActivityChanges) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    GameObject& off = eng::createObject("Off");
    off.setActive(false);
    GameObject& on = eng::createObject("On");
    GameObject& moved = eng::createObject("M");
    moved.addComponent<SupportProbe>();
    log.clear();
    // Moving under an inactive parent disables M through the hierarchy and leaves its own flag
    // alone, so moving it back is enough to enable it again.
    moved.transform().setParent(&off.transform());
    EXPECT_EQ(log.texts(), (Lines{"M disable"}));
    EXPECT_FALSE(moved.activeInHierarchy());
    EXPECT_TRUE(moved.activeSelf());
    log.clear();
    moved.transform().setParent(&on.transform());
    EXPECT_EQ(log.texts(), (Lines{"M enable"}));
    log.clear();
    // Going from an active parent to the root changes no activity, so no hook runs.
    moved.transform().setParent(nullptr);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(moved.scene(), on.scene());
}

}  // namespace

// Finds by name remember their last answer; every change that can change it is seen at once.
TEST(FindByName, RepeatedFindsFollowEveryChangeOfTheAnswer) {
    struct Case {
        const char* what;
        // Acts on the world in which "A" (first) and "B" exist; returns the object "N" should find.
        std::function<GameObject*(GameObject& first, GameObject& second)> act;
    };
    // Each case changes something that decides the answer: activity, own or inherited, existence,
    // name or age. The oldest active object of a name wins.
    const Case cases[] = {
        {"nothing changes", [](GameObject& a, GameObject&) { return &a; }},
        {"the first is switched off", [](GameObject& a, GameObject& b) { a.setActive(false); return &b; }},
        {"its parent is switched off",
         [](GameObject& a, GameObject& b) {
             // The new parent alone does not change the answer; switching it off does, though the
             // first object's own flag stays on.
             GameObject& p = eng::createObject("P");
             a.transform().setParent(&p.transform());
             p.setActive(false);
             return &b;
         }},
        {"the first is destroyed", [](GameObject& a, GameObject& b) { eng::destroy(a); return &b; }},
        {"the first is renamed", [](GameObject& a, GameObject& b) { a.setName("Other"); return &b; }},
        {"an older object takes the name",
         [](GameObject& a, GameObject&) {
             // Older was created before both N objects, so once renamed it must replace an answer
             // that is itself still valid.
             GameObject* older = eng::World::current().find("Older", false);
             older->setName("N");
             EXPECT_NE(older, &a);
             return older;
         }},
        {"all of them go",
         [](GameObject& a, GameObject& b) {
             a.setName("X");
             b.setName("Y");
             return static_cast<GameObject*>(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        eng::createObject("Older");
        GameObject& first = eng::createObject("N");
        GameObject& second = eng::createObject("N");
        engine.frame(0.02);
        EXPECT_EQ(engine.world().find("Nothing", false), nullptr);
        // This find makes the world remember its answer before the change. Without it, the find
        // after the change would be a fresh search and prove nothing about stale answers.
        EXPECT_EQ(engine.world().find("N", false), &first);
        GameObject* expected = c.act(first, second);
        // Checked before any frame runs: in the destroy case the first object is only marked at
        // this point, and must already be passed over.
        EXPECT_EQ(engine.world().find("N", false), expected);
        // The frame carries out pending destruction, after which the answer must still be the
        // same.
        engine.frame(0.02);
        EXPECT_EQ(engine.world().find("N", false), expected);
    }
}
