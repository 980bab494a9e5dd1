// The forest level screen: lock overlays over the levels above the stored unlocked count, an
// unlock-all button hidden once ten levels are unlocked, and a level click that records the
// level and, after two seconds of real time, loads the truck carousel.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"

// The lower-case class name is the name scenes use for this screen.
class levelSelectionScript : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> forestLevels;  // lock overlay per forest level
    std::vector<eng::Ref<eng::Button>> slides;            // the forest level buttons
    eng::Ref<eng::GameObject> forestLevel;                // the forest level panel
    eng::Ref<eng::GameObject> Loading;
    eng::Ref<eng::GameObject> unlockAllLevels;
    eng::Ref<eng::GameObject> playButton;                 // carries the play button's Button
    std::int32_t totalUnlockedLevel = 0;

    void onStart() override;
    void InactiveAllButtons();
    void checkUnlockLevels();

    // Shows the forest panel; forestLevelClicked (lower case) is the level click.
    void ForestLevelClicked();
    void BackToModeSelection();
    void forestLevelClicked(int index);
    void playuttonlicked();
    void Home();
    void UnlockAll();

    static void reflect(eng::TypeBuilder<levelSelectionScript>& t);

private:
    eng::Routine play();
};
