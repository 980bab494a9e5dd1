/*
 * Explains why a control refuses the pointer: the first obstacle found is reported, from
 * destruction through inactivity to the control's own switches, and an empty string means it
 * accepts.
 */
#include "engine/ui/selectable.h"

namespace eng {

std::string Selectable::refusal() const {
    if (isDestroying() || gameObject().isDestroying()) return "\"" + name() + "\" is being destroyed";
    if (!gameObject().activeInHierarchy()) return "\"" + name() + "\" is inactive";
    if (!enabled()) return "its " + type().name + " is disabled";
    if (!interactable_) return "its " + type().name + " is not interactable";
    return {};
}

}  // namespace eng
