// A half-line in world space: origin in metres, direction of unit length.
#pragma once

#include <glm/vec3.hpp>

namespace eng {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
