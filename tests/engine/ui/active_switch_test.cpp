// A button bound to a panel's switch hides or shows that panel, with the panel's own hooks run,
// and leaves everything around it as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/probe/probes.h"
#include "engine/ui/active_switch.h"
#include "engine/ui/binding.h"
#include "ui_fixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ActiveSwitch, BoundButtonsHideAndShowTheirPanelOnly) {
    eng::Engine engine;
    eng::ConsoleCapture log{engine.console()};
    eng::GameObject& canvas = uitest::makeCanvas("Canvas");
    eng::GameObject& home = uitest::makeElement("Home", canvas, {0, 0}, {100, 100});
    eng::GameObject& panel = uitest::makeElement("Panel", canvas, {0, 0}, {100, 100});
    panel.addComponent<eng::HookProbe>();
    panel.addComponent<eng::ActiveSwitch>();
    eng::Button& hide = uitest::makeButton("Hide", panel, {0, 0}, {10, 10});
    eng::Button& show = uitest::makeButton("Show", canvas, {50, 50}, {10, 10});
    auto switchTo = [&panel](bool active) {
        return eng::makeBinding(panel, "ActiveSwitch", "SetActive", active, false, eng::ArgKind::None);
    };
    hide.onClick().addBinding(switchTo(false));
    show.onClick().addBinding(switchTo(true));
    log.clear();

    hide.onPointerClick();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(home.activeSelf());
    show.onPointerClick();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(log.texts(), (Lines{"Panel disable", "Panel enable"}));
}

}  // namespace
