// An element that keeps the pointer to itself: a press or a click on it, or on an element
// inside it, goes no further up the hierarchy, so the control it lies over or inside (a level
// button under its lock picture) gets nothing. It catches the pointer only where it catches
// raycasts (through a graphic that is a raycast target).
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class ClickBlocker : public Component {
public:
    // Takes the pointer-down, so that it stops here.
    void onPointerDown(const PointerEvent&) override {}

    static void reflect(TypeBuilder<ClickBlocker>&) {}
};

// Whether an enabled blocker sits on object.
bool blocksClicks(const GameObject& object);

}  // namespace eng
