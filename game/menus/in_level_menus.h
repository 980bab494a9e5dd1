// The panels of the gameplay scene: the tips panel that holds every level until it is closed,
// the pause panel, and the buttons that leave a level (restart, level selection, home).
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class Pelorin_GUIManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> tipsPanel;
    eng::Ref<eng::GameObject> pausePanel;
    eng::Ref<eng::GameObject> loadingScreen;

    void onStart() override;

    void InitializePanels();
    void HideTipsPanel();
    void ShowPausePanel();
    void HidePausePanel();
    void RestartLevel();
    void GoToNextLevel();
    void GotoHomeMenu();

    static void reflect(eng::TypeBuilder<Pelorin_GUIManager>& t);

private:
    void leaveTo(std::string_view scene);
};
