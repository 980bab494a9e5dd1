// What the front end shows of controls and how keys and a gamepad reach them: hover and press
// states, slider drags, a lock that catches the pointer, a checkmark that follows its toggle,
// vector shapes as triangles, and the menu focus with its way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/click_blocker.h"
#include "engine/ui/menu_navigator.h"
#include "engine/ui/navigation_back.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vector_graphic.h"
#include "ui_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using eng::NavIntent;

eng::Button& loggingButton(const std::string& name, eng::GameObject& parent, glm::vec2 at, glm::vec2 size = {100, 60}) {
    eng::Button& b = uitest::makeButton(name, parent, at, size);
    b.onClick().add([name] { eng::log(name + " clicked"); });
    return b;
}

TEST(ControlStates, HoverFollowsTheMousePressLastsUntilTheLiftAndALockKeepsItsButton) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::Button& play = loggingButton("Play", canvas, {0, 0});     // x 590..690, y 330..390
    eng::Button& level = loggingButton("Level", canvas, {300, 0});  // x 890..990
    eng::GameObject& lock = uitest::makeElement("Lock", level.gameObject(), {0, 0}, {100, 60});
    lock.addComponent<eng::Image>();
    eng::UiSystem& ui = engine.service<eng::UiSystem>();

    EXPECT_EQ(ui.hovered(), nullptr);
    ui.hover({600, 360});
    EXPECT_EQ(ui.hovered(), &play);
    ui.hover({100, 100});
    EXPECT_EQ(ui.hovered(), nullptr);
    ui.hover({600, 360});
    ui.pointerLeave();
    EXPECT_EQ(ui.hovered(), nullptr);

    ui.pointerDown({600, 360});
    EXPECT_TRUE(ui.isPressed(play));
    ui.pointerMove({100, 100});
    EXPECT_TRUE(ui.isPressed(play));
    ui.pointerUp({100, 100});
    EXPECT_FALSE(ui.isPressed(play));

    // Without a blocker the lock picture passes the click up to its button; with one it keeps it.
    ui.tap({900, 360});
    lock.addComponent<eng::ClickBlocker>();
    ui.tap({900, 360});
    ui.hover({900, 360});
    EXPECT_EQ(ui.hovered(), nullptr);
    EXPECT_FALSE(ui.reachable(level));
    // The button itself still takes a click given to it by name.
    EXPECT_EQ(ui.click(level), "");
    EXPECT_EQ(log.texts(), (Lines{"Level clicked", "Level clicked"}));
}

TEST(ControlStates, ASliderFollowsTheDragOfThePointerThatPressedIt) {
    eng::Engine engine;
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::GameObject& o = uitest::makeElement("Volume", canvas, {0, 0}, {200, 20});  // x 540..740
    o.addComponent<eng::Image>();
    eng::Slider& slider = o.addComponent<eng::Slider>();
    slider.setMaxValue(10);
    slider.setWholeNumbers(true);
    std::vector<float> reported;
    slider.onValueChanged().add([&](float v) { reported.push_back(v); });
    eng::UiSystem& ui = engine.service<eng::UiSystem>();

    ui.pointerDown({560, 360});
    ui.pointerMove({640, 300});  // off the slider vertically: the drag goes on along its length
    ui.pointerMove({800, 360});  // past its end: the maximum
    EXPECT_EQ(slider.value(), 10);
    ui.pointerUp({800, 360});
    ui.pointerMove({560, 360});  // lifted: a move changes nothing
    EXPECT_EQ(slider.value(), 10);
    // Another pointer's move does not drag it either.
    ui.pointerDown({640, 360}, 1);
    ui.pointerMove({700, 360}, 0);
    EXPECT_EQ(slider.value(), 5);
    ui.pointerUp({640, 360}, 1);
    EXPECT_EQ(reported, (std::vector<float>{1, 5, 10, 5}));
}

TEST(ControlStates, AToggleHidesItsCheckmarkWhileOff) {
    eng::Engine engine;
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::GameObject& o = uitest::makeElement("Music", canvas, {0, 0}, {40, 40});
    o.addComponent<eng::Image>();
    eng::Toggle& toggle = o.addComponent<eng::Toggle>();
    eng::GameObject& check = uitest::makeElement("Check", o, {0, 0}, {20, 20});
    eng::Image& mark = check.addComponent<eng::Image>();
    toggle.setCheckmark(&mark);
    EXPECT_FALSE(eng::checkmarkHidden(mark));
    toggle.setIsOn(false);
    EXPECT_TRUE(eng::checkmarkHidden(mark));
    EXPECT_FALSE(eng::checkmarkHidden(*o.getComponent<eng::Image>()));
    toggle.setIsOnWithoutNotify(true);
    EXPECT_FALSE(eng::checkmarkHidden(mark));
}

