// Triangle meshes of the unit shapes (shape.h), for renderers: positions in metres, centred on
// the origin, with outward unit normals; triangles wind counter-clockwise seen from outside.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/shape.h"

namespace eng {

// Built once and kept.
const Mesh& unitMesh(Shape shape);

}  // namespace eng
