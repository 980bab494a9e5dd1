#include "altfront/driving/gui_manager.h"

#include "engine/core/engine.h"
#include "game/progress/catalogue.h"

ENG_REGISTER(GUIManager);

void GUIManager::reflect(eng::TypeBuilder<GUIManager>& t) {
    t.field("tipsPanel", &GUIManager::tipsPanel)
        .needs(eng::need())
        .field("pausePanel", &GUIManager::pausePanel)
        .needs(eng::need())
        .field("loadingScreen", &GUIManager::loadingScreen)
        .needs(eng::need())
        .op("InitializePanels", &GUIManager::InitializePanels)
        .op("ShowPausePanel", &GUIManager::ShowPausePanel)
        .op("HidePausePanel", &GUIManager::HidePausePanel)
        .op("HideTipsPanel", &GUIManager::HideTipsPanel)
        .op("GotoHomeMenu", &GUIManager::GotoHomeMenu)
        .op("RestartLevel", &GUIManager::RestartLevel)
        .op("GoToNextLevel", &GUIManager::GoToNextLevel);
}

// The tips panel stays as the scene has it and play is not frozen.
void GUIManager::InitializePanels() { pausePanel->setActive(false); }

void GUIManager::ShowPausePanel() {
    eng::time().setTimeScale(0.0f);
    pausePanel->setActive(true);
}

void GUIManager::HidePausePanel() {
    eng::time().setTimeScale(1.0f);
    pausePanel->setActive(false);
}

// Resumes play even while the pause panel is up; that panel stays.
void GUIManager::HideTipsPanel() {
    eng::time().setTimeScale(1.0f);
    tipsPanel->setActive(false);
}

// The three ways out keep the time scale: the next screen sets it when it starts.
void GUIManager::GotoHomeMenu() {
    loadingScreen->setActive(true);
    eng::scenes().loadSceneAsync(game::scenes::MainMenu);
}

void GUIManager::RestartLevel() {
    loadingScreen->setActive(true);
    eng::scenes().loadScene(eng::scenes().activeScene().name);
}

void GUIManager::GoToNextLevel() {
    loadingScreen->setActive(true);
    eng::scenes().loadSceneAsync(game::scenes::LevelSelection);
}
