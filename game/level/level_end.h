// The level's countdown and its parking finish, on the parking marker: the time counts down every
// frame and shows as minutes and seconds; a "Player" collider staying on the marker fills the
// parking image, and a full image completes the level.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng {
class Collider;
}

class Pelorin_LevelEndFinalPosition : public eng::Component {
public:
    eng::Ref<eng::Text> timerText;
    std::array<float, 10> timeLeft{};  // seconds left per level index; filled at start
    eng::Ref<eng::GameObject> levelCompletePanel;
    eng::Ref<eng::GameObject> levelFailPanel;
    eng::Ref<eng::Image> parkingImage;  // its fill amount is the parking progress
    std::int32_t levelNo = 0;

    void onStart() override;
    void onFrame() override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void TimeLeft();
    void TimeInMinutes(float time);
    void InitializePanels();
    void LevelComplete();
    void LevelFailed();

    static void reflect(eng::TypeBuilder<Pelorin_LevelEndFinalPosition>& t);

private:
    bool failureRun_ = false;  // the failure steps run on the first frame below zero only
    // The truck's several "Player" colliders each stay in the marker in one physics step: the
    // completion runs for the first that finds the image full, not once per collider (which
    // would play the jingle again and, for a level started past the locks, unlock two levels).
    bool completed_ = false;
};

// A countdown holder without behaviour.
class Pelorin_TimeCounter : public eng::Component {
public:
    float timeLeft = 600.0f;
    eng::Ref<eng::Text> timerText;

    static void reflect(eng::TypeBuilder<Pelorin_TimeCounter>& t);
};
