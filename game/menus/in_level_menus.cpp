/*
 * Holds and releases a level around its panels, and leaves it for another scene. The start hook
 * opens the tips panel with the time scale at 0 and the audio paused; closing it sets both
 * switches back, and the pause panel uses the same pair. Both are engine-wide state, so a handler
 * that stops or resumes play has to set the two together.
 */
#include "game/menus/in_level_menus.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "game/menus/menu_ads.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"

ENG_REGISTER(Pelorin_GUIManager);

namespace {
using Sound = SoundManager::NameOfSounds;
}

// The handlers use the three panels without a null check and rely on the needs declared here.
void Pelorin_GUIManager::reflect(eng::TypeBuilder<Pelorin_GUIManager>& t) {
    t.field("tipsPanel", &Pelorin_GUIManager::tipsPanel)
        .needs(eng::need())
        .field("pausePanel", &Pelorin_GUIManager::pausePanel)
        .needs(eng::need())
        .field("loadingScreen", &Pelorin_GUIManager::loadingScreen)
        .needs(eng::need())
        .op("InitializePanels", &Pelorin_GUIManager::InitializePanels)
        .op("HideTipsPanel", &Pelorin_GUIManager::HideTipsPanel)
        .op("ShowPausePanel", &Pelorin_GUIManager::ShowPausePanel)
        .op("HidePausePanel", &Pelorin_GUIManager::HidePausePanel)
        .op("RestartLevel", &Pelorin_GUIManager::RestartLevel)
        .op("GoToNextLevel", &Pelorin_GUIManager::GoToNextLevel)
        .op("GotoHomeMenu", &Pelorin_GUIManager::GotoHomeMenu);
}

void Pelorin_GUIManager::onStart() { InitializePanels(); }

// Also registered as an operation: calling it again puts a running level back to its held start,
// whichever panel was open.
void Pelorin_GUIManager::InitializePanels() {
    eng::audio().setPaused(true);
    tipsPanel->setActive(true);
    eng::time().setTimeScale(0.0f);
    pausePanel->setActive(false);
}

void Pelorin_GUIManager::HideTipsPanel() {
    SoundManager::PlaySound(Sound::Button);
    eng::time().setTimeScale(1.0f);
    eng::audio().setPaused(false);
    tipsPanel->setActive(false);
}

void Pelorin_GUIManager::ShowPausePanel() {
    game::showOnPlayAd();
    SoundManager::PlaySound(Sound::Button);
    eng::time().setTimeScale(0.0f);
    eng::audio().setPaused(true);
    SoundManager::PlaySound(Sound::MainMenu);
    pausePanel->setActive(true);
    game::showInterstitial();
}

void Pelorin_GUIManager::HidePausePanel() {
    // Sets 1 outright, not the scale from before the pause: a level running at 0.5 would resume at
    // 1.
    eng::time().setTimeScale(1.0f);
    eng::audio().setPaused(false);
    SoundManager::PlaySound(Sound::Button);
    pausePanel->setActive(false);
}

void Pelorin_GUIManager::RestartLevel() {
    game::showOnPlayAd();
    SoundManager::PlaySound(Sound::Button);
    loadingScreen->setActive(true);
    // The same level again: the reload reads the unchanged "CurrentLevelNumber".
    eng::scenes().loadScene(eng::scenes().activeScene().name);
    game::showInterstitial();
}

// Opens level selection rather than a level, and leaves the stored level number as it is.
void Pelorin_GUIManager::GoToNextLevel() { leaveTo(game::scenes::LevelSelection); }

void Pelorin_GUIManager::GotoHomeMenu() { leaveTo(game::scenes::MainMenu); }

void Pelorin_GUIManager::leaveTo(std::string_view scene) {
    game::showOnPlayAd();
    SoundManager::PlaySound(Sound::Button);
    loadingScreen->setActive(true);
    // The load is asynchronous, so the loading screen goes up first to cover the old scene
    // meanwhile.
    eng::scenes().loadSceneAsync(scene);
    game::showInterstitial();
}
