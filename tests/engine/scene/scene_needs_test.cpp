// Needs declared with a component's fields: what each kind reports, and a scene or object tree
// that breaks one refused before any hook of it runs, with the line check reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_needs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/probe.h"
#include "support/temp_assets.h"

namespace {

using Lines = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

// Logs its creation and start like a component that would trip over its references there.
struct NeedyPanel : eng::Component {
    eng::Ref<eng::GameObject> panel;     // its button, and the button's label
    eng::Ref<eng::GameObject> picture;   // may be empty; when set, it carries a Text
    eng::Ref<eng::Button> confirm;       // its label is the child named "Label"
    eng::Ref<eng::GameObject> fallback;  // empty: the own child "Spare" stands in
    std::vector<eng::Ref<eng::GameObject>> spots;  // three, each with a Button
    // The name in this line and the next tells whose hooks ran, which is how the load tests show
    // that a refused scene ran none.
    void onCreate() override { eng::log(gameObject().name() + " create"); }
    void onStart() override { eng::log(gameObject().name() + " start"); }
    static void reflect(eng::TypeBuilder<NeedyPanel>& t) {
        // A needs() call belongs to the field named just before it, and ownNeeds() to the
        // component's own object. The steps of a need are chained: below<Text>() starts from the
        // object where into<Button>() found the button, so a missing label is reported against "b"
        // and not against "p".
        t.field("panel", &NeedyPanel::panel)
            .needs(eng::need().into<eng::Button>().below<eng::Text>())
            .field("picture", &NeedyPanel::picture)
            .needs(eng::maybe().has<eng::Text>())
            .field("confirm", &NeedyPanel::confirm)
            .needs(eng::need().child("Label").has<eng::Text>())
            .field("fallback", &NeedyPanel::fallback)
            .needs(eng::need().orOwnChild("Spare"))
            .field("spots", &NeedyPanel::spots)
            .needs(eng::need().entries(3, "one per lane").has<eng::Button>())
            .ownNeeds(eng::need().firstChild().has<eng::Text>());
    }
};
ENG_REGISTER(NeedyPanel);

// Objects that meet every need of a NeedyPanel on "n"; `change` edits the document first.
nlohmann::json sceneWith(const std::function<void(nlohmann::json&)>& change = {}) {
    // Tests edit objects by index: 0 is n, 1 title, 2 spare, 3 p, 4 b, 5 label. The picture and
    // fallback fields are left out: the first may be empty, and the child "Spare" stands in for
    // the second. Title comes before spare, which makes it the first child of n.
    nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
        {"id": "n", "name": "Needy", "components": [{"type": "NeedyPanel", "fields": {
            "panel": "p", "confirm": "b", "spots": ["b", "b", "b"]}}]},
        {"id": "title", "parent": "n", "components": [{"type": "Text"}]},
        {"id": "spare", "name": "Spare", "parent": "n"},
        {"id": "p"},
        {"id": "b", "parent": "p", "components": [{"type": "Button"}]},
        {"id": "label", "name": "Label", "parent": "b", "components": [{"type": "Text"}]}]})");
    if (change) change(doc);
    return doc;
}

// Reaches the panel's fields through index 0, so edits must keep n as the first object. Being a
// reference into the document, a change made through it alters the document itself.
nlohmann::json& fieldsOf(nlohmann::json& doc) { return doc["objects"][0]["components"][0]["fields"]; }
nlohmann::json& componentsOf(nlohmann::json& doc, std::size_t object) { return doc["objects"][object]["components"]; }

// Stages into an engine of its own, so no case sees the objects of another, and runs no frame. The
// document is already in memory; "S.json" just supplies the name that starts each fault.
Lines unmet(const nlohmann::json& doc) {
    eng::Engine engine;
    return eng::unmetNeeds(eng::stageObjects(engine.world(), doc, "S.json"), "S.json");
}

