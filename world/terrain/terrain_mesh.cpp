#include "world/terrain/terrain_mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace world {

namespace {

float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A gentle mottle so that wide flat grass does not read as one colour: 0 to 1.
float mottle(float x, float z) {
    return 0.5f + 0.25f * std::sin(x * 0.071f + std::sin(z * 0.053f) * 2.0f) + 0.25f * std::sin(z * 0.089f + std::sin(x * 0.037f) * 2.0f);
}

}  // namespace

eng::Mesh terrainTile(const TerrainGrid& grid, glm::vec2 corner, int i0, int j0, int i1, int j1, const GroundColors& c) {
    const eng::Heightfield& f = grid.field;
    eng::Mesh mesh;
    i1 = std::min(i1, f.columns - 1);
    j1 = std::min(j1, f.rows - 1);
    if (i1 <= i0 || j1 <= j0) return mesh;
    const int across = i1 - i0 + 1;
    const float s = f.spacing;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            const float h = f.at(i, j);
            // The slope from the neighbours on either side (one-sided at the grid's edge).
            const int il = std::max(i - 1, 0), ir = std::min(i + 1, f.columns - 1);
            const int jd = std::max(j - 1, 0), ju = std::min(j + 1, f.rows - 1);
            const float dx = (f.at(ir, j) - f.at(il, j)) / (static_cast<float>(ir - il) * s);
            const float dz = (f.at(i, ju) - f.at(i, jd)) / (static_cast<float>(ju - jd) * s);
            eng::MeshVertex v;
            v.position = {corner.x + static_cast<float>(i) * s, h, corner.y + static_cast<float>(j) * s};
            v.normal = glm::normalize(glm::vec3(-dx, 1.0f, -dz));
            const float steep = smoothstep(0.18f, 0.42f, 1.0f - v.normal.y * v.normal.y);
            glm::vec4 color = glm::mix(c.grass, c.dryGrass, 0.35f * mottle(v.position.x, v.position.z) + 0.5f * smoothstep(8.0f, 18.0f, h));
            color = glm::mix(color, c.earth, steep);
            const float sand = static_cast<float>(grid.sand[static_cast<std::size_t>(j) * static_cast<std::size_t>(f.columns) + static_cast<std::size_t>(i)]) / 255.0f;
            color = glm::mix(color, c.sand * (h < -0.5f ? 0.7f : 1.0f), sand);
            color.a = 1.0f;
            v.color = color;
            v.uv = {v.position.x, v.position.z};
            mesh.vertices.push_back(v);
        }
    const auto at = [&](int i, int j) { return static_cast<std::uint32_t>((j - j0) * across + (i - i0)); };
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i)
            // Split along (i + 1, j) to (i, j + 1), as the collider is; wound to face up.
            mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
    return mesh;
}

}  // namespace world
