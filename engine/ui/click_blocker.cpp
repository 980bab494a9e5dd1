/*
 * Tells callers whether an object carries a ClickBlocker that is both active and enabled.
 */
#include "engine/ui/click_blocker.h"

#include "engine/core/game_object.h"

namespace eng {

ENG_REGISTER(ClickBlocker);

bool blocksClicks(const GameObject& object) {
    const ClickBlocker* blocker = object.getComponent<ClickBlocker>();
    return blocker && blocker->isActiveAndEnabled();
}

}  // namespace eng
