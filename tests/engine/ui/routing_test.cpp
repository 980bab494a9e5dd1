// Pointer events: which element is on top under a point, where pointer-down and clicks go, what
// a click ignores, and the enumeration of every control of the loaded scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "support/temp_assets.h"
#include "ui_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Screen 1280 x 720; canvas centres at (640, 360).
//   Low (order 0):  Back 200x200 at the centre; Front 100x100, 50 right of it (a later
//                   sibling); Panel, an image 200x200 300 left, holding the button Inner 50x50.
//   High (order 5): Top 20x20, 50 left of the centre.
struct Scene {
    // Members initialise in declaration order, and later ones use earlier ones: the canvases come
    // first, then the elements placed on them. The order also makes Back, Front and Panel siblings
    // 0, 1 and 2 under Low. Elements are created in the current world, so an Engine must exist
    // before a Scene is built.
    eng::GameObject& low = uitest::makeCanvas("Low", 0);
    eng::GameObject& high = uitest::makeCanvas("High", 5);
    eng::Button& back = button("Back", low, {0, 0}, {200, 200});
    eng::Button& front = button("Front", low, {50, 0}, {100, 100});
    // Panel needs an image but no button, so makeButton does not fit. addComponent gives back the
    // component, and the lambda returns the object itself for Inner to use as parent.
    eng::GameObject& panel = [this]() -> eng::GameObject& {
        eng::GameObject& o = uitest::makeElement("Panel", low, {-300, 0}, {200, 200});
        o.addComponent<eng::Image>();
        return o;
    }();
    eng::Button& inner = button("Inner", panel, {0, 0}, {50, 50});
    eng::Button& top = button("Top", high, {-50, 0}, {20, 20});

    // The handler holds its own copy of the name because it runs long after this call has
    // returned. The line it logs is what the tests compare.
    static eng::Button& button(std::string name, eng::GameObject& parent, glm::vec2 at, glm::vec2 size) {
        eng::Button& b = uitest::makeButton(name, parent, at, size);
        b.onClick().add([name] { eng::log(name + " clicked"); });
        return b;
    }
};

