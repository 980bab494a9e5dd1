// Dresses a scene object as a simple coloured shape (see shape.h). The shape sits at `center`
// in the object's space and follows the object's position, rotation and scale. An object that
// carries a ShapeRenderer, enabled or not, shows only its renderers: its colliders are not
// drawn (draw_list.h), so a disabled renderer hides the object.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/render/shape.h"
#include "engine/ui/color.h"

namespace eng {

class ShapeRenderer final : public Component {
public:
    Shape shape = Shape::Box;
    glm::vec3 size{1.0f};    // metres, in the object's space (see shape.h); never negative
    glm::vec3 center{0.0f};  // metres, in the object's space
    Color color{0.8f, 0.8f, 0.8f, 1.0f};  // alpha below 1 draws it translucent

    static void reflect(TypeBuilder<ShapeRenderer>& t);
};

}  // namespace eng
