// An outline drawn around the graphic of the same element: its colour and how far it reaches
// (canvas units, x to the right and y upwards; the outline is drawn at +-x and +-y).
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/color.h"

namespace eng {

class Outline : public Component {
public:
    const Color& effectColor() const { return color_; }
    void setEffectColor(const Color& color) { color_ = color; }
    glm::vec2 effectDistance() const { return distance_; }
    void setEffectDistance(glm::vec2 distance) { distance_ = distance; }

    static void reflect(TypeBuilder<Outline>& t);

private:
    Color color_{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 distance_{1.0f, -1.0f};
};

}  // namespace eng
