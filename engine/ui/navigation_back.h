// Marks the control that a screen's "back" request presses (Escape, the phone's back key, a
// pad's B): the pause button of a driving view, a panel's way back, a menu's Home or Back.
// When several marked controls can take the pointer, the one drawn on top wins.
//
// inPlay marks the pause button of a driving view: while it can take the pointer (no panel
// lies over it) the direction keys drive the truck and move no menu focus.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class NavigationBack : public Component {
public:
    bool inPlay = false;

    static void reflect(TypeBuilder<NavigationBack>& t) { t.field("inPlay", &NavigationBack::inPlay); }
};

}  // namespace eng
