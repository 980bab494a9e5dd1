/*
 * Draws the level locks from the stored unlocked count when the screen starts, and turns a level
 * button into a load of the driving scene. The level methods all go through playLevel, which
 * stores the choice before it asks for the load.
 */
#include "altfront/levels/level_selector.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"

ENG_REGISTER(LevelSelector);

namespace {
using Sound = SoundManager::NameOfSounds;

// Entry i handles level i + 1; reflect builds the op names from the same positions, so reordering
// entries would make a button start another level.
constexpr std::array<void (LevelSelector::*)(), game::kLevelCount> kLevelHandlers{
    &LevelSelector::Level1, &LevelSelector::Level2, &LevelSelector::Level3, &LevelSelector::Level4,
    &LevelSelector::Level5, &LevelSelector::Level6, &LevelSelector::Level7, &LevelSelector::Level8,
    &LevelSelector::Level9, &LevelSelector::Level10};
}  // namespace

void LevelSelector::reflect(eng::TypeBuilder<LevelSelector>& t) {
    t.field("loadingScreen", &LevelSelector::loadingScreen)
        .needs(eng::need())
        .field("lockImagesList", &LevelSelector::lockImagesList)
        .needs(eng::need().entries(game::kLevelCount, "one per level"))
        .op("LockLevels", &LevelSelector::LockLevels)
        .op("GotoMainMenu", &LevelSelector::GotoMainMenu);
    for (std::size_t i = 0; i < kLevelHandlers.size(); ++i) t.op("Level" + std::to_string(i + 1), kLevelHandlers[i]);
}

void LevelSelector::onStart() {
    loadingScreen->setActive(false);
    SoundManager::PlaySound(Sound::MainMenu);
    LockLevels();
}

void LevelSelector::LockLevels() {
    const std::int32_t unlocked = eng::prefs().getInt(game::keys::TotalLevelUnlocked, game::defaults::TotalLevelUnlocked);
    // The test takes the zero-based index: with 3 unlocked, entries 3 to 9 show their locks, which
    // are levels 4 to 10.
    for (std::size_t i = 0; i < lockImagesList.size(); ++i)
        lockImagesList[i]->setActive(game::isLocked(static_cast<std::int32_t>(i), unlocked));
}

void LevelSelector::playLevel(int levelNumber) {
    SoundManager::PlaySound(Sound::Button);
    // One choice is stored in two numberings: level 4 becomes 3 here and stays 4 under
    // CurrentLevel, so both must be written together.
    eng::prefs().setInt(game::keys::LevelNumber, levelNumber - 1);
    eng::prefs().setInt(game::keys::CurrentLevel, levelNumber);
    loadingScreen->setActive(true);
    eng::scenes().loadSceneAsync(game::scenes::DorvCity4);
}

void LevelSelector::GotoMainMenu() {
    loadingScreen->setActive(true);
    SoundManager::PlaySound(Sound::Button);
    eng::scenes().loadSceneAsync(game::scenes::AltMainMenu);
}
