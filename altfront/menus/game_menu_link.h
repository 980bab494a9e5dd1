// The alternate main menu's way back to the game's own main menu: plays the button sound,
// shows the loading overlay and loads "Pelorin_MainMenu" asynchronously. No advertisement.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class GameMenuLink : public eng::Component {
public:
    eng::Ref<eng::GameObject> loadingScreen;  // may be empty

    void GoToGameMenu();

    static void reflect(eng::TypeBuilder<GameMenuLink>& t);
};
