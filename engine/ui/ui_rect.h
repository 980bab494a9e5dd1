// An axis-aligned rectangle of the user interface, by its lower-left and upper-right corners.
// Units are those of the space it lives in: canvas units or screen pixels; y grows upwards.
#pragma once

#include <glm/vec2.hpp>

namespace eng {

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static UiRect fromPosition(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside.
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace eng
