// Coarser copies of a mesh to draw far away, where its detail is smaller than a pixel: vertices
// are merged on a grid (all vertices in one cell become one, at their mean), triangles that
// collapse are dropped. Vertices on the mesh's outline across x and z (its bounding box's side
// faces) keep their places, so that tiles of ground drawn at different levels still meet.
//
// Software rasterisers pay for every triangle on one thread; a tile of terrain or a merged wood a
// few hundred metres off needs a tenth of its triangles to look the same.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/mesh.h"

namespace app {

struct SimplerMesh {
    eng::Mesh mesh;
    // m: how far any vertex of the original lies from where the coarser copy has it, measured
    // along the original's normal (how far its surface moved).
    float error = 0.0f;
};

// The mesh with vertices merged on a grid of `cell` metres (in the mesh's space).
SimplerMesh simplify(const eng::Mesh& mesh, float cell);

// The mean length of the mesh's triangle edges, m.
float meanEdge(const eng::Mesh& mesh);

// A mesh in pieces on a grid across x and z, cells of at most `cell` m from the mesh's least
// corner: each triangle goes to the piece of the cell its centre lies in, with the vertices it
// uses. Merged meshes spread over a level (woods, rocks) are drawn in such pieces so that each one
// is culled on its own: most lie outside the view, the haze or the shadow's box. Empty cells
// make no piece; a mesh within one cell comes back as one piece.
std::vector<eng::Mesh> splitOnGrid(const eng::Mesh& mesh, float cell);

// The corners of the box the mesh's vertices cover on the ground: (x, z) least and most.
struct Footprint {
    glm::vec2 lo, hi;
};
Footprint footprintOf(const eng::Mesh& mesh);

}  // namespace app
