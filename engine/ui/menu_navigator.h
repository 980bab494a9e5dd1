// Hands the frame's menu navigation requests (keys and gamepad, eng::Input::navigation) to the
// user interface's focus (UiSystem::navigate), during the frame hooks, so that a confirmed
// button runs its handlers where a component's code would. Each scene carries one; when two
// are live, the first one of a frame acts.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class MenuNavigator : public Component {
public:
    void onFrame() override;

    static void reflect(TypeBuilder<MenuNavigator>&) {}
};

}  // namespace eng
