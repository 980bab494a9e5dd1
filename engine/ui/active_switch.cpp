/*
 * Offers one operation, SetActive, to bindings and passes it to the component's own game object.
 */
#include "engine/ui/active_switch.h"

#include "engine/core/game_object.h"

namespace eng {

ENG_REGISTER(ActiveSwitch);

void ActiveSwitch::SetActive(bool active) { gameObject().setActive(active); }

void ActiveSwitch::reflect(TypeBuilder<ActiveSwitch>& t) { t.op("SetActive", &ActiveSwitch::SetActive); }

}  // namespace eng
