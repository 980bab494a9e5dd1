/*
 * Builds faceted solids as vertices and indices, sorted into one mesh per finish. The solids
 * reduce to triangle and vertexQuad, which apply the current frame, drop faces without area and
 * compute the flat normal; box goes through span to taper, and quad wraps vertexQuad with one
 * colour. Since the frame is applied as each face is added, setFrame affects later solids and
 * leaves earlier ones where they are. Corner order decides which way a face looks, so every solid
 * here lists its corners with care.
 */
#include "tools/model_builder/kit.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace mb {

namespace {

// The standard sRGB curve: a straight line near black, a power above it. Channel 10 (0.039) is on
// the line and gives about 0.003; channel 128 gives about 0.216.
float linear(int channel) {
    const float c = static_cast<float>(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Any unit vector across `axis`.
glm::vec3 across(glm::vec3 axis) {
    // The cross product vanishes when both vectors are parallel, so an axis close to y is crossed
    // with x instead. The axis must have unit length for the 0.9 test to hold.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, helper));
}

// A stable hash of a corner and a seed, 0 to 1: rough blobs look the same on every run.
float noise(glm::vec3 p, std::uint32_t seed) {
    std::uint32_t h = seed * 2654435761u;
    for (float v : {p.x, p.y, p.z}) {
        // Rounding to thousandths keeps tiny float differences in a corner from usually changing
        // its hash.
        const auto q = static_cast<std::int32_t>(std::lround(v * 1000.0f));
        h ^= static_cast<std::uint32_t>(q) + 0x9e3779b9u + (h << 6) + (h >> 2);
    }
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<float>(h % 10000u) / 9999.0f;
}

}  // namespace

// Alpha is coverage rather than light, so it skips the curve.
glm::vec4 srgb(int r, int g, int b, float alpha) { return {linear(r), linear(g), linear(b), alpha}; }

bool Geometry::empty() const {
    for (const eng::Mesh& m : meshes_)
        if (!m.indices.empty()) return false;
    return true;
}

// The normal is taken from the corners after the frame has moved them, so a rotated or unevenly
// scaled frame needs no separate normal transform.
void Geometry::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour, Finish finish) {
    eng::Mesh& m = meshes_[static_cast<std::size_t>(finish)];
    const glm::vec3 pa(frame_ * glm::vec4(a, 1)), pb(frame_ * glm::vec4(b, 1)), pc(frame_ * glm::vec4(c, 1));
    const glm::vec3 n = glm::cross(pb - pa, pc - pa);
    // The cross product's length is twice the area; normalising a zero one would put NaN in the
    // file.
    if (glm::length(n) < 1e-9f) return;
    const glm::vec3 normal = glm::normalize(n);
    // Each triangle gets three vertices of its own, because sharing them with a neighbour would
    // force one normal on both facets. The index is read before its vertex is pushed.
    for (const glm::vec3& p : {pa, pb, pc}) {
        m.indices.push_back(static_cast<std::uint32_t>(m.vertices.size()));
        m.vertices.push_back({p, normal, colour, glm::vec2(0.0f)});
    }
}

void Geometry::vertexQuad(const std::array<glm::vec3, 4>& p, const std::array<glm::vec4, 4>& c, Finish finish) {
    eng::Mesh& m = meshes_[static_cast<std::size_t>(finish)];
    std::array<glm::vec3, 4> w;
    for (std::size_t i = 0; i < 4; ++i) w[i] = glm::vec3(frame_ * glm::vec4(p[i], 1));
    // Adds the normals of both halves, weighted by area. If two corners coincide, one half
    // contributes nothing and the other still gives the direction, so a quad may collapse to a
    // triangle, as at the tip of a prism with ra = 0.
    glm::vec3 n = glm::cross(w[1] - w[0], w[2] - w[0]) + glm::cross(w[2] - w[0], w[3] - w[0]);
    if (glm::length(n) < 1e-9f) return;
    n = glm::normalize(n);
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (std::size_t i = 0; i < 4; ++i) m.vertices.push_back({w[i], n, c[i], glm::vec2(0.0f)});
    // Cuts the quad along the diagonal from corner 0 to corner 2. With base 8 the indices are 8,
    // 9, 10 and 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

void Geometry::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colour, Finish finish) {
    vertexQuad({a, b, c, d}, {colour, colour, colour, colour}, finish);
}

void Geometry::box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, Finish finish) {
    span(centre - size * 0.5f, centre + size * 0.5f, colour, finish);
}

