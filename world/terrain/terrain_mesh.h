// The drawn ground: tiles of a terrain grid as meshes whose triangles are exactly the ones its
// heightfield collider has (heightfield.h), coloured grass, sand, dry grass and bare earth.
#pragma once

#include <glm/vec4.hpp>

#include "engine/render/mesh.h"
#include "world/terrain/terrain_layout.h"

namespace world {

struct GroundColors {
    glm::vec4 grass{0.24f, 0.45f, 0.16f, 1.0f};
    glm::vec4 dryGrass{0.45f, 0.5f, 0.2f, 1.0f};
    glm::vec4 sand{0.76f, 0.68f, 0.46f, 1.0f};
    glm::vec4 earth{0.42f, 0.34f, 0.24f, 1.0f};
};

// The ground from sample (i0, j0) to sample (i1, j1) of the grid, in the terrain's space with
// the grid's first sample at `corner` (x, z). With a step of 1 its triangles are exactly the
// collider's; a larger step (for ground far from the camera) takes every step-th sample and
// hangs a skirt `skirt` metres deep round the edge, so no gap shows against finer neighbours.
eng::Mesh terrainTile(const TerrainGrid& grid, glm::vec2 corner, int i0, int j0, int i1, int j1, const GroundColors& colors,
                      int step = 1, float skirt = 0.0f);

}  // namespace world
