// The parking marker's start, before any frame: the countdown reads the level's whole seconds,
// the progress is empty, the level-complete panel is off and the level-failed panel is left as
// the scene has it.
#include "game/level/level_end.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/progress/catalogue.h"

namespace {

TEST(LevelEnd, StartShowsTheWholeSecondsEmptiesTheProgressAndLeavesTheFailedPanelAlone) {
    for (const bool failPanelOn : {true, false}) {
        SCOPED_TRACE(failPanelOn ? "failed panel on" : "failed panel off");
        eng::Engine engine;
        eng::prefs().setInt(game::keys::CurrentLevelNumber, 7);
        eng::GameObject& hud = eng::createObject("HUD");
        auto& timer = hud.addComponent<eng::Text>();
        timer.setText("--");
        auto& parking = hud.addComponent<eng::Image>();
        parking.setFillAmount(0.5f);
        eng::GameObject& complete = eng::createObject("LevelCompletePanel");
        eng::GameObject& fail = eng::createObject("LevelFailPanel");
        fail.setActive(failPanelOn);

        auto& finish = eng::createObject("FinalMarker").addComponent<Pelorin_LevelEndFinalPosition>();
        finish.timerText = &timer;
        finish.parkingImage = &parking;
        finish.levelCompletePanel = &complete;
        finish.levelFailPanel = &fail;
        finish.onStart();

        EXPECT_EQ(finish.levelNo, 7);
        for (float left : finish.timeLeft) EXPECT_EQ(left, 300.0f);
        EXPECT_EQ(timer.text(), "300");
        EXPECT_EQ(parking.fillAmount(), 0.0f);
        EXPECT_FALSE(complete.activeSelf());
        EXPECT_EQ(fail.activeSelf(), failPanelOn);
    }
}

}  // namespace
