/*
 * Keeps a reminder going for as long as the component's timers run. The start hook finds the panel
 * and label and schedules the first ShowTip; each ShowTip then starts a Countdown and schedules
 * its successor, whether or not the player has confirmed. Confirm hands over to the pause panel
 * through the canvas event.
 */
#include "overlay/pause/tip_timer.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "overlay/canvas/tavi_canvas_controller.h"

ENG_REGISTER(TipTimer);

namespace {
constexpr double kFirstTip = 60.0;  // s of play
constexpr double kTipEvery = 48.0;  // s of play
constexpr int kCount = 3;           // steps of 1 s of play
}  // namespace

void TipTimer::reflect(eng::TypeBuilder<TipTimer>& t) {
    t.field("TipPanel", &TipTimer::TipPanel)
        .field("Confirm_btn", &TipTimer::Confirm_btn)
        .needs(eng::need().below<eng::Text>())
        .field("Confirm_Text", &TipTimer::Confirm_Text)
        .op("ShowTip", &TipTimer::ShowTip)
        .op("Confirm", &TipTimer::Confirm)
        // Its first child is the tip panel.
        .ownNeeds(eng::need().firstChild());
}

void TipTimer::onStart() {
    TipPanel = &transform().child(0)->gameObject();
    Confirm_Text = Confirm_btn->gameObject().getComponentInChildren<eng::Text>(true);
    TipPanel->setActive(false);
    Confirm_btn->onClick().add(*this, [this] { Confirm(); });
    invoke("ShowTip", kFirstTip);
}

void TipTimer::ShowTip() {
    TipPanel->setActive(true);
    // Disabled before the count starts, so the tip stays up until Countdown() enables the button
    // again.
    Confirm_btn->setEnabled(false);
    startRoutine(Countdown());
    // Scheduled tips come at 60, 108, 156 s of play. The count takes 3 s of the 48, so scheduled
    // counts do not overlap.
    invoke("ShowTip", kTipEvery);
}

eng::Routine TipTimer::Countdown() {
    // The label reads 3 at once, 2 after 1 s, 1 after 2 s, and the button opens after 3 s.
    for (int i = kCount; i >= 1; --i) {
        Confirm_Text->setText(std::to_string(i));
        co_await eng::waitSeconds(1.0);
    }
    Confirm_Text->setText("确认");
    Confirm_btn->setEnabled(true);
}

void TipTimer::Confirm() {
    Tavi_CanvasController::ShowPausePanel->raise("继续游戏");
    TipPanel->setActive(false);
}
