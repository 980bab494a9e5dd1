// A road's drawn surface: a flat ribbon along a centre line, with round ends (none on a loop)
// and a light line along each edge. At a corner the middle of the road bends round in an arc
// that passes no more than `cornerOffset` inside the corner's point, so a marker standing
// there stays on the road; what bend is left is taken with a round outer and a mitred inner
// edge.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/render/mesh.h"

namespace world {

struct RibbonStyle {
    float width = 8.0f;   // m, edge to edge
    float line = 0.3f;    // m, each edge line's width
    float raise = 0.02f;  // m above the centre line's points, so the ground never shows through
    float cornerOffset = 3.0f;  // m the middle of the road may pass inside a corner's point
    glm::vec4 surface{0.2f, 0.2f, 0.22f, 1.0f};  // linear colours
    glm::vec4 edge{0.8f, 0.8f, 0.75f, 1.0f};
};

// The ribbon along points (m; their y is the road's height there). Repeated points are skipped;
// fewer than two distinct points give an empty mesh. Every triangle faces up.
eng::Mesh roadRibbon(const std::vector<glm::vec3>& points, bool loop, const RibbonStyle& style);

}  // namespace world
