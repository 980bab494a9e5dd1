// User-interface fields in scene files: colours, bindings and ranged values are checked when a
// file is read, with the file, object and field named, and survive writing back.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_file.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using nlohmann::json;

// A canvas with a button "btn" whose component (the last of the object) gets `component`, and
// a target "gui" carrying a UiTarget.
json sceneWith(const json& component) {
    // The path addresses the button by position: index 2 is "btn", and the final "-" appends, so
    // the component lands after the RectTransform. Reordering the objects would send it to another
    // one, and the tests below also rely on index 2.
    return json::parse(R"({"objects": [
      {"id": "canvas", "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
      {"id": "gui", "name": "Gui", "components": [{"type": "UiTarget"}]},
      {"id": "btn", "name": "Play", "parent": "canvas", "components": [{"type": "RectTransform"}]}
    ]})")
        .patch(json::array({{{"op", "add"}, {"path", "/objects/2/components/-"}, {"value", component}}}));
}

// A button whose click bindings are `bindings` (a list, unless a case wants otherwise).
json button(const json& bindings) { return {{"type", "Button"}, {"fields", {{"onClick", bindings}}}}; }
// Filling the array by hand makes a single binding a list of one, instead of leaving it to how
// json reads a braced single value. The last call passes a json value and so reaches the overload
// above, not this one again.
json button(std::initializer_list<json> bindings) {
    json list = json::array();
    for (const json& b : bindings) list.push_back(b);
    return button(list);
}
// Starts from a binding that is valid as it stands, so a case spells out just the key it breaks.
// Passing {} gives a null json, which update would refuse with an exception, hence the check. Keys
// can be added or replaced but not removed, so the missing-operation case writes its binding out
// in full.
json binding(const json& extra) {
    json b = {{"target", "gui"}, {"type", "UiTarget"}, {"operation", "Hit"}};
    if (extra.is_object()) b.update(extra);
    return b;
}

// Each case breaks one thing in an otherwise good file and compares the complete message. Bindings
// are counted from 0: the unknown-operation case puts a good binding first, so its message must
// say "binding 1".
TEST(UiFiles, BadValuesAreRefusedNamingFileObjectAndField) {
    const struct {
        const char* what;
        json component;
        std::string message;  // after "ui.json: object \"btn\": "
    } cases[] = {
        {"colour of two numbers", {{"type", "Image"}, {"fields", {{"color", {1, 0}}}}},
         "Image.color: expected a colour (a list of 3 or 4 numbers from 0 to 1), found a list of 2"},
        {"colour part above 1", {{"type", "Text"}, {"fields", {{"color", {1, 0, 2}}}}},
         "Text.color: expected colour parts from 0 to 1, found 2"},
        {"binding to a missing object", button({binding({{"target", "nobody"}})}),
         "Button.onClick: binding 0: no object with id \"nobody\" in this file"},
        {"unknown operation", button({binding({}), binding({{"operation", "Jump"}})}),
         "Button.onClick: binding 1: UiTarget has no operation \"Jump\""},
        {"target without the type", button({binding({{"target", "canvas"}})}),
         "Button.onClick: binding 0: object \"canvas\" has no UiTarget component"},
        {"unknown type", button({binding({{"type", "Nothing"}})}),
         "Button.onClick: binding 0: unknown component type \"Nothing\""},
        {"argument of the wrong kind", button({binding({{"operation", "Take"}, {"argument", "seven"}})}),
         "Button.onClick: binding 0: UiTarget.Take takes an integer or a number, found \"seven\""},
        {"argument to an operation without one", button({binding({{"argument", 3}})}),
         "Button.onClick: binding 0: UiTarget.Hit takes no argument, found 3"},
        {"missing operation", button({json{{"target", "gui"}, {"type", "UiTarget"}}}),
         "Button.onClick: binding 0: \"operation\" is missing"},
        {"unknown key", button({binding({{"when", "now"}})}),
         "Button.onClick: binding 0: unknown key \"when\" (expected one of: target, type, operation, argument, dynamic)"},
        {"dynamic on a click", button({binding({{"operation", "Flag"}, {"dynamic", true}})}),
         "Button.onClick: binding 0: this control reports no value to pass on (\"dynamic\")"},
        {"dynamic of the wrong kind",
         {{"type", "Toggle"}, {"fields", {{"onValueChanged", json::array({binding({{"operation", "Take"}, {"dynamic", true}})})}}}},
         "Toggle.onValueChanged: binding 0: UiTarget.Take takes an integer or a number, not a boolean as this control "
         "reports"},
        {"bindings not in a list", button(json::object()), "Button.onClick: expected a list of bindings, found an object"},
        {"fill above 1", {{"type", "Image"}, {"fields", {{"fillAmount", 1.5}}}}, "Image.fillAmount: a fill amount lies from 0 to 1"},
        {"font size 0", {{"type", "Text"}, {"fields", {{"fontSize", 0}}}}, "Text.fontSize: a font size must be at least 1"},
        {"unknown alignment", {{"type", "Text"}, {"fields", {{"alignment", "Middle"}}}},
         "Text.alignment: expected an enumeration member, found \"Middle\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        try {
            // Staging alone has to find the fault. No control is clicked and no binding raised, so
            // a mistake that surfaced on first use would fail here.
            eng::stageObjects(engine.world(), sceneWith(c.component), "ui.json");
            ADD_FAILURE() << "accepted";
        } catch (const eng::AssetError& e) {
            // The prefix is the same for all cases, since the broken component sits on "btn".
            // Comparing the whole text also catches a message that names the wrong object or
            // field.
            EXPECT_EQ(std::string(e.what()), "ui.json: object \"btn\": " + c.message);
        }
    }
}

