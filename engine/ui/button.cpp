/*
 * Exposes the click listeners to scene data under the key onClick, beside the fields shared by
 * controls.
 */
#include "engine/ui/button.h"

namespace eng {

ENG_REGISTER(Button);

void Button::reflect(TypeBuilder<Button>& t) {
    reflectSelectable(t);
    t.field("onClick", &Button::onClick_);
}

}  // namespace eng
