/*
 * Takes six world-space planes out of a view-projection matrix and rejects spheres that lie wholly
 * beyond one of them.
 */
#include "app/window/view_volume.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace app {

ViewVolume::ViewVolume(const glm::mat4& m) {
    // Rows of the matrix: each clip plane is the fourth row plus or minus one of the others.
    const auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(axis * 2)] = row(3) + row(axis);
        planes_[static_cast<std::size_t>(axis * 2 + 1)] = row(3) - row(axis);
    }
    for (glm::vec4& p : planes_) {
        const float length = glm::length(glm::vec3(p));
        // Unit normals make the plane equation a distance in world units, which mayShow can
        // compare with a radius.
        if (length > 0.0f) p /= length;
    }
}

bool ViewVolume::mayShow(glm::vec3 centre, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

Sphere worldSphere(const glm::mat4& world, glm::vec3 centre, float radius) {
    // The longest axis decides, so the sphere still covers the mesh under uneven scale: scales 1,
    // 2, 3 turn radius 2 into 6.
    const float scale = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
    return {glm::vec3(world * glm::vec4(centre, 1.0f)), radius * scale};
}

}  // namespace app
