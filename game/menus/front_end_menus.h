// The game's front end: the main menu and the level-selection screen with its lock pictures,
// its level buttons and the rewarded video that unlocks one more level.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/button.h"

class Pelorin_MainMenuManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> mainMenuPanel;  // not read
    eng::Ref<eng::GameObject> loadingScreen;

    void onStart() override;
    void LevelSelection();
    void MoreApps();
    void RateUs();

    static void reflect(eng::TypeBuilder<Pelorin_MainMenuManager>& t);
};

class Pelorin_LevelSelectionManager : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> lockImages;  // per level: the lock over its button
    std::vector<eng::Ref<eng::Button>> levelSlidesButtons;
    eng::Ref<eng::GameObject> loadingScreen;
    std::int32_t totalUnlockedLevel = 0;

    void onStart() override;
    void LevelClicked(int index);
    void Home();
    void ADUnlockLevel();

    static void reflect(eng::TypeBuilder<Pelorin_LevelSelectionManager>& t);

private:
    void InactiveAllButtons();
    void CheckUnlockedLevels();
    // The rewarded-unlock action, run by the ad bridge when the reward arrives. It counts from
    // the last chosen level; the screen that asked for it refreshes its locks if it is still up.
    static void rewardedUnlock();
    static inline eng::Static<eng::Ref<Pelorin_LevelSelectionManager>> rewardScreen_{};
};
