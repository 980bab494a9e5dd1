/*
 * Runs the forest level screen from its start to the load of the truck carousel. At the start
 * every lock goes up, and then those below the stored unlocked count come off again. A level click
 * stores its number and starts a routine that shows the loading overlay, waits and loads the next
 * scene; the play button starts the same routine without storing anything. The unlocked count is
 * only read here, never changed.
 */
#include "altfront/levels/level_selection_script.h"

#include "engine/core/engine.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"

ENG_REGISTER(levelSelectionScript);

namespace {
using Sound = SoundManager::NameOfSounds;

// Unlocking this many forest levels hides the unlock-all button, whatever the panel holds.
constexpr std::int32_t kAllForestLevels = 10;
// How long the loading overlay stays before the carousel loads, real seconds.
constexpr double kPlayDelay = 2.0;
}  // namespace

void levelSelectionScript::reflect(eng::TypeBuilder<levelSelectionScript>& t) {
    t.field("forestLevels", &levelSelectionScript::forestLevels)
        .needs(eng::need())
        .field("slides", &levelSelectionScript::slides)
        .needs(eng::need())
        .field("forestLevel", &levelSelectionScript::forestLevel)
        .needs(eng::need())
        .field("Loading", &levelSelectionScript::Loading)
        .needs(eng::need())
        .field("unlockAllLevels", &levelSelectionScript::unlockAllLevels)
        .needs(eng::need())
        .field("playButton", &levelSelectionScript::playButton)
        .needs(eng::need().has<eng::Button>())
        .op("InactiveAllButtons", &levelSelectionScript::InactiveAllButtons)
        .op("checkUnlockLevels", &levelSelectionScript::checkUnlockLevels)
        .op("ForestLevelClicked", &levelSelectionScript::ForestLevelClicked)
        .op("BackToModeSelection", &levelSelectionScript::BackToModeSelection)
        .op("forestLevelClicked", &levelSelectionScript::forestLevelClicked)
        .op("playuttonlicked", &levelSelectionScript::playuttonlicked)
        .op("Home", &levelSelectionScript::Home)
        .op("UnlockAll", &levelSelectionScript::UnlockAll);
}

void levelSelectionScript::onStart() {
    eng::time().setTimeScale(1.0f);
    // Play waits for a level to be chosen.
    playButton->getComponent<eng::Button>()->setInteractable(false);
    Loading->setActive(false);
    // The order matters: this puts every lock up and hides the panel, the next call takes locks
    // off, and the last shows the panel again. With the first two swapped, a lock would cover
    // every level.
    InactiveAllButtons();
    checkUnlockLevels();
    ForestLevelClicked();
}

void levelSelectionScript::InactiveAllButtons() {
    for (auto& lock : forestLevels) lock->setActive(true);
    forestLevel->setActive(false);
}

// With 3 unlocked and ten entries in each list, locks 0 to 2 go off and buttons 3 to 9 stop
// responding; at zero or below, every button does. It never puts a lock back or enables a button,
// so a later call with a different count does not undo an earlier one.
void levelSelectionScript::checkUnlockLevels() {
    const std::int32_t unlocked = eng::prefs().getInt(game::keys::ForestLevelUnlocked, game::defaults::ForestLevelUnlocked);
    totalUnlockedLevel = unlocked;
    if (unlocked >= 1) {
        for (std::size_t i = 0; i < forestLevels.size() && static_cast<std::int64_t>(i) < unlocked; ++i)
            forestLevels[i]->setActive(false);
        if (unlocked >= kAllForestLevels) unlockAllLevels->setActive(false);
    }
    // Buttons below the count keep what the scene gave them.
    for (std::size_t i = 0; i < slides.size(); ++i)
        if (static_cast<std::int64_t>(i) >= unlocked) slides[i]->setInteractable(false);
}

void levelSelectionScript::ForestLevelClicked() { forestLevel->setActive(true); }

void levelSelectionScript::BackToModeSelection() { forestLevel->setActive(false); }

void levelSelectionScript::forestLevelClicked(int index) {
    playButton->getComponent<eng::Button>()->setInteractable(true);
    SoundManager::PlaySound(Sound::Button);
    // Stored before the routine starts, so the choice is in place by the time the next scene
    // loads. The index is kept exactly as the button passes it.
    eng::prefs().setInt(game::keys::forestLevelNumber, index);
    startRoutine(play());
}

void levelSelectionScript::playuttonlicked() { startRoutine(play()); }

void levelSelectionScript::Home() {
    SoundManager::PlaySound(Sound::Button);
    eng::scenes().loadSceneAsync(game::scenes::AltMainMenu);
}

void levelSelectionScript::UnlockAll() { SoundManager::PlaySound(Sound::Button); }

eng::Routine levelSelectionScript::play() {
    SoundManager::PlaySound(Sound::Button);
    Loading->setActive(true);
    // The overlay is already up, so it covers the whole wait; the load is requested only once the
    // wait ends.
    co_await eng::waitRealSeconds(kPlayDelay);
    eng::scenes().loadSceneAsync(game::scenes::TruckSelection1);
}