// The round trip has three parts: the values as read, the file written from them, and the file
// written again from a second reading, which must equal the first.
TEST(UiFiles, ValuesReadAsWrittenAndSurviveWritingBack) {
    eng::Engine engine;
    // The four bindings cover an integer, a fraction, a value passed on from the toggle and a
    // string. The two Take entries differ just in their argument, which is what chooses between
    // the overloads.
    const json scene = sceneWith({{"type", "Toggle"},
                                  {"fields",
                                   {{"isOn", false},
                                    {"onValueChanged",
                                     {binding({{"operation", "Take"}, {"argument", 2}}),
                                      binding({{"operation", "Take"}, {"argument", 2.5}}),
                                      binding({{"operation", "Flag"}, {"dynamic", true}}),
                                      binding({{"operation", "Say"}, {"argument", "hi"}})}}}}});
    json extra = scene;
    // Appended after the Toggle, so the button's components are RectTransform, Toggle and Text, at
    // 0, 1 and 2. The colour has three parts on purpose, to show what is filled in for the fourth.
    extra["objects"][2]["components"].push_back({{"type", "Text"}, {"fields", {{"color", {0.5, 0.25, 1}}, {"alignment", "MiddleCenter"}}}});
    eng::StagedObjects staged = eng::stageObjects(engine.world(), extra, "ui.json");
    // Staged objects keep the order of the file: Canvas 0, Gui 1, Play 2.
    eng::GameObject& play = *staged.objects[2];

    const auto& bindings = play.getComponent<eng::Toggle>()->onValueChanged().bindings();
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(bindings.size(), 4u);
    EXPECT_EQ(bindings[0].kind, eng::ArgKind::Int);    // an integer picks the integer overload
    EXPECT_EQ(bindings[1].kind, eng::ArgKind::Float);
    // This binding has no argument in the file. Its kind comes from Flag's bool parameter, which
    // matches what a toggle reports.
    EXPECT_EQ(bindings[2].kind, eng::ArgKind::Bool);
    EXPECT_TRUE(bindings[2].dynamic);
    EXPECT_EQ(bindings[3].argument, eng::Arg(std::string("hi")));
    // The id "gui" has become a reference to the object staged from the same file.
    EXPECT_EQ(bindings[0].target.get(), staged.objects[1].get());
    const eng::Text& text = *play.getComponent<eng::Text>();
    EXPECT_EQ(text.color(), (eng::Color{0.5f, 0.25f, 1.0f, 1.0f}));  // alpha 1 when left out
    EXPECT_EQ(text.alignment(), eng::TextAnchor::MiddleCenter);

    // Writing takes roots and brings their children along, so Play is left out here and reaches
    // the output through Canvas.
    std::vector<eng::GameObject*> roots;
    for (auto& o : staged.objects)
        if (!o->transform().parent()) roots.push_back(o.get());
    const json written = eng::writeObjects(roots);
    eng::StagedObjects again = eng::stageObjects(engine.world(), written, "again.json");
    // The second reading follows the written order, Canvas, Play, Gui, so its roots are at 0 and
    // 2, where the first reading had them at 0 and 1.
    EXPECT_EQ(eng::writeObjects({again.objects[0].get(), again.objects[2].get()}), written);
    // Written depth first: Canvas, then its child Play (RectTransform, Toggle, Text), then Gui.
    const json& play2 = written["objects"][1];
    // Stops here if the order is different, since the checks below pick components by position.
    ASSERT_EQ(play2["name"], "Play");
    // Comparing the whole binding also shows that no "argument" key is written for a dynamic one.
    EXPECT_EQ(play2["components"][1]["fields"]["onValueChanged"][2],
              (json{{"target", "gui"}, {"type", "UiTarget"}, {"operation", "Flag"}, {"dynamic", true}}));
    // The alpha that was left out is now written as 1. The parts 0.5 and 0.25 are exact as floats,
    // so they compare equal to the numbers in json.
    EXPECT_EQ(play2["components"][2]["fields"]["color"], json::array({0.5, 0.25, 1.0, 1.0}));
}

}  // namespace
