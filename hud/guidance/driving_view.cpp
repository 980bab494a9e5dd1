/*
 * Raycasts the UI at half the screen's width and height, (960, 540) on a 1920 by 1080 screen, and
 * reports true when nothing is hit.
 */
#include "hud/guidance/driving_view.h"

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/ui/ui_system.h"

namespace hud {

bool drivingViewShows() {
    eng::Engine& engine = eng::Engine::current();
    const eng::Screen& screen = engine.service<eng::Screen>();
    const glm::vec2 middle(static_cast<float>(screen.width) / 2.0f, static_cast<float>(screen.height) / 2.0f);
    return engine.service<eng::UiSystem>().raycast(middle) == nullptr;
}

}  // namespace hud