TEST(SceneNeeds, EachKindNamesTheFileObjectFieldAndWhatIsMissing) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        Lines faults;
    };
    const std::string at = "S.json: object \"n\": NeedyPanel";
    // Faults are compared as whole lists, so an extra line fails a case as much as a missing one.
    // One edit can break several needs: taking the Text off "label" leaves both panel and confirm
    // unmet, while the three spots, which ask for a Button alone, still pass.
    const Case cases[] = {
        {"all met", {}, {}},
        {"an optional reference set to an object with what it needs",
         [](auto& d) { fieldsOf(d)["picture"] = "label"; }, {}},
        {"an optional reference to an object without it",
         [](auto& d) { fieldsOf(d)["picture"] = "p"; }, {at + ".picture: object \"p\" has no Text"}},
        {"a reference not set", [](auto& d) { fieldsOf(d)["panel"] = nullptr; }, {at + ".panel: not set"}},
        {"no component below the object",
         [](auto& d) { componentsOf(d, 4).clear(); fieldsOf(d)["confirm"] = nullptr; fieldsOf(d)["spots"] = {"p", "p", "p"}; },
         {at + ".panel: object \"p\" has no Button on it or below it", at + ".confirm: not set",
          at + ".spots entry 0: object \"p\" has no Button", at + ".spots entry 1: object \"p\" has no Button",
          at + ".spots entry 2: object \"p\" has no Button"}},
        {"no component below the one found below",
         [](auto& d) { componentsOf(d, 5).clear(); },
         {at + ".panel: object \"b\" has no Text on it or below it", at + ".confirm: object \"label\" has no Text"}},
        {"the first button below, as the code finds it, has no label",
         [](auto& d) {
             // Index 4 is just before "b", so "b0" becomes the first button below "p", and it has
             // no label. Just panel complains, because confirm and spots still refer to "b" by id.
             d["objects"].insert(d["objects"].begin() + 4,
                                 nlohmann::json::parse(R"({"id": "b0", "parent": "p", "components": [{"type": "Button"}]})"));
         },
         {at + ".panel: object \"b0\" has no Text on it or below it"}},
        {"no child of that name", [](auto& d) { d["objects"][5]["name"] = "Caption"; },
         {at + ".confirm: object \"b\" has no child named \"Label\""}},
        {"an empty field whose stand-in child is missing too", [](auto& d) { d["objects"][2]["name"] = "Other"; },
         {at + ".fallback: not set, and its object has no child named \"Spare\""}},
        {"an empty field with its stand-in child set", [](auto& d) { fieldsOf(d)["fallback"] = "p"; }, {}},
        {"a short list with an empty entry", [](auto& d) { fieldsOf(d)["spots"] = {"b", nullptr}; },
         {at + ".spots: has 2 entries; it needs 3, one per lane", at + ".spots entry 1: not set"}},
        {"the own object's first child lacks a component", [](auto& d) { componentsOf(d, 1).clear(); },
         {"S.json: object \"n\": NeedyPanel: object \"title\" has no Text"}},
        {"the own object has no child",
         [](auto& d) {
             // With both children made roots, "Spare" can no longer stand in for the empty
             // fallback. Setting that field keeps the missing first child as the single fault.
             d["objects"][1].erase("parent");
             d["objects"][2].erase("parent");
             fieldsOf(d)["fallback"] = "spare";
         },
         {"S.json: object \"n\": NeedyPanel: its object has no child"}},
    };
    for (const Case& c : cases) EXPECT_EQ(unmet(sceneWith(c.change)), c.faults) << c.what;
}

TEST(SceneNeeds, ObjectsWithoutIdsAreNamedByPlaceOrName) {
    const Lines faults = unmet(sceneWith([](auto& d) {
        // Without an id the component's object is called by its place, "#0", although it has the
        // name "Needy".
        d["objects"][0].erase("id");
        d["objects"][1].erase("parent");
        d["objects"][2].erase("parent");
        // A referenced object without an id is called by its name instead, as the confirm line
        // below shows.
        d["objects"][5].erase("id");
        componentsOf(d, 5).clear();
        fieldsOf(d)["fallback"] = "spare";
    }));
    // The need on the own object comes first, then the fields in the order reflect declares them.
    EXPECT_EQ(faults, (Lines{"S.json: object #0: NeedyPanel: its object has no child",
                             "S.json: object #0: NeedyPanel.panel: object \"b\" has no Text on it or below it",
                             "S.json: object #0: NeedyPanel.confirm: object named \"Label\" has no Text"}));
}

