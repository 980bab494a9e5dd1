// The alternate front end's in-level menus for a driving scene: a pause panel that freezes
// play, a tips panel closed to resume it, and buttons that go home, restart or go on to level
// selection, the last two of the game's own front end. No sounds, no audio pause, no ads.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class GUIManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> tipsPanel;  // shown or hidden at start as the scene has it
    eng::Ref<eng::GameObject> pausePanel;
    eng::Ref<eng::GameObject> loadingScreen;

    void onStart() override { InitializePanels(); }
    void InitializePanels();

    void ShowPausePanel();
    void HidePausePanel();
    void HideTipsPanel();
    void GotoHomeMenu();
    void RestartLevel();
    void GoToNextLevel();

    static void reflect(eng::TypeBuilder<GUIManager>& t);
};
