/*
 * Describes Toggle's fields and operation for reflection, and carries out its change of state.
 */
#include "engine/ui/toggle.h"

namespace eng {

ENG_REGISTER(Toggle);

void Toggle::reflect(TypeBuilder<Toggle>& t) {
    reflectSelectable(t);
    t.field("isOn", &Toggle::isOn_)
        .field("checkmark", &Toggle::checkmark_)
        .field("onValueChanged", &Toggle::onValueChanged_)
        .op("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // Stored first, so a listener that calls isOn gets the new state.
    isOn_ = on;
    onValueChanged_.invoke(*this, on);
}

}  // namespace eng
