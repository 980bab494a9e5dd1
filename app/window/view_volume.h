// What a camera or the sun's shadow box can see, for culling: the six planes of a clip-space
// volume in world space, and spheres tested against them.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace app {

class ViewVolume {
public:
    // The volume that `viewProjection` maps into OpenGL's clip cube.
    explicit ViewVolume(const glm::mat4& viewProjection);

    // Whether any part of the sphere may be inside (m, world).
    bool mayShow(glm::vec3 centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // inside where dot(plane, (p, 1)) >= 0; xyz unit length
};

// A sphere around a mesh's sphere (centre, radius in mesh space) after `world` moves, turns and
// scales it.
struct Sphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};
Sphere worldSphere(const glm::mat4& world, glm::vec3 centre, float radius);

}  // namespace app
