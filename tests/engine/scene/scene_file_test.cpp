// Scene files written back: the round trip through saveScene, defaults left out, and edit mode.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/scene_file.h"
#include "support/probe.h"
#include "support/temp_assets.h"

namespace {

using nlohmann::json;
using support::SupportProbe;
using Lines = std::vector<std::string>;

// Equal, numbers within a small tolerance (angles go through quaternions).
::testing::AssertionResult SameDocument(const json& a, const json& b, const std::string& at = "") {
    // Numbers are compared as doubles first, so an integer 1 in the text matches a float 1.0 from
    // the writer. Two numbers 1e-3 or more apart skip the other branches and end in the failure at
    // the bottom.
    if (a.is_number() && b.is_number()) {
        if (std::abs(a.get<double>() - b.get<double>()) < 1e-3) return ::testing::AssertionSuccess();
    } else if (a.type() == b.type() && (a.is_array() || a.is_object()) && a.size() == b.size()) {
        if (a.is_array()) {
            // The recursion stops at the first difference, and the path grows on the way down, so
            // a failure reads like "/objects/0/transform/position/1: ...".
            for (std::size_t i = 0; i < a.size(); ++i)
                if (auto r = SameDocument(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
            return ::testing::AssertionSuccess();
        }
        // The sizes are already known to be equal, so finding each key of a in b proves that the
        // key sets match; no pass in the other direction is needed.
        for (const auto& [key, value] : a.items()) {
            // This check must come before b[key]: b is const, and looking up a missing key in a
            // const json object is undefined.
            if (!b.contains(key)) return ::testing::AssertionFailure() << at << "/" << key << " missing";
            if (auto r = SameDocument(value, b[key], at + "/" + key); !r) return r;
        }
        return ::testing::AssertionSuccess();
    } else if (a == b) {
        // Strings, booleans and null must match exactly. Containers of different type or size also
        // reach this test, fail it, and are dumped whole.
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
}

// The truck's fields name "wheel" and "cab", which come later in the list, so a reference cannot
// be resolved at the moment it is read. The cab's peer names its own object.
constexpr const char* kRich = R"({"objects": [
  {"id": "truck", "name": "Truck", "tag": "Player",
   "transform": {"position": [0, 1, 5], "rotation": [10, 90, 0], "scale": [2, 2, 2]},
   "components": [
     {"type": "SupportProbe", "fields": {"label": "main", "count": -4, "speed": 0.25, "flag": true,
       "offset": [1, 2, 3], "turn": [0, 45, 0], "list": [3, 1, 2], "target": "wheel", "peer": "cab"}},
     {"type": "SupportFrameProbe", "enabled": false}]},
  {"id": "wheel", "name": "Wheel", "parent": "truck", "active": false,
   "transform": {"position": [1, 0, 0]}, "components": []},
  {"id": "cab", "name": "Cab", "parent": "truck", "components": [{"type": "SupportProbe", "fields": {"peer": "cab"}}]},
  {"id": "lone", "name": "Lone", "components": []}
]})";

// Only the roots are handed over; the writer reaches their children by itself.
json current(eng::Engine& engine) {
    return eng::writeObjects(engine.world().roots(engine.scenes().activeScene().handle));
}

// Loads the rich scene in edit mode, saves it, and loads the saved file in a second engine. The
// first engine is gone by the end of the inner block, so just the file and the JSON in first carry
// over.
TEST(SceneFile, SavedSceneLoadsBackTheSame) {
    support::TempAssets assets;
    assets.buildList({"Rich", "Saved"});
    assets.scene("Rich", kRich);
    json first;
    {
        eng::Engine engine(assets.options(eng::World::Mode::Edit));
        eng::ConsoleCapture log(engine.console());
        ASSERT_TRUE(engine.scenes().loadNow("Rich"));
        EXPECT_TRUE(log.texts().empty());  // edit mode runs no play hook
        first = current(engine);
        // The file says nothing that is a default, so the writer gives it back whole.
        EXPECT_TRUE(SameDocument(first, json::parse(kRich)));
        engine.saveScene(assets.scenePath("Saved"));
    }
    // The written file keeps what the file said and the ids it used.
    const json saved = json::parse(support::readFile(assets.scenePath("Saved")));
    EXPECT_TRUE(SameDocument(saved, first));
    // Two roots, Truck and Lone, give four entries, because Wheel and Cab are written along with
    // their parent.
    ASSERT_EQ(saved["objects"].size(), 4u);
    EXPECT_EQ(saved["objects"][0]["id"], "truck");
    EXPECT_EQ(saved["objects"][0]["components"][0]["fields"]["target"], "wheel");
    EXPECT_EQ(saved["objects"][1]["active"], false);

    eng::Engine engine(assets.options());
    ASSERT_TRUE(engine.scenes().loadNow("Saved"));
    // This engine runs in play mode, so the comparison also shows that the hooks run on loading
    // leave the written state alone.
    EXPECT_TRUE(SameDocument(current(engine), first));
    // And the live objects agree: references resolve within the loaded scene.
    eng::GameObject* truck = engine.world().find("Truck", true);
    ASSERT_NE(truck, nullptr);
    auto* probe = truck->getComponent<SupportProbe>();
    // Wheel is inactive in the file, so this find must reach inactive objects too.
    EXPECT_EQ(probe->target.get(), engine.world().find("Wheel", true));
    EXPECT_EQ(probe->peer.get(), engine.world().find("Cab", true)->getComponent<SupportProbe>());
    EXPECT_EQ(probe->list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(truck->transform().childCount(), 2u);
    // Children keep the order of the file: Wheel is listed before Cab.
    EXPECT_EQ(truck->transform().child(0)->gameObject().name(), "Wheel");
    // The truck's second component is a SupportFrameProbe, found here through its base type
    // SupportProbe.
    EXPECT_FALSE(truck->getComponents<SupportProbe>()[1]->enabled());
    EXPECT_EQ(truck->tag(), "Player");
}

// Makes one change per case to a fresh object and checks that the written entry holds that change
// and nothing else.
TEST(SceneFile, WriterLeavesDefaultsOut) {
    struct Case {
        const char* what;
        std::function<void(eng::GameObject&, SupportProbe&)> change;
        json expected;  // the object's entry, id and name aside
    };
    // Writing speed = 1.5 again adds no entry, so the writer must compare values with the defaults
    // instead of recording which fields were set. A reference to an object outside the written
    // list is left out, not written as null.
    const Case cases[] = {
        {"nothing", [](eng::GameObject&, SupportProbe&) {}, json::parse(R"({"components": [{"type": "SupportProbe"}]})")},
        {"default written again", [](eng::GameObject&, SupportProbe& p) { p.speed = 1.5f; },
         json::parse(R"({"components": [{"type": "SupportProbe"}]})")},
        {"tag", [](eng::GameObject& o, SupportProbe&) { o.setTag("Player"); },
         json::parse(R"({"tag": "Player", "components": [{"type": "SupportProbe"}]})")},
        {"inactive", [](eng::GameObject& o, SupportProbe&) { o.setActive(false); },
         json::parse(R"({"active": false, "components": [{"type": "SupportProbe"}]})")},
        {"position", [](eng::GameObject& o, SupportProbe&) { o.transform().setLocalPosition({1, 0, 0}); },
         json::parse(R"({"transform": {"position": [1, 0, 0]}, "components": [{"type": "SupportProbe"}]})")},
        {"disabled", [](eng::GameObject&, SupportProbe& p) { p.setEnabled(false); },
         json::parse(R"({"components": [{"type": "SupportProbe", "enabled": false}]})")},
        {"one field", [](eng::GameObject&, SupportProbe& p) { p.count = 2; },
         json::parse(R"({"components": [{"type": "SupportProbe", "fields": {"count": 2}}]})")},
        {"reference to an object not written", [](eng::GameObject&, SupportProbe& p) { p.target = &eng::createObject("Out"); },
         json::parse(R"({"components": [{"type": "SupportProbe"}]})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine per case keeps objects such as "Out" from staying in the world for the next
        // case.
        eng::Engine engine;
        eng::GameObject& object = eng::createObject("X");
        c.change(object, object.addComponent<SupportProbe>());
        json entry = eng::writeObjects({&object})["objects"][0];
        EXPECT_EQ(entry["name"], "X");
        // The object was made in code and has no id from a file, so the id is dropped before
        // comparing; the name has just been checked.
        entry.erase("id");
        entry.erase("name");
        EXPECT_TRUE(SameDocument(entry, c.expected)) << entry.dump();
    }
}

TEST(SceneFile, EditModeRunsTheAttachHookAndNoPlayHook) {
    eng::EngineOptions options;
    options.mode = eng::World::Mode::Edit;
    eng::Engine engine(std::move(options));
    eng::ConsoleCapture log(engine.console());
    eng::GameObject& object = eng::createObject("E");
    auto& probe = object.addComponent<SupportProbe>();
    // In play mode these four switches would bring enable and disable lines; here the log must
    // still hold just the attach line from addComponent.
    object.setActive(false);
    object.setActive(true);
    probe.setEnabled(false);
    probe.setEnabled(true);
    EXPECT_EQ(log.texts(), (Lines{"E attach"}));

    probe.count = 9;
    probe.label = "changed";
    probe.target = &object;
    log.clear();
    // The reset runs the attach hook a second time. The log was cleared before it, so the line
    // expected next can come only from the reset.
    engine.resetComponent(probe);
    EXPECT_EQ(log.texts(), (Lines{"E attach"}));
    // The values are read through the reference taken before the reset, so the component must be
    // restored in place and not replaced by a new one.
    EXPECT_EQ(probe.count, 0);
    EXPECT_EQ(probe.label, "");
    EXPECT_FALSE(probe.target);
    // Stepping a frame in edit mode is reported by the exception alone, with no error line in the
    // console.
    EXPECT_THROW(engine.frame(0.1), std::logic_error);
    EXPECT_TRUE(log.texts("error").empty());
}

// Resetting a component during play restores its fields but never runs the editor attach hook.
TEST(SceneFile, NoAttachHookDuringPlay) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    auto& probe = eng::createObject("P").addComponent<SupportProbe>();
    // Drops the lines logged while the component was added, so anything left at the end comes from
    // the reset.
    log.clear();
    engine.resetComponent(probe);
    EXPECT_TRUE(log.texts().empty());
}

}  // namespace
