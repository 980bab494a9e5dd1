// The pause panel's button delay belongs to one showing: a panel hidden before its button came
// on and shown again takes the press 2 real seconds after the second showing, not the first.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "overlay/pause/tavi_pause_panel_manager.h"
#include "overlay/pause/tips_scene.h"

namespace {

TEST(PausePanelController, ADelayEndsWithItsShowing) {
    const support::TipsScene scene;
    eng::Engine& engine = *scene.engine;
    Tavi_PausePanelManager* manager = scene.manager;
    ASSERT_NE(manager, nullptr);
    eng::GameObject& panel = *manager->PausePanel;
    const eng::Button& button = *panel.getComponentInChildren<eng::Button>(true);

    manager->ShowTip("看广告");
    manager->TipConfirm();
    EXPECT_FALSE(button.enabled());
    engine.frame(1.0);
    panel.setActive(false);
    panel.setActive(true);
    // Real seconds after the first showing / after the second, and whether the button is on.
    const struct {
        double step;
        bool on;
    } steps[] = {{1.5, false}, {0.4, false}, {0.2, true}};
    for (const auto& s : steps) {
        engine.frame(s.step);
        EXPECT_EQ(button.enabled(), s.on) << "after " << s.step;
    }
}

}  // namespace