void Geometry::span(glm::vec3 lo, glm::vec3 hi, glm::vec4 colour, Finish finish) {
    // taper wants the middle of the bottom face, hence lo.y beside the centred x and z. A box at
    // (0, 1, 0) of size (2, 2, 4) spans (-1, 0, -2) to (1, 2, 2) and becomes a taper from the
    // origin, 2 by 4, height 2.
    const glm::vec3 c = (lo + hi) * 0.5f, s = hi - lo;
    taper(glm::vec3(c.x, lo.y, c.z), glm::vec2(s.x, s.z), glm::vec2(s.x, s.z), s.y, colour, finish);
}

void Geometry::taper(glm::vec3 base, glm::vec2 bottom, glm::vec2 top, float height, glm::vec4 colour, Finish finish,
                     glm::vec2 shift) {
    // The second component of shift moves the top along z, just as the second component of bottom
    // and top is depth. A top of zero width makes a ridge: its top face has no area and is
    // dropped.
    const glm::vec3 b = base, t = base + glm::vec3(shift.x, height, shift.y);
    const glm::vec2 hb = bottom * 0.5f, ht = top * 0.5f;
    // Bottom corners 0-3 and top corners 4-7, counter-clockwise seen from above.
    const std::array<glm::vec3, 8> p{{
        b + glm::vec3(-hb.x, 0, -hb.y), b + glm::vec3(-hb.x, 0, hb.y), b + glm::vec3(hb.x, 0, hb.y), b + glm::vec3(hb.x, 0, -hb.y),
        t + glm::vec3(-ht.x, 0, -ht.y), t + glm::vec3(-ht.x, 0, ht.y), t + glm::vec3(ht.x, 0, ht.y), t + glm::vec3(ht.x, 0, -ht.y),
    }};
    quad(p[4], p[5], p[6], p[7], colour, finish);  // top, seen from +y
    quad(p[0], p[3], p[2], p[1], colour, finish);  // bottom
    quad(p[1], p[2], p[6], p[5], colour, finish);  // front (+z)
    quad(p[3], p[0], p[4], p[7], colour, finish);  // back
    quad(p[2], p[3], p[7], p[6], colour, finish);  // right (+x)
    quad(p[0], p[1], p[5], p[4], colour, finish);  // left
}

void Geometry::prism(glm::vec3 a, glm::vec3 b, float ra, float rb, int sides, glm::vec4 colour, Finish finish, glm::vec3 towards) {
    const glm::vec3 axis = glm::normalize(b - a);
    // Removes the part of towards that runs along the axis, leaving a direction across it. If
    // nothing remains because the two are parallel, the next line picks a direction itself. The
    // ends a and b must differ, or the axis has no direction.
    glm::vec3 u = glm::length(towards) > 1e-6f ? towards - axis * glm::dot(towards, axis) : across(axis);
    u = glm::length(u) > 1e-6f ? glm::normalize(u) : across(axis);
    const glm::vec3 v = glm::cross(axis, u);
    const auto corner = [&](int i, float r, glm::vec3 at) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        return at + r * (std::cos(angle) * u + std::sin(angle) * v);
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 a0 = corner(i, ra, a), a1 = corner(i + 1, ra, a), b0 = corner(i, rb, b), b1 = corner(i + 1, rb, b);
        // Corners run counter-clockwise about the axis from a to b, so this order faces outwards.
        // The cap at a takes them reversed to face back along the axis.
        if (rb > 0.0f) quad(a0, a1, b1, b0, colour, finish);
        else triangle(a0, a1, b, colour, finish);
        if (ra > 0.0f) triangle(a, a1, a0, colour, finish);
        if (rb > 0.0f) triangle(b, b0, b1, colour, finish);
    }
}

