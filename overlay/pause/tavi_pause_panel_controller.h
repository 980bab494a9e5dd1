// The pause panel "Tavi_PausePanel" of the tip manager: while it is shown the game is frozen
// (time scale 0), and its button takes clicks only after 2 seconds of real time, so that a
// player does not tap the advertisement pause away by accident.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/routine/routine.h"

class Tavi_PausePanelController : public eng::Component {
public:
    float PauseTimeScale = 1.0f;  // time scale in force when the panel was shown
    static constexpr std::string_view PanelName = "Tavi_PausePanel";

    void onEnable() override;
    void onDisable() override;
    void onEditorAttach() override;

    // Switches the panel's button on after `time` seconds of real time; ends, leaving the
    // button off, when the panel is hidden before.
    eng::Routine ButtonCanClick(float time);

    static void reflect(eng::TypeBuilder<Tavi_PausePanelController>& t);
};
