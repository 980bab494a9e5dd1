// The goal of the leg that has just begun, shown on a banner for a few seconds of play: load the
// animals, bring them to the cages, park on the final marker. The seconds count in scaled time
// and only while no panel lies over the middle of the driving view (driving_view.h), so a
// leg that begins behind the tips panel shows once play starts. A scene without a level shows
// its free-driving goal once, when it starts; an empty text shows nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/text.h"
#include "hud/guidance/level_legs.h"

namespace hud {

class LegGoalBanner : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;  // shown while a goal is up
    eng::Ref<eng::Text> label;
    float seconds = 4.0f;
    std::string loadingGoal;
    std::string cagesGoal;
    std::string parkingGoal;
    std::string freeGoal;

    void onFrame() override;

    static void reflect(eng::TypeBuilder<LegGoalBanner>& t);

private:
    void show(const std::string& text);

    std::optional<LevelLegs> legs_;
    std::optional<Leg> shownFor_;
    float left_ = 0.0f;
};

}  // namespace hud
