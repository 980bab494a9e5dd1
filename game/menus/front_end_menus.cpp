/*
 * Drives the two screens before play: the main menu leads to level selection, and a level click
 * stores the choice and loads the gameplay scene. Scenes hand over through the preferences, which
 * hold the chosen level and the unlocked count, so a choice must be stored before its scene
 * starts. The rewarded unlock runs apart from this flow, as a static callback that updates the
 * preferences first and then refreshes the lock pictures if the screen that asked is still there.
 */
#include "game/menus/front_end_menus.h"

#include "ads/tavi_ad_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "game/menus/menu_ads.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"
#include "platform/device/device.h"

ENG_REGISTER(Pelorin_MainMenuManager);
ENG_REGISTER(Pelorin_LevelSelectionManager);

namespace {
using Sound = SoundManager::NameOfSounds;
}

// ---- Pelorin_MainMenuManager --------------------------------------------------------------

void Pelorin_MainMenuManager::reflect(eng::TypeBuilder<Pelorin_MainMenuManager>& t) {
    t.field("mainMenuPanel", &Pelorin_MainMenuManager::mainMenuPanel)
        .field("loadingScreen", &Pelorin_MainMenuManager::loadingScreen)
        .needs(eng::need())
        .op("LevelSelection", &Pelorin_MainMenuManager::LevelSelection)
        .op("MoreApps", &Pelorin_MainMenuManager::MoreApps)
        .op("RateUs", &Pelorin_MainMenuManager::RateUs);
}

void Pelorin_MainMenuManager::onStart() {
    // A finished level leaves the time scale at 0 and, when completed, the audio paused. Both are
    // global, so they are put back here before the menu sound is requested.
    eng::time().setTimeScale(1.0f);
    eng::audio().setPaused(false);
    SoundManager::PlaySound(Sound::MainMenu);
}

void Pelorin_MainMenuManager::LevelSelection() {
    game::showOnPlayAd();
    SoundManager::PlaySound(Sound::Button);
    // Shown before the asynchronous load is requested, so the screen covers the menu while the
    // next scene loads.
    loadingScreen->setActive(true);
    eng::scenes().loadSceneAsync(game::scenes::LevelSelection);
    game::showInterstitial();
}

// No store address is built here: both links ask the device for the empty address.
void Pelorin_MainMenuManager::MoreApps() {
    SoundManager::PlaySound(Sound::Button);
    platform::device().openUrl("");
}

void Pelorin_MainMenuManager::RateUs() {
    SoundManager::PlaySound(Sound::Button);
    platform::device().openUrl("");
}

// ---- Pelorin_LevelSelectionManager --------------------------------------------------------

void Pelorin_LevelSelectionManager::reflect(eng::TypeBuilder<Pelorin_LevelSelectionManager>& t) {
    t.field("lockImages", &Pelorin_LevelSelectionManager::lockImages)
        .needs(eng::need().entries(game::kLevelCount, "one per level"))
        .field("levelSlidesButtons", &Pelorin_LevelSelectionManager::levelSlidesButtons)
        .field("loadingScreen", &Pelorin_LevelSelectionManager::loadingScreen)
        .needs(eng::need())
        .op("LevelClicked", &Pelorin_LevelSelectionManager::LevelClicked)
        .op("Home", &Pelorin_LevelSelectionManager::Home)
        .op("ADUnlockLevel", &Pelorin_LevelSelectionManager::ADUnlockLevel);
}

void Pelorin_LevelSelectionManager::onStart() {
    // The global audio pause is left as the previous screen left it.
    eng::time().setTimeScale(1.0f);
    SoundManager::PlaySound(Sound::MainMenu);
    loadingScreen->setActive(false);
    // The order matters: this puts every lock on, then the check takes off those of unlocked
    // levels. Swapped, all levels would look locked.
    InactiveAllButtons();
    CheckUnlockedLevels();
}

// Despite its name it touches no button; it switches the lock pictures on.
void Pelorin_LevelSelectionManager::InactiveAllButtons() {
    for (auto& lock : lockImages) lock->setActive(true);
}

void Pelorin_LevelSelectionManager::CheckUnlockedLevels() {
    // Read afresh on each call, because rewardedUnlock changes the stored count while the screen
    // is up. A count of 3 clears locks 0, 1 and 2; a count of 0 clears none, and one beyond the
    // list stops at its end.
    totalUnlockedLevel = eng::prefs().getInt(game::keys::TotalLevelUnlocked, game::defaults::TotalLevelUnlocked);
    eng::log("total unlocked level = " + std::to_string(totalUnlockedLevel));
    // Only switches locks off: those at or above the count stay as they were.
    for (std::int32_t i = 0; i < totalUnlockedLevel && static_cast<std::size_t>(i) < lockImages.size(); ++i)
        lockImages[static_cast<std::size_t>(i)]->setActive(false);
}

void Pelorin_LevelSelectionManager::LevelClicked(int index) {
    // index counts from 1 while the stored level counts from 0: button 3 stores 2. The gameplay
    // components read this value when their scene starts, so it is written before the load is
    // requested.
    game::showOnPlayAd();
    // The lock is a picture: a level whose button can be pressed is started.
    eng::prefs().setInt(game::keys::CurrentLevelNumber, index - 1);
    loadingScreen->setActive(true);
    SoundManager::PlaySound(Sound::Button);
    eng::scenes().loadSceneAsync(game::scenes::GamePlay);
    game::showInterstitial();
}

// Leaves the stored level as it was, and shows neither an ad nor the loading screen.
void Pelorin_LevelSelectionManager::Home() {
    SoundManager::PlaySound(Sound::Button);
    eng::scenes().loadSceneAsync(game::scenes::MainMenu);
}

// Only sets up the reward: it remembers this screen and hands the bridge the action to run. A
// later request from another screen replaces the remembered one.
void Pelorin_LevelSelectionManager::ADUnlockLevel() {
    rewardScreen_ = this;
    TaviADManager::ShowVideo = ads::Action(&Pelorin_LevelSelectionManager::rewardedUnlock);
}

// Static, so the action is not tied to a component that may be gone when the reward arrives; it
// reaches the screen only through rewardScreen_.
void Pelorin_LevelSelectionManager::rewardedUnlock() {
    eng::Prefs& prefs = eng::prefs();
    const std::int32_t current = prefs.getInt(game::keys::CurrentLevelNumber, game::defaults::CurrentLevelNumber);
    eng::log("当前解锁关卡 = " + std::to_string(current));
    const std::int32_t total = prefs.getInt(game::keys::TotalLevelUnlocked, game::defaults::TotalLevelUnlocked);
    // Works out both new values from the pair read above, before either is written. The game::
    // prefix is needed, since the plain name would find this member function instead.
    const game::RewardedUnlock after = game::rewardedUnlock(current, total);
    prefs.setInt(game::keys::CurrentLevelNumber, after.currentLevel);
    if (after.totalUnlocked != total) {
        prefs.setInt(game::keys::TotalLevelUnlocked, after.totalUnlocked);
        eng::log("done");
    }
    // A reward that arrives after the screen was left has updated the store; no screen to refresh.
    const eng::Ref<Pelorin_LevelSelectionManager> screen = rewardScreen_;
    if (screen && !screen->isDestroying()) screen->CheckUnlockedLevels();
}
