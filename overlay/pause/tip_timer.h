// The countdown tip: after 60 seconds of play, and then every 48, it shows its tip panel (the
// first child of its object) with a confirm button that counts 3, 2, 1 before it takes a click.
// Confirming shows the overlay canvas's pause panel with "继续游戏" (with no canvas alive,
// nothing) and hides the tip.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/routine/routine.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class TipTimer : public eng::Component {
public:
    eng::Ref<eng::GameObject> TipPanel;  // taken by the start hook
    eng::Ref<eng::Button> Confirm_btn;
    eng::Ref<eng::Text> Confirm_Text;    // taken by the start hook

    void onStart() override;

    // Shows the tip and schedules the next one.
    void ShowTip();
    eng::Routine Countdown();
    // Handler of the confirm button.
    void Confirm();

    static void reflect(eng::TypeBuilder<TipTimer>& t);
};