TEST(ControlStates, ShapesBecomeTriangles) {
    std::vector<glm::vec2> out;
    eng::appendTriangles({eng::VectorShape::Kind::Polygon, eng::Color::white(), 1, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}}, out);
    EXPECT_EQ(out, (std::vector<glm::vec2>{{0, 0}, {4, 0}, {4, 4}, {0, 0}, {4, 4}, {0, 4}}));
    out.clear();
    // A bent line of width 2: a quad per segment and a patch at the bend.
    eng::appendTriangles({eng::VectorShape::Kind::Line, eng::Color::white(), 2, {{0, 0}, {10, 0}, {10, 10}}}, out);
    ASSERT_EQ(out.size(), 18u);
    EXPECT_EQ(out[0], glm::vec2(0, 1));
    EXPECT_EQ(out[1], glm::vec2(0, -1));
    EXPECT_EQ(out[12], glm::vec2(9, -1));
    out.clear();
    eng::appendTriangles({eng::VectorShape::Kind::Line, eng::Color::white(), 2, {{3, 3}}}, out);
    eng::appendTriangles({eng::VectorShape::Kind::Polygon, eng::Color::white(), 1, {{0, 0}, {1, 1}}}, out);
    EXPECT_TRUE(out.empty());
}

TEST(ControlStates, ARedrawnGraphicKeepsItsStorageAndDropsWhatItNoLongerDraws) {
    eng::VectorGraphic g;
    const std::vector<glm::vec2> road{{0, 0}, {5, 5}, {9, 2}};
    g.beginShapes();
    g.addLine(road, 2, eng::Color::white());
    g.addPolygon({{0, 0}, {1, 0}, {1, 1}}, eng::Color::black());
    g.endShapes();
    const glm::vec2* kept = g.shapes()[0].points.data();
    g.beginShapes();
    g.addLine({{1, 1}, {2, 2}}, 3, eng::Color::black());
    g.endShapes();
    ASSERT_EQ(g.shapes().size(), 1u);
    EXPECT_EQ(g.shapes()[0], (eng::VectorShape{eng::VectorShape::Kind::Line, eng::Color::black(), 3, {{1, 1}, {2, 2}}}));
    EXPECT_EQ(g.shapes()[0].points.data(), kept);
}

// A menu of three rows: Play at the top, Settings and Quit side by side below, Home (the way
// back) in the upper left corner; a panel that covers it all with its own Close button.
struct Menu {
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::Button& home = loggingButton("Home", canvas, {-500, 300});
    eng::Button& play = loggingButton("Play", canvas, {0, 100});
    eng::Button& settings = loggingButton("Settings", canvas, {-150, -100});
    eng::Button& quit = loggingButton("Quit", canvas, {150, -100});
    eng::GameObject& panel = [this]() -> eng::GameObject& {
        eng::GameObject& p = uitest::makeElement("Panel", canvas, {0, 0}, {1280, 720});
        p.addComponent<eng::Image>();
        p.setActive(false);
        return p;
    }();
    eng::Button& close = loggingButton("Close", panel, {0, -200});
    Menu() {
        home.gameObject().addComponent<eng::NavigationBack>();
        close.gameObject().addComponent<eng::NavigationBack>();
    }
};

TEST(MenuFocus, DirectionsMoveTheFocusConfirmPressesItBackPressesTheWayBack) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    Menu menu;
    eng::UiSystem& ui = engine.service<eng::UiSystem>();

    // The first request shows the focus on the first control in reading order that is not the
    // way back; nothing is pressed yet.
    EXPECT_TRUE(ui.navigate(NavIntent::Confirm));
    EXPECT_EQ(ui.focused(), &menu.play);
    EXPECT_TRUE(ui.navigate(NavIntent::Down));
    EXPECT_EQ(ui.focused(), &menu.settings);
    EXPECT_TRUE(ui.navigate(NavIntent::Right));
    EXPECT_EQ(ui.focused(), &menu.quit);
    EXPECT_FALSE(ui.navigate(NavIntent::Right));  // nothing further that way
    EXPECT_EQ(ui.focused(), &menu.quit);
    EXPECT_TRUE(ui.navigate(NavIntent::Up));
    EXPECT_EQ(ui.focused(), &menu.play);
    EXPECT_TRUE(ui.navigate(NavIntent::Confirm));
    EXPECT_TRUE(ui.navigate(NavIntent::Back));
    EXPECT_EQ(log.texts(), (Lines{"Play clicked", "Home clicked"}));

    // A panel over the menu keeps the focus on its own controls, and its way back wins.
    log.clear();
    menu.panel.setActive(true);
    EXPECT_EQ(ui.focused(), nullptr);
    EXPECT_TRUE(ui.navigate(NavIntent::Up));
    EXPECT_EQ(ui.focused(), &menu.close);
    EXPECT_FALSE(ui.navigate(NavIntent::Up));
    EXPECT_TRUE(ui.navigate(NavIntent::Back));
    EXPECT_EQ(log.texts(), (Lines{"Close clicked"}));

    // The pointer takes over: the focus goes.
    menu.panel.setActive(false);
    ui.navigate(NavIntent::Down);
    ASSERT_NE(ui.focused(), nullptr);
    ui.tap({10, 10});
    EXPECT_EQ(ui.focused(), nullptr);
}

