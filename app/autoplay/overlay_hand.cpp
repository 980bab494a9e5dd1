#include "app/autoplay/overlay_hand.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "overlay/canvas/tavi_canvas_controller.h"
#include "overlay/pause/tavi_pause_panel_manager.h"
#include "overlay/pause/tip_timer.h"

namespace app {

namespace {

bool shown(const eng::Ref<eng::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

eng::Button* buttonOf(const eng::Ref<eng::GameObject>& panel) { return panel->getComponentInChildren<eng::Button>(true); }

// What the player reads on the button.
std::string labelOf(const eng::Button& button) {
    const eng::Text* label = button.gameObject().getComponentInChildren<eng::Text>(true);
    return label ? label->text() : button.name();
}

}  // namespace

// visit(button, waits): the button of a shown panel, and whether waiting makes it take a press.
template <class Visit>
void OverlayHand::forEachShown(Visit&& visit) const {
    if (Tavi_CanvasController* canvas = Tavi_CanvasController::live(); canvas && shown(canvas->PausePanel))
        visit(*buttonOf(canvas->PausePanel), true);
    if (Tavi_PausePanelManager* manager = Tavi_PausePanelManager::live()) {
        if (shown(manager->TipPanel)) visit(*buttonOf(manager->TipPanel), true);
        if (shown(manager->PausePanel)) visit(*buttonOf(manager->PausePanel), true);
    }
    std::vector<TipTimer*> timers;
    engine_.world().forEachLiveComponent([&timers](eng::Component& c) {
        if (auto* timer = dynamic_cast<TipTimer*>(&c)) timers.push_back(timer);
    });
    // Its count runs on play time, so while the game is frozen it waits for nothing.
    const bool counting = engine_.time().timeScale() > 0.0f;
    for (TipTimer* timer : timers)
        if (shown(timer->TipPanel) && timer->Confirm_btn) visit(*timer->Confirm_btn, counting);
}

bool OverlayHand::pressReady() {
    std::vector<eng::Ref<eng::Button>> ready;
    forEachShown([&ready](eng::Button& button, bool) {
        if (button.refusal().empty()) ready.emplace_back(&button);
    });
    bool pressed = false;
    // One press may hide or show other panels: each button is checked again before its press.
    for (const eng::Ref<eng::Button>& button : ready) {
        if (!button || !button->refusal().empty()) continue;
        const std::string label = labelOf(*button);
        if (!engine_.service<eng::UiSystem>().click(*button).empty()) continue;
        engine_.console().emit("autoplay", fmt::format("pressed \"{}\" on the overlay", label));
        pressed = true;
    }
    return pressed;
}

bool OverlayHand::inTheWay() const {
    bool waiting = false;
    forEachShown([&waiting](eng::Button&, bool waits) { waiting |= waits; });
    return waiting;
}

}  // namespace app
