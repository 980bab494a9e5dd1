/*
 * Stores the toggle's state, reports its changes, and tells whether an image is the mark of a
 * toggle that is off.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"

namespace eng {

ENG_REGISTER(Toggle);

void Toggle::reflect(TypeBuilder<Toggle>& t) {
    reflectSelectable(t);
    t.field("isOn", &Toggle::isOn_)
        .field("checkmark", &Toggle::checkmark_)
        .field("onValueChanged", &Toggle::onValueChanged_)
        .op("SetIsOn", &Toggle::SetIsOn);
}

bool checkmarkHidden(const Image& image) {
    for (const Transform* t = &image.gameObject().transform(); t; t = t->parent())
        for (const Toggle* toggle : t->gameObject().getComponents<Toggle>())
            if (toggle->checkmark() == &image) return !toggle->isOn();
    return false;
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // Stored first, so a listener that reads isOn() already finds the new state.
    isOn_ = on;
    onValueChanged_.invoke(*this, on);
}

}  // namespace eng
