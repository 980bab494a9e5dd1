/*
 * Polls the current leg every frame and, when it changes, sets the label and restarts the
 * countdown in left_. The panel is up only while time remains and the driving view is clear, so a
 * covered view pauses the countdown.
 */
#include "hud/guidance/leg_goal.h"

#include "engine/core/engine.h"
#include "hud/guidance/driving_view.h"

namespace hud {

ENG_REGISTER(LegGoalBanner);

void LegGoalBanner::reflect(eng::TypeBuilder<LegGoalBanner>& t) {
    t.field("panel", &LegGoalBanner::panel)
        .field("label", &LegGoalBanner::label)
        .field("seconds", &LegGoalBanner::seconds)
        .field("loadingGoal", &LegGoalBanner::loadingGoal)
        .field("cagesGoal", &LegGoalBanner::cagesGoal)
        .field("parkingGoal", &LegGoalBanner::parkingGoal)
        .field("freeGoal", &LegGoalBanner::freeGoal);
}

void LegGoalBanner::show(const std::string& text) {
    left_ = text.empty() ? 0.0f : seconds;
    if (label) label->setText(text);
}

void LegGoalBanner::onFrame() {
    if (!legs_) legs_ = LevelLegs::find(eng::World::current());
    const Leg leg = legs_->leg();
    // An empty shownFor_ makes the first frame count as a change, even for Leg::None.
    if (!shownFor_ || *shownFor_ != leg) {
        const bool first = !shownFor_;
        shownFor_ = leg;
        switch (leg) {
            case Leg::Loading: show(loadingGoal); break;
            case Leg::Cages: show(cagesGoal); break;
            case Leg::Parking: show(parkingGoal); break;
            // The free-driving goal appears only if None is the first leg seen; a later change to
            // None clears the banner.
            case Leg::None: show(first ? freeGoal : std::string()); break;
            case Leg::Done: show(std::string()); break;
        }
    }
    const bool shows = drivingViewShows();
    if (shows && left_ > 0.0f) left_ -= eng::time().deltaTime();
    const bool up = shows && left_ > 0.0f;
    if (panel && panel->activeSelf() != up) panel->setActive(up);
}

}  // namespace hud
