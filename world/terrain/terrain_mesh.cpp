#include "world/terrain/terrain_mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

// The samples a tile uses along one axis: every step-th from lo, and hi.
std::vector<int> samples(int lo, int hi, int step) {
    std::vector<int> at;
    for (int k = lo; k < hi; k += step) at.push_back(k);
    at.push_back(hi);
    return at;
}

eng::MeshVertex groundVertex(const TerrainGrid& grid, glm::vec2 corner, int i, int j, const GroundColors& c) {
    const eng::Heightfield& f = grid.field;
    const float s = f.spacing;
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
    return v;
}

}  // namespace

eng::Mesh terrainTile(const TerrainGrid& grid, glm::vec2 corner, int i0, int j0, int i1, int j1, const GroundColors& c, int step,
                      float skirt) {
    const eng::Heightfield& f = grid.field;
    eng::Mesh mesh;
    i1 = std::min(i1, f.columns - 1);
    j1 = std::min(j1, f.rows - 1);
    if (i1 <= i0 || j1 <= j0) return mesh;
    const std::vector<int> xs = samples(i0, i1, std::max(1, step));
    const std::vector<int> zs = samples(j0, j1, std::max(1, step));
    const auto across = static_cast<std::uint32_t>(xs.size());
    for (int j : zs)
        for (int i : xs) mesh.vertices.push_back(groundVertex(grid, corner, i, j, c));
    const auto at = [&](std::size_t a, std::size_t b) { return static_cast<std::uint32_t>(b * across + a); };
    for (std::size_t b = 0; b + 1 < zs.size(); ++b)
        for (std::size_t a = 0; a + 1 < xs.size(); ++a)
            // Split along (i + 1, j) to (i, j + 1), as the collider is; wound to face up.
            mesh.indices.insert(mesh.indices.end(), {at(a, b), at(a, b + 1), at(a + 1, b), at(a + 1, b), at(a, b + 1), at(a + 1, b + 1)});
    if (skirt <= 0.0f) return mesh;
    // Round the edge from the first sample along +x, then +z, back along -x and -z; each quad
    // faces out of the tile.
    std::vector<std::uint32_t> rim;
    for (std::size_t a = 0; a + 1 < xs.size(); ++a) rim.push_back(at(a, 0));
    for (std::size_t b = 0; b + 1 < zs.size(); ++b) rim.push_back(at(xs.size() - 1, b));
    for (std::size_t a = xs.size() - 1; a > 0; --a) rim.push_back(at(a, zs.size() - 1));
    for (std::size_t b = zs.size() - 1; b > 0; --b) rim.push_back(at(0, b));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t k : rim) {
        eng::MeshVertex v = mesh.vertices[k];
        v.position.y -= skirt;
        mesh.vertices.push_back(v);
    }
    const auto n = static_cast<std::uint32_t>(rim.size());
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint32_t top0 = rim[k], top1 = rim[(k + 1) % n];
        const std::uint32_t low0 = first + k, low1 = first + (k + 1) % n;
        mesh.indices.insert(mesh.indices.end(), {top0, top1, low0, top1, low1, low0});
    }
    return mesh;
}

}  // namespace world
