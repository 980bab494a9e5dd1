#include "overlay/pause/tavi_pause_panel_controller.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"

ENG_REGISTER(Tavi_PausePanelController);

namespace {
constexpr float kButtonDelay = 2.0f;  // s of real time
}

void Tavi_PausePanelController::reflect(eng::TypeBuilder<Tavi_PausePanelController>& t) {
    // The panel's button, held back for a moment whenever the panel shows.
    t.field("PauseTimeScale", &Tavi_PausePanelController::PauseTimeScale)
        .ownNeeds(eng::need().below<eng::Button>());
}

void Tavi_PausePanelController::onEnable() {
    PauseTimeScale = eng::time().timeScale();
    eng::time().setTimeScale(0.0f);
    // Switched off rather than made non-interactable: it is drawn as usual, it just does not
    // take the click yet.
    gameObject().getComponentInChildren<eng::Button>(true)->setEnabled(false);
    startRoutine(ButtonCanClick(kButtonDelay));
}

void Tavi_PausePanelController::onDisable() { eng::time().setTimeScale(PauseTimeScale); }

void Tavi_PausePanelController::onEditorAttach() {
    if (name() != PanelName) gameObject().setName(std::string(PanelName));
}

eng::Routine Tavi_PausePanelController::ButtonCanClick(float time) {
    co_await eng::waitRealSeconds(time);
    gameObject().getComponentInChildren<eng::Button>(true)->setEnabled(true);
}
