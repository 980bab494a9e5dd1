// Triangle meshes as renderers take them: positions in metres in the mesh's own space, unit
// normals, a linear RGBA colour per vertex (white where the source has none) and texture
// coordinates; triangles wind counter-clockwise seen from the side the normal points to.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace eng {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};  // linear, multiplied with the material's base colour
    glm::vec2 uv{0.0f};
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

}  // namespace eng
