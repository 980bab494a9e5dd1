/*
 * Maps the outline's colour and distance to the scene keys effectColor and effectDistance.
 */
#include "engine/ui/outline.h"

namespace eng {

ENG_REGISTER(Outline);

void Outline::reflect(TypeBuilder<Outline>& t) {
    t.field("effectColor", &Outline::color_).field("effectDistance", &Outline::distance_);
}

}  // namespace eng
