// Triangle meshes of the unit shapes (shape.h), for renderers: positions in metres, centred on
// the origin, with outward unit normals; triangles wind counter-clockwise seen from outside.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/shape.h"

namespace eng {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

// Built once and kept.
const Mesh& unitMesh(Shape shape);

}  // namespace eng
