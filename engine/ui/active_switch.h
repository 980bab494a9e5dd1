// A binding target that switches its own scene object on or off, so that a scene can bind a
// button to hiding or showing one panel without a handler written for that panel.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class ActiveSwitch : public Component {
public:
    // Operation for scene bindings and scenario calls.
    void SetActive(bool active);

    static void reflect(TypeBuilder<ActiveSwitch>& t);
};

}  // namespace eng
