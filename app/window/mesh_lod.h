// Coarser copies of a mesh to draw far away, where its detail is smaller than a pixel: vertices
// are merged on a grid (all vertices in one cell become one, at their mean), triangles that
// collapse are dropped. Vertices on the mesh's outline across x and z (its bounding box's side
// faces) keep their places, so that tiles of ground drawn at different levels still meet.
//
// Software rasterisers pay for every triangle on one thread; a tile of terrain or a merged wood a
// few hundred metres off needs a tenth of its triangles to look the same.
#pragma once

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

}  // namespace app
