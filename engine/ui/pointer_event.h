// What a pointer-down handler receives (Component::onPointerDown).
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/handle.h"

namespace eng {

class GameObject;

struct PointerEvent {
    glm::vec2 position{0.0f};  // screen pixels from the lower-left corner
    int pointerId = 0;         // 0: the mouse or the first touch
    Ref<GameObject> hit;       // the element under the pointer (the receiver or one inside it)
};

}  // namespace eng
