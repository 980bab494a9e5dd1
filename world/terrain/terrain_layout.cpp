#include "world/terrain/terrain_layout.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace world {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr float kPoolFlat = 3.0f;     // m of flat ground beyond a pool's shore before hills may rise
constexpr float kBasinSlope = 6.0f;   // m from a pool's edge in to the basin's floor
constexpr float kCornerRadius = 2.0f; // m, a pool's rounded corners
constexpr float kRimWidth = 160.0f;   // m in from the grid's edge over which the hills grow higher

float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A well-mixed 32-bit hash of a lattice point (after the finaliser of MurmurHash3).
std::uint32_t hash(std::int32_t seed, std::int32_t x, std::int32_t z) {
    std::uint32_t h = static_cast<std::uint32_t>(seed) * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(z) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

float lattice(std::int32_t seed, std::int32_t x, std::int32_t z) {
    return static_cast<float>(hash(seed, x, z) & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Value noise over a whole grid of samples at once: along a row the lattice cell and its weight
// depend only on the column, along a column only on the row.
struct NoiseOctave {
    std::int32_t seed;
    std::vector<std::int32_t> cellX, cellZ;
    std::vector<float> weightX, weightZ;

    NoiseOctave(std::int32_t s, const TerrainLayout& l, float frequency) : seed(s) {
        for (int i = 0; i < l.columns; ++i) axis(l.corner.x + static_cast<float>(i) * l.spacing, frequency, cellX, weightX);
        for (int j = 0; j < l.rows; ++j) axis(l.corner.y + static_cast<float>(j) * l.spacing, frequency, cellZ, weightZ);
    }
    static void axis(float p, float frequency, std::vector<std::int32_t>& cell, std::vector<float>& weight) {
        const float x = p * frequency;
        const float f = std::floor(x);
        cell.push_back(static_cast<std::int32_t>(f));
        weight.push_back(fade(x - f));
    }
    float at(int i, int j) const {
        const std::int32_t x = cellX[static_cast<std::size_t>(i)];
        const std::int32_t z = cellZ[static_cast<std::size_t>(j)];
        const float u = weightX[static_cast<std::size_t>(i)];
        const float v = weightZ[static_cast<std::size_t>(j)];
        const float a = lattice(seed, x, z) + (lattice(seed, x + 1, z) - lattice(seed, x, z)) * u;
        const float b = lattice(seed, x, z + 1) + (lattice(seed, x + 1, z + 1) - lattice(seed, x, z + 1)) * u;
        return a + (b - a) * v;
    }
};

// Rolling hills in [0, 1]: three octaves, the broad one strongest; and a swell in [0, 1] far
// broader still, that makes some stretches of hills higher than others.
struct Hills {
    NoiseOctave broad, middle, fine, wide;
    explicit Hills(const TerrainLayout& l)
        : broad(l.seed, l, 1.0f / l.hillSpacing), middle(l.seed + 1, l, 2.1f / l.hillSpacing), fine(l.seed + 2, l, 4.3f / l.hillSpacing),
          wide(l.seed + 3, l, 0.3f / l.hillSpacing) {}
    float swell(int i, int j) const { return wide.at(i, j); }
    float at(int i, int j) const {
        const float n = 0.55f * broad.at(i, j) + 0.3f * middle.at(i, j) + 0.15f * fine.at(i, j);
        return n * n * (3.0f - 2.0f * n);
    }
};

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

struct Grid {
    const TerrainLayout& l;
    glm::vec2 at(int i, int j) const { return l.corner + glm::vec2(static_cast<float>(i), static_cast<float>(j)) * l.spacing; }
    std::size_t index(int i, int j) const { return static_cast<std::size_t>(j) * static_cast<std::size_t>(l.columns) + static_cast<std::size_t>(i); }
    // The samples within the box from lo to hi, as index ranges (empty when outside).
    void range(glm::vec2 lo, glm::vec2 hi, int& i0, int& i1, int& j0, int& j1) const {
        i0 = std::max(0, static_cast<int>(std::floor((lo.x - l.corner.x) / l.spacing)));
        j0 = std::max(0, static_cast<int>(std::floor((lo.y - l.corner.y) / l.spacing)));
        i1 = std::min(l.columns - 1, static_cast<int>(std::ceil((hi.x - l.corner.x) / l.spacing)));
        j1 = std::min(l.rows - 1, static_cast<int>(std::ceil((hi.y - l.corner.y) / l.spacing)));
    }
};

}  // namespace

float basinDistance(const Basin& basin, glm::vec2 p) {
    const float a = glm::radians(basin.heading);
    // The basin's own axes on the ground: x turned by the heading about y.
    const glm::vec2 ax(std::cos(a), -std::sin(a));
    const glm::vec2 az(std::sin(a), std::cos(a));
    const glm::vec2 d = p - basin.centre;
    const glm::vec2 local(glm::dot(d, ax), glm::dot(d, az));
    const float r = std::min({kCornerRadius, basin.size.x / 2, basin.size.y / 2});
    const glm::vec2 q = glm::abs(local) - basin.size / 2.0f + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

TerrainGrid buildTerrain(const TerrainLayout& l) {
    TerrainGrid out;
    eng::Heightfield& f = out.field;
    f.columns = std::max(2, l.columns);
    f.rows = std::max(2, l.rows);
    f.spacing = l.spacing > 0.0f ? l.spacing : 1.0f;
    TerrainLayout layout = l;
    layout.columns = f.columns;
    layout.rows = f.rows;
    layout.spacing = f.spacing;
    const Grid g{layout};
    const std::size_t count = static_cast<std::size_t>(f.columns) * static_cast<std::size_t>(f.rows);
    std::vector<float> distance(count, kFar);  // m from the nearest flat ground, up to the window
    std::vector<float> pool(count, kFar);      // the basins' heights where they shape the ground
    out.sand.assign(count, 0);

    // Measured only as far as hills grow: beyond, they stand at full height.
    const float window = layout.rise + layout.spacing;
    for (const FlatStrip& s : layout.flats) {
        int i0, i1, j0, j1;
        const glm::vec2 margin(s.reach + window);
        g.range(glm::min(s.a, s.b) - margin, glm::max(s.a, s.b) + margin, i0, i1, j0, j1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const float e = std::max(0.0f, segmentDistance(g.at(i, j), s.a, s.b) - s.reach);
                float& d = distance[g.index(i, j)];
                d = std::min(d, e);
            }
    }
    for (const Basin& b : layout.basins) {
        int i0, i1, j0, j1;
        const glm::vec2 margin(glm::length(b.size) / 2 + layout.shore + kPoolFlat + window);
        g.range(b.centre - margin, b.centre + margin, i0, i1, j0, j1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const std::size_t k = g.index(i, j);
                const float s = basinDistance(b, g.at(i, j));
                distance[k] = std::min(distance[k], std::max(0.0f, s - layout.shore - kPoolFlat));
                const auto sandy = static_cast<std::uint8_t>(
                    std::lround(255.0f * (1.0f - smoothstep(layout.shore * 0.7f, layout.shore + 2.5f, s))));
                out.sand[k] = std::max(out.sand[k], sandy);
                float h = kFar;
                if (s < 0.0f) h = layout.waterLevel + (-layout.waterDepth - layout.waterLevel) * smoothstep(0.0f, kBasinSlope, -s);
                else if (s < layout.shore) h = layout.waterLevel * (1.0f - smoothstep(0.0f, layout.shore, s));
                pool[k] = std::min(pool[k], h);
            }
    }
    f.heights.resize(count);
    const Hills hills(layout);
    for (int j = 0; j < f.rows; ++j)
        for (int i = 0; i < f.columns; ++i) {
            const std::size_t k = g.index(i, j);
            const float d = distance[k];
            float h = 0.0f;
            if (d > 0.0f) {
                const float grow = smoothstep(0.0f, layout.rise, d);
                // Higher towards the grid's edge, so the world ends in a ring of hills.
                const float edge = std::min({i, j, f.columns - 1 - i, f.rows - 1 - j}) * layout.spacing;
                const float rim = 1.0f - smoothstep(0.0f, kRimWidth, edge);
                h = layout.hillHeight * grow * ((0.25f + 1.25f * hills.at(i, j)) * (1.0f + 0.6f * hills.swell(i, j)) + 2.0f * rim);
            }
            f.heights[k] = std::min(h, pool[k]);
        }
    return out;
}

}  // namespace world