void Geometry::blob(glm::vec3 centre, glm::vec3 r, glm::vec4 colour, Finish finish, float rough, std::uint32_t seed, bool fine) {
    // The golden ratio: the twelve corners built from it form a regular icosahedron, which is then
    // scaled to unit radius.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> v{{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                             {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (glm::vec3& p : v) p = glm::normalize(p);
    std::vector<std::array<int, 3>> faces{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                          {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                          {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // One split: each edge's midpoint, shared by the two faces beside it.
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // Ordering the pair gives edge 5-11 and edge 11-5 the same key, so both faces get the same
        // midpoint. The 30 edges add 30 corners to the 12, making 42.
        const auto key = std::minmax(a, b);
        if (auto it = middles.find(key); it != middles.end()) return it->second;
        // Normalising pushes the midpoint out onto the sphere; left on the flat face, the split
        // would add no roundness.
        v.push_back(glm::normalize(v[static_cast<std::size_t>(a)] + v[static_cast<std::size_t>(b)]));
        return middles[key] = static_cast<int>(v.size() - 1);
    };
    std::vector<std::array<int, 3>> split;
    if (!fine) split = faces;
    for (const auto& f : fine ? faces : std::vector<std::array<int, 3>>{}) {
        const int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
        split.push_back({f[0], ab, ca});
        split.push_back({f[1], bc, ab});
        split.push_back({f[2], ca, bc});
        split.push_back({ab, bc, ca});
    }
    std::vector<glm::vec3> at(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Noise from 0 to 1 becomes a factor from 1 - rough to 1 + rough, so 0.2 gives 0.8 to 1.2.
        // It is taken from the unit-sphere corner, so moving or resizing a blob keeps its pattern.
        // Each shared corner is displaced once, which keeps neighbouring faces closed.
        const float k = 1.0f + rough * (2.0f * noise(v[i], seed) - 1.0f);
        at[i] = centre + v[i] * r * k;
    }
    for (const auto& f : split)
        triangle(at[static_cast<std::size_t>(f[0])], at[static_cast<std::size_t>(f[1])], at[static_cast<std::size_t>(f[2])], colour, finish);
}

void Geometry::ring(float y, float inner, float outer, int sides, glm::vec4 colour, Finish finish) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        // Going along the inner edge first makes the face look up. An inner radius of 0 gives a
        // full disc, with each quad collapsing to a triangle.
        quad(d0 * inner + glm::vec3(0, y, 0), d1 * inner + glm::vec3(0, y, 0), d1 * outer + glm::vec3(0, y, 0),
             d0 * outer + glm::vec3(0, y, 0), colour, finish);
    }
}

void Geometry::wall(float y0, float y1, float r0, float r1, int sides, glm::vec4 c0, glm::vec4 c1, Finish finish) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        // The negated sine runs the circle the other way from ring, which makes the wall face
        // outwards.
        const glm::vec3 d0(std::cos(a0), 0, -std::sin(a0)), d1(std::cos(a1), 0, -std::sin(a1));
        vertexQuad({d0 * r0 + glm::vec3(0, y0, 0), d1 * r0 + glm::vec3(0, y0, 0), d1 * r1 + glm::vec3(0, y1, 0),
                    d0 * r1 + glm::vec3(0, y1, 0)},
                   {c0, c0, c1, c1}, finish);
    }
}

void Geometry::inlay(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec2 from, glm::vec2 to, float proud,
                     glm::vec4 colour, Finish finish) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, d - a));
    // Blends along the bottom and top edges by u, then between them by v. On a face 2 wide and 1
    // high, from (0.25, 0.5) to (0.75, 1) covers 0.5 to 1.5 across and the upper half. With proud
    // at 0 the panel would lie in the face's own plane and could flicker against it.
    const auto at = [&](float u, float v) { return glm::mix(glm::mix(a, b, u), glm::mix(d, c, u), v) + n * proud; };
    quad(at(from.x, from.y), at(to.x, from.y), at(to.x, to.y), at(from.x, to.y), colour, finish);
}

// Nodes are appended and never removed here, so a returned index stays good as a parent for later
// nodes, unlike a reference. Rotation and geometry start at their defaults and are filled in
// through operator[].
int ModelDef::add(const std::string& name, int parent, glm::vec3 translation) {
    Node node;
    node.name = name;
    node.parent = parent;
    node.translation = translation;
    nodes_.push_back(std::move(node));
    return static_cast<int>(nodes_.size() - 1);
}

}  // namespace mb
