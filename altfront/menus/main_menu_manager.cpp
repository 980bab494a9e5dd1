/*
 * Clears the frozen time and paused audio a level can leave behind, then serves three buttons.
 * Each plays the click sound first; one loads the truck selector behind the overlay, while the
 * other two hand a store address to the device and request no scene.
 */
#include "altfront/menus/main_menu_manager.h"

#include "altfront/menus/store_links.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"
#include "platform/device/device.h"

ENG_REGISTER(MainMenuManager);

namespace {
using Sound = SoundManager::NameOfSounds;
}

void MainMenuManager::reflect(eng::TypeBuilder<MainMenuManager>& t) {
    t.field("loadingScreen", &MainMenuManager::loadingScreen)
        .needs(eng::need())
        .op("TruckSelection", &MainMenuManager::TruckSelection)
        .op("More", &MainMenuManager::More)
        .op("RateUs", &MainMenuManager::RateUs);
}

void MainMenuManager::onStart() {
    // A level left from its pause panel hands over a frozen, silenced game.
    eng::time().setTimeScale(1.0f);
    // Lifted before the menu sound is requested, so that sound does not start into paused audio.
    eng::audio().setPaused(false);
    SoundManager::PlaySound(Sound::MainMenu);
}

void MainMenuManager::TruckSelection() {
    SoundManager::PlaySound(Sound::Button);
    loadingScreen->setActive(true);
    eng::scenes().loadSceneAsync(game::scenes::NewTruckSelection);
}

void MainMenuManager::More() {
    SoundManager::PlaySound(Sound::Button);
    platform::device().openUrl(altfront::store::developerPage());
}

void MainMenuManager::RateUs() {
    SoundManager::PlaySound(Sound::Button);
    // The prefix ends in "id=", so the identifier must follow it directly.
    platform::device().openUrl(altfront::store::detailsPrefix() + platform::device().packageIdentifier());
}