TEST(SceneNeeds, AnUnmetNeedRefusesTheLoadBeforeAnyHookAndTheRunningSceneStays) {
    support::TempAssets assets;
    assets.buildList({"Good", "Bad"});
    assets.scene("Good", sceneWith().dump());
    assets.scene("Bad", sceneWith([](auto& d) {
                            // The new name tells the refused scene's object from the running one,
                            // which is still called "Needy".
                            d["objects"][0]["name"] = "Broken";
                            componentsOf(d, 5).clear();
                        }).dump());
    eng::Engine engine(assets.options());
    eng::ConsoleCapture log(engine.console());
    ASSERT_TRUE(engine.scenes().loadNow("Good"));
    engine.frame(kFrame);
    EXPECT_EQ(log.texts(), (Lines{"Needy create", "Needy start"}));
    const eng::SceneHandle before = engine.scenes().activeScene().handle;
    // The missing Text breaks confirm as well, but a refused load reports just the first fault.
    const std::string line = "scene \"Bad\" not loaded: " + assets.scenePath("Bad").string() +
                             ": object \"n\": NeedyPanel.panel: object \"b\" has no Text on it or below it";
    // The same refusal by three ways of loading. loadScene gives no result to check, so the log
    // and the active scene have to tell; 1 is the place of "Bad" in the build list.
    const std::vector<std::function<void()>> loads = {
        [&] { EXPECT_FALSE(engine.scenes().loadNow("Bad")); },
        [&] { engine.scenes().loadScene("Bad"); },
        [&] { EXPECT_FALSE(engine.scenes().loadSceneAsync(1).valid()); },
    };
    for (const auto& load : loads) {
        log.clear();
        load();
        // Two frames give a load that was put off until later the chance to happen, and its hooks
        // the chance to log.
        engine.frame(kFrame);
        engine.frame(kFrame);
        // One line, the first of the unmet needs; the broken scene's hooks never ran.
        EXPECT_EQ(log.texts("error"), Lines{line});
        EXPECT_TRUE(log.texts().empty());
        EXPECT_EQ(engine.scenes().activeScene().handle, before);
        EXPECT_NE(eng::findObject("Needy"), nullptr);
        EXPECT_EQ(eng::findObject("Broken"), nullptr);
    }
}

TEST(SceneNeeds, AnObjectTreeThatBreaksANeedIsNotMadeAndValidationSaysWhy) {
    support::TempAssets assets;
    assets.buildList({"Good"});
    assets.scene("Good", sceneWith().dump());
    // Putting "p" under "n" leaves the document with a single root. It comes after title and
    // spare, so the first child still has its Text and the short list is the one fault.
    assets.resource("Panel.json", sceneWith([](auto& d) {
                                      d["objects"][3]["parent"] = "n";
                                      fieldsOf(d)["spots"] = {"b", "b"};
                                  }).dump());
    eng::Engine engine(assets.options());
    eng::ConsoleCapture log(engine.console());
    ASSERT_TRUE(engine.scenes().loadNow("Good"));
    const std::string fault =
        (assets.dir() / "resources" / "Panel.json").string() + ": object \"n\": NeedyPanel.spots: has 2 entries; it needs 3, one per lane";
    // Counted after the scene has loaded, so that the same number after the failed call shows no
    // object of the tree was left in the world.
    const std::size_t objects = engine.world().objects().size();
    EXPECT_EQ(engine.resources().instantiate("Panel"), nullptr);
    EXPECT_EQ(log.texts("error"), Lines{fault});
    EXPECT_EQ(engine.world().objects().size(), objects);
    // Validation finds the same fault with the same text without being told to make the object.
    EXPECT_EQ(engine.resources().validate(), Lines{fault});
}

}  // namespace
