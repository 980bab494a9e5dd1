#include "engine/ui/menu_navigator.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace eng {

ENG_REGISTER(MenuNavigator);

void MenuNavigator::onFrame() {
    Engine& engine = Engine::current();
    UiSystem& ui = engine.service<UiSystem>();
    if (!ui.takeNavigationFrame(engine.time().frameCount())) return;
    // A copy: a confirmed button may load a scene or feed more input.
    const std::vector<NavIntent> intents = engine.service<Input>().navigation();
    for (NavIntent intent : intents) ui.navigate(intent);
}

}  // namespace eng
