/*
 * Answers one button press with a sound, a load and, where the scene provides one, an overlay.
 */
#include "altfront/menus/game_menu_link.h"

#include "engine/core/engine.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"

ENG_REGISTER(GameMenuLink);

void GameMenuLink::reflect(eng::TypeBuilder<GameMenuLink>& t) {
    // The overlay is registered without a need, hence the test before its use.
    t.field("loadingScreen", &GameMenuLink::loadingScreen).op("GoToGameMenu", &GameMenuLink::GoToGameMenu);
}

void GameMenuLink::GoToGameMenu() {
    SoundManager::PlaySound(SoundManager::NameOfSounds::Button);
    if (loadingScreen) loadingScreen->setActive(true);
    eng::scenes().loadSceneAsync(game::scenes::MainMenu);
}