TEST(Routing, TheTopmostElementUnderThePointerTakesTheClick) {
    // Spans along x at y 360: Back 540 to 740, Front 640 to 740, Top 580 to 600, Panel 240 to 440,
    // Inner 315 to 365. So 690 lies in Front and Back, 560 in Back alone, 590 in Top and Back, 340
    // in Inner and Panel, 420 in Panel alone.
    const glm::vec2 onFront{690, 360}, onBackOnly{560, 360}, onTop{590, 360}, onInner{340, 360}, onPanel{420, 360},
        onNothing{10, 10};
    // A null change leaves the scene as built. The lines are the whole expected log, so an empty
    // list demands that no handler ran, and ignored is the reason the tap reports.
    const struct {
        const char* what;
        std::function<void(Scene&)> change;
        glm::vec2 point;
        Lines lines;
        std::string ignored;
    } cases[] = {
        {"a later sibling lies above", nullptr, onFront, {"Front clicked"}, ""},
        {"the element below elsewhere", nullptr, onBackOnly, {"Back clicked"}, ""},
        {"a higher sorting order lies above", nullptr, onTop, {"Top clicked"}, ""},
        {"a lower sorting order lies below", [](Scene& s) { s.high.getComponent<eng::Canvas>()->setSortingOrder(-1); },
         onTop, {"Back clicked"}, ""},
        {"equal sorting orders: the later canvas", [](Scene& s) { s.high.getComponent<eng::Canvas>()->setSortingOrder(0); },
         onTop, {"Top clicked"}, ""},
        {"a child lies above its parent", nullptr, onInner, {"Inner clicked"}, ""},
        {"an image blocks what lies below", nullptr, onPanel, {}, ""},
        {"an image that is no raycast target does not",
         [](Scene& s) {
             // Under spans x 415 to 425, around the tapped point 420, and lies wholly inside
             // Panel. The click can reach it just because Panel's image no longer catches the
             // pointer.
             s.panel.getComponent<eng::Image>()->setRaycastTarget(false);
             uitest::makeButton("Under", s.low, {-220, 0}, {10, 10}).onClick().add([] { eng::log("Under clicked"); });
             // Under was created last, so it starts above Panel and would win in any case. Index 3
             // is the last of Low's four children.
             s.panel.transform().setSiblingIndex(3);  // keep Panel above Under
         },
         onPanel, {"Under clicked"}, ""},
        {"nothing under the pointer", nullptr, onNothing, {}, ""},
        {"a non-interactable control ignores the click and keeps it",
         [](Scene& s) { s.front.setInteractable(false); }, onFront, {}, "its Button is not interactable"},
        {"an inactive control is not there", [](Scene& s) { s.front.gameObject().setActive(false); }, onFront,
         {"Back clicked"}, ""},
        {"a disabled control with its image still blocks", [](Scene& s) { s.top.setEnabled(false); }, onTop, {}, ""},
        {"a disabled control without a raycast image is not there",
         [](Scene& s) {
             // The case before shows that disabling the button alone leaves its image catching the
             // pointer. Both have to be off before the tap falls through to Back.
             s.top.setEnabled(false);
             s.top.gameObject().getComponent<eng::Image>()->setRaycastTarget(false);
         },
         onTop, {"Back clicked"}, ""},
        {"a disabled canvas takes nothing", [](Scene& s) { s.high.getComponent<eng::Canvas>()->setEnabled(false); }, onTop,
         {"Back clicked"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine and scene for each case keep one case's change from reaching the next.
        eng::Engine engine;
        eng::ConsoleCapture log(engine.console());
        Scene scene;
        if (c.change) c.change(scene);
        // The tap presses and releases at one point, so a click handler that runs has already
        // logged when it returns.
        const eng::PointerResult result = engine.service<eng::UiSystem>().tap(c.point);
        EXPECT_EQ(log.texts(), c.lines);
        EXPECT_EQ(result.ignored, c.ignored);
        EXPECT_TRUE(log.texts("error").empty());
    }
}

// Canvases come in sorting order, lowest first, and within a canvas a parent comes before its
// children and siblings keep their order. Later items lie on top, so this is the reverse of the
// order in which a pointer looks for its target.
TEST(Routing, TheDrawListRunsFromTheLowestCanvasInHierarchyOrder) {
    eng::Engine engine;
    Scene scene;
    scene.high.getComponent<eng::Canvas>()->setSortingOrder(-3);  // now below Low
    scene.front.gameObject().setActive(false);
    const std::vector<eng::DrawItem> items = engine.service<eng::UiSystem>().drawList();
    Lines order;
    for (const eng::DrawItem& item : items) order.push_back(item.element->name());
    EXPECT_EQ(order, (Lines{"High", "Top", "Low", "Back", "Panel", "Inner"}));
    const eng::DrawItem& top = items.at(1);
    // Top's centre is 640 - 50 = 590 across and 360 down. Half its size is 10, which gives the
    // corners (580, 350) and (600, 370).
    EXPECT_EQ(top.screenRect, (eng::UiRect{{580, 350}, {600, 370}}));
    EXPECT_EQ(top.canvas, scene.high.getComponent<eng::Canvas>());
}

// The press looks upwards from the element hit to the nearest object with a handler, while the
// click depends on the control that was both pressed and released.
TEST(Routing, PointerDownGoesToTheFirstObjectWithAHandlerAndClicksNeedPressAndReleaseOnOneControl) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    Scene scene;
    // Low is an ancestor of everything tapped here, so its handler would show up in the log if a
    // press did not stop at a nearer one.
    scene.low.addComponent<uitest::UiTarget>();
    scene.front.gameObject().addComponent<uitest::UiTarget>();
    // A label on the button catches the pointer; the button's object handles it.
    eng::GameObject& label = uitest::makeElement("Label", scene.front.gameObject(), {0, 0}, {100, 100});
    label.addComponent<eng::Text>().setText("Go");
    eng::UiSystem& ui = engine.service<eng::UiSystem>();

    eng::PointerResult down = ui.pointerDown({690, 360});
    // The result keeps two objects apart: the topmost element under the point, and the one whose
    // handler took the press.
    EXPECT_EQ(down.hit.get(), &label);
    EXPECT_EQ(down.receiver.get(), &scene.front.gameObject());
    ui.pointerUp({690, 360});
    // An image without a handler passes the pointer-down up to the canvas's handler.
    ui.tap({420, 360});
    EXPECT_EQ(log.texts(), (Lines{"Front pressed", "Front clicked", "Low pressed"}));

    // Pressed on one control and released on another: no click. Pointers are told apart.
    log.clear();
    // Pointer 0 goes down on Front and comes up on Back, which gives no click. Pointer 1 goes down
    // and up on Back, which does. Back's press does not log "Low pressed", because its button's
    // object takes the press before it can rise to Low.
    ui.pointerDown({690, 360}, 0);
    ui.pointerDown({560, 360}, 1);
    ui.pointerUp({560, 360}, 0);
    ui.pointerUp({560, 360}, 1);
    EXPECT_EQ(log.texts(), (Lines{"Front pressed", "Back clicked"}));
}

TEST(Routing, APressOnASliderMovesItToThePoint) {
    eng::Engine engine;
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::GameObject& o = uitest::makeElement("Volume", canvas, {0, 0}, {200, 20});  // x 540 to 740
    // makeElement adds nothing that can be drawn or hit, so the image is what the pointer finds
    // over the slider.
    o.addComponent<eng::Image>();
    eng::Slider& slider = o.addComponent<eng::Slider>();
    slider.setMaxValue(10);
    slider.setWholeNumbers(true);
    eng::UiSystem& ui = engine.service<eng::UiSystem>();
    ui.tap({590, 360});
    EXPECT_EQ(slider.value(), 3);  // a quarter of the way, 2.5, rounded
    slider.setDirection(eng::Slider::Direction::RightToLeft);
    ui.tap({590, 360});
    // Measured from the right edge, 590 is (740 - 590) / 200 = 0.75 of the way, so 7.5, which
    // rounds to 8.
    EXPECT_EQ(slider.value(), 8);
    slider.setInteractable(false);
    ui.tap({700, 360});
    // The point 700 would give (740 - 700) / 200 * 10 = 2, so an unchanged 8 shows that the tap
    // was refused.
    EXPECT_EQ(slider.value(), 8);
    EXPECT_EQ(ui.press(o), "");  // a press reaches the element's centre
    // The centre would give 5. The empty string from press therefore does not mean that the slider
    // moved.
    EXPECT_EQ(slider.value(), 8);
    slider.setInteractable(true);
    ui.press(o);
    // The centre is half way from either end, so the result is 5 whatever the direction.
    EXPECT_EQ(slider.value(), 5);
}

// Here the control itself is given instead of a point. The call returns the reason for ignoring
// the click, or an empty string when it went through.
TEST(Routing, AClickOnANamedControlIsIgnoredWhenItCannotTakeIt) {
    const struct {
        const char* what;
        std::function<void(eng::Button&)> change;
        std::string ignored;
    } cases[] = {
        {"ready", nullptr, ""},
        {"its object is inactive", [](eng::Button& b) { b.gameObject().setActive(false); }, "\"Play\" is inactive"},
        {"its parent is inactive", [](eng::Button& b) { b.transform().parent()->gameObject().setActive(false); },
         "\"Play\" is inactive"},
        {"disabled", [](eng::Button& b) { b.setEnabled(false); }, "its Button is disabled"},
        {"not interactable", [](eng::Button& b) { b.setInteractable(false); }, "its Button is not interactable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        eng::ConsoleCapture log(engine.console());
        // Play's parent is the canvas, so the inactive-parent case switches off the whole canvas.
        // The message still names Play, the control that was asked for.
        eng::Button& play = uitest::makeButton("Play", uitest::makeCanvas("C"), {0, 0}, {10, 10});
        play.gameObject().addComponent<uitest::UiTarget>();
        play.onClick().add([] { eng::log("clicked"); });
        if (c.change) c.change(play);
        EXPECT_EQ(engine.service<eng::UiSystem>().click(play), c.ignored);
        // An ignored click must leave no trace at all: the pointer-down handler stays silent too,
        // not just the click handler. Otherwise the press is logged before the click.
        EXPECT_EQ(log.texts(), c.ignored.empty() ? (Lines{"Play pressed", "clicked"}) : Lines{});
    }
}

TEST(Routing, EveryControlOfTheLoadedScenesActiveOrNotInObjectOrder) {
    support::TempAssets assets;
    assets.buildList({"Menu", "Game"});
    // Keep is a root object with two controls, so it can outlive Menu and should be listed twice
    // as a Selectable. Start sits under MenuCanvas and goes away with the scene.
    assets.scene("Menu", R"({"objects": [
      {"id": "c", "name": "MenuCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
      {"id": "a", "name": "Start", "parent": "c", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
      {"id": "k", "name": "Keep", "components": [{"type": "RectTransform"}, {"type": "Toggle"}, {"type": "Button"}]}
    ]})");
    assets.scene("Game", R"({"objects": [
      {"id": "h", "name": "Hidden", "active": false, "components": [{"type": "Toggle"}]},
      {"id": "p", "name": "Pause", "components": [{"type": "Button"}, {"type": "Slider"}]}
    ]})");
    assets.resource("Panel.json", R"({"objects": [{"id": "r", "name": "FromResource", "components": [{"type": "Button"}]}]})");
    eng::Engine engine(assets.options());
    // The parameter is generic so that one lambda serves the lists of buttons, toggles and
    // selectables. Each control becomes "OBJECT SCENE", which checks order and owning scene
    // together.
    auto names = [](const auto& controls) {
        Lines out;
        for (const auto* c : controls) out.push_back(c->name() + " " + eng::sceneOf(c->gameObject()).name);
        return out;
    };

    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    // This must come before the second load, which drops the rest of Menu: Start is missing from
    // the lists below.
    eng::keepOnLoad(*eng::findObject("Keep"));
    ASSERT_TRUE(engine.scenes().loadNow("Game"));
    // Kept objects belong to the kept-objects scene; the resource is not instantiated yet.
    EXPECT_EQ(names(eng::allControls<eng::Button>()), (Lines{"Keep DontDestroyOnLoad", "Pause Game"}));
    EXPECT_EQ(names(eng::allControls<eng::Toggle>()), (Lines{"Keep DontDestroyOnLoad", "Hidden Game"}));
    // Asking for the base type finds both kinds of control, listed per component, so Keep and
    // Pause appear twice.
    EXPECT_EQ(names(eng::allControls<eng::Selectable>()),
              (Lines{"Keep DontDestroyOnLoad", "Keep DontDestroyOnLoad", "Hidden Game", "Pause Game", "Pause Game"}));

    // The new object joins Game, the scene loaded last, and from then on counts like one from the
    // scene file.
    engine.resources().instantiate("Panel");
    eng::destroy(*eng::findObject("Pause"));  // marked: gone from the list at once
    EXPECT_EQ(names(eng::allControls<eng::Button>()), (Lines{"Keep DontDestroyOnLoad", "FromResource Game"}));
}

}  // namespace
