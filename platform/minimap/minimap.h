// The minimap stand-in: a map view that follows one object, the player. Level set-up tells it
// which object that is; a front end draws the map around it.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace platform {

class Minimap : public eng::Component {
public:
    // The object the map centres on and marks as the player; may be empty.
    eng::Ref<eng::GameObject> player;

    static void reflect(eng::TypeBuilder<Minimap>& t) { t.field("player", &Minimap::player); }
};

}  // namespace platform