TEST(MenuFocus, ControlsThatCannotTakeThePointerAreSkipped) {
    eng::Engine engine;
    Menu menu;
    eng::UiSystem& ui = engine.service<eng::UiSystem>();
    menu.play.setInteractable(false);
    eng::GameObject& lock = uitest::makeElement("Lock", menu.settings.gameObject(), {0, 0}, {100, 60});
    lock.addComponent<eng::Image>();
    lock.addComponent<eng::ClickBlocker>();
    ui.navigate(NavIntent::Down);
    EXPECT_EQ(ui.focused(), &menu.quit);
    EXPECT_TRUE(ui.navigate(NavIntent::Left));  // past Settings, under its lock
    EXPECT_EQ(ui.focused(), &menu.home);
    menu.home.gameObject().setActive(false);
    EXPECT_EQ(ui.focused(), nullptr);
}

TEST(MenuFocus, ASliderStepsWithLeftAndRightAndATogglePressFlipsIt) {
    eng::Engine engine;
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::GameObject& s = uitest::makeElement("Volume", canvas, {0, 100}, {200, 20});
    s.addComponent<eng::Image>();
    eng::Slider& slider = s.addComponent<eng::Slider>();
    slider.setMaxValue(10);
    slider.setWholeNumbers(true);
    slider.setValue(6);
    eng::GameObject& t = uitest::makeElement("Music", canvas, {0, -100}, {40, 40});
    t.addComponent<eng::Image>();
    eng::Toggle& toggle = t.addComponent<eng::Toggle>();
    eng::UiSystem& ui = engine.service<eng::UiSystem>();
    ui.navigate(NavIntent::Down);
    ASSERT_EQ(ui.focused(), &slider);
    ui.navigate(NavIntent::Right);
    ui.navigate(NavIntent::Right);
    ui.navigate(NavIntent::Left);
    EXPECT_EQ(slider.value(), 7);
    ui.navigate(NavIntent::Down);
    EXPECT_EQ(ui.focused(), &toggle);
    ui.navigate(NavIntent::Confirm);
    EXPECT_FALSE(toggle.isOn());
}

TEST(MenuFocus, ADrivingViewKeepsTheArrowsForTheTruckAndBackPausesIt) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::Button& pause = loggingButton("Pause", canvas, {590, 310}, {90, 90});
    pause.gameObject().addComponent<eng::NavigationBack>().inPlay = true;
    eng::GameObject& panel = uitest::makeElement("PausePanel", canvas, {0, 0}, {1280, 720});
    panel.addComponent<eng::Image>();
    panel.setActive(false);
    eng::Button& resume = loggingButton("Resume", panel, {0, 0});
    resume.gameObject().addComponent<eng::NavigationBack>();
    pause.onClick().add([&] { panel.setActive(true); });
    resume.onClick().add([&] { panel.setActive(false); });
    eng::UiSystem& ui = engine.service<eng::UiSystem>();

    EXPECT_TRUE(ui.drivingView());
    for (NavIntent intent : {NavIntent::Up, NavIntent::Down, NavIntent::Left, NavIntent::Right, NavIntent::Confirm})
        EXPECT_FALSE(ui.navigate(intent));
    EXPECT_EQ(ui.focused(), nullptr);
    EXPECT_TRUE(ui.navigate(NavIntent::Back));  // pauses
    EXPECT_FALSE(ui.drivingView());
    EXPECT_TRUE(ui.navigate(NavIntent::Down));
    EXPECT_EQ(ui.focused(), &resume);
    EXPECT_TRUE(ui.navigate(NavIntent::Back));  // resumes
    EXPECT_EQ(log.texts(), (Lines{"Pause clicked", "Resume clicked"}));
}

TEST(MenuFocus, TheNavigatorHandsOnTheFramesRequestsOnceWhateverTheNumberOfNavigators) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    Menu menu;
    eng::createObject("Navigator").addComponent<eng::MenuNavigator>();
    eng::createObject("Another").addComponent<eng::MenuNavigator>();
    eng::Input& input = engine.service<eng::Input>();
    input.navigate(NavIntent::Down);
    input.navigate(NavIntent::Confirm);
    EXPECT_EQ(engine.service<eng::UiSystem>().focused(), nullptr);  // requests wait for the frame
    engine.frame(1.0 / 60);
    EXPECT_EQ(log.texts(), (Lines{"Play clicked"}));
    engine.frame(1.0 / 60);
    EXPECT_EQ(log.texts(), (Lines{"Play clicked"}));
}

}  // namespace
