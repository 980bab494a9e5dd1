#include "world/road/ribbon.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace world {

namespace {

constexpr float kArcStep = glm::radians(10.0f);    // the most a round corner turns between vertices
constexpr float kStraight = glm::radians(0.5f);    // turns below this need no corner
constexpr float kSharpest = glm::radians(150.0f);  // mitres are cut at this turn

glm::vec2 flat(const glm::vec3& p) { return {p.x, p.z}; }
// To the left of a direction on the ground (x, z): a quarter turn from +z towards -x.
glm::vec2 leftOf(glm::vec2 d) { return {-d.y, d.x}; }
glm::vec2 turned(glm::vec2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
float turnBetween(glm::vec2 a, glm::vec2 b) { return std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)); }

// One cross-section of the ribbon: a point on the centre line with its left normal. At a corner
// the offsets on the inside meet at the mitre point instead.
struct Station {
    glm::vec2 at;
    float y = 0.0f;
    glm::vec2 left;
    float along = 0.0f;  // m from the first point
    float insideSign = 0.0f;  // +1: the left side is the inside of the corner; 0: no corner
    glm::vec2 mitre{0.0f};    // the inside's direction from the corner, per metre of offset

    glm::vec2 offset(float o) const {
        if (insideSign != 0.0f && o * insideSign > 0.0f) return at + mitre * o;
        return at + left * o;
    }
};

struct Builder {
    eng::Mesh mesh;

    std::uint32_t vertex(glm::vec2 p, float y, glm::vec4 color, glm::vec2 uv) {
        eng::MeshVertex v;
        v.position = {p.x, y, p.y};
        v.normal = {0.0f, 1.0f, 0.0f};
        v.color = color;
        v.uv = uv;
        mesh.vertices.push_back(v);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }
    // Wound to face up; a triangle without area is left out.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3& pa = mesh.vertices[a].position;
        const glm::vec3 n = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
        if (std::abs(n.y) < 1e-6f) return;
        if (n.y < 0.0f) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
};

// The corner at point p between directions `in` and `out`: stations turning from one to the other.
void corner(std::vector<Station>& out, glm::vec2 p, float y, glm::vec2 in, glm::vec2 dir, float along) {
    const float turn = std::clamp(turnBetween(in, dir), -kSharpest, kSharpest);
    if (std::abs(turn) < kStraight) {
        out.push_back({p, y, leftOf(dir), along});
        return;
    }
    const glm::vec2 bisector = turned(leftOf(in), turn / 2);
    const glm::vec2 mitre = bisector / std::cos(turn / 2);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / kArcStep)));
    for (int k = 0; k <= steps; ++k)
        out.push_back({p, y, turned(leftOf(in), turn * static_cast<float>(k) / static_cast<float>(steps)), along,
                       turn > 0.0f ? 1.0f : -1.0f, mitre});
}

// A round end at p facing `forward`: a half disc of the surface inside a half ring of edge line.
void end(Builder& b, glm::vec2 p, float y, glm::vec2 forward, float along, const RibbonStyle& s) {
    const float outer = s.width / 2;
    const float inner = std::max(0.0f, outer - s.line);
    const int steps = static_cast<int>(std::ceil(glm::pi<float>() / kArcStep));
    const std::uint32_t centre = b.vertex(p, y, s.surface, {along, 0.0f});
    std::uint32_t lastIn = 0, lastRim = 0, lastOut = 0;
    for (int k = 0; k <= steps; ++k) {
        // From the left side round the front to the right side.
        const glm::vec2 d = turned(leftOf(forward), -glm::pi<float>() * static_cast<float>(k) / static_cast<float>(steps));
        const std::uint32_t in = b.vertex(p + d * inner, y, s.surface, {along, inner});
        const std::uint32_t rim = b.vertex(p + d * inner, y, s.edge, {along, inner});
        const std::uint32_t out = b.vertex(p + d * outer, y, s.edge, {along, outer});
        if (k > 0) {
            b.triangle(centre, lastIn, in);
            b.triangle(lastRim, lastOut, out);
            b.triangle(lastRim, out, rim);
        }
        lastIn = in;
        lastRim = rim;
        lastOut = out;
    }
}

// The centre line with each corner rounded into an arc whose middle passes `offset` inside the
// corner (the arc's tangent points at most 45 % of the way along either side).
std::vector<glm::vec3> rounded(const std::vector<glm::vec3>& p, bool loop, float offset) {
    const std::size_t n = p.size();
    if (offset <= 0.0f || n < 3) return p;
    std::vector<glm::vec3> out;
    for (std::size_t k = 0; k < n; ++k) {
        const bool end = !loop && (k == 0 || k == n - 1);
        const glm::vec3& here = p[k];
        if (end) {
            out.push_back(here);
            continue;
        }
        const glm::vec3& before = p[(k + n - 1) % n];
        const glm::vec3& after = p[(k + 1) % n];
        const glm::vec2 in = glm::normalize(flat(here) - flat(before));
        const glm::vec2 dir = glm::normalize(flat(after) - flat(here));
        const float turn = turnBetween(in, dir);
        const float half = std::abs(turn) / 2;
        if (std::abs(turn) < kStraight || half >= glm::radians(89.0f)) {
            out.push_back(here);
            continue;
        }
        // An arc of radius r touching both sides at t from the corner passes r (1 / cos - 1) inside it.
        float r = offset / (1.0f / std::cos(half) - 1.0f);
        const float room = 0.45f * std::min(glm::distance(flat(here), flat(before)), glm::distance(flat(here), flat(after)));
        const float t = std::min(r * std::tan(half), room);
        r = t / std::tan(half);
        const glm::vec2 centre = flat(here) - in * t + leftOf(in) * (turn > 0.0f ? r : -r);
        const glm::vec2 from = flat(here) - in * t - centre;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / kArcStep)));
        for (int s = 0; s <= steps; ++s) {
            const glm::vec2 q = centre + turned(from, turn * static_cast<float>(s) / static_cast<float>(steps));
            out.push_back({q.x, here.y, q.y});
        }
    }
    return out;
}

}  // namespace

eng::Mesh roadRibbon(const std::vector<glm::vec3>& input, bool loop, const RibbonStyle& s) {
    std::vector<glm::vec3> points;
    for (const glm::vec3& p : input)
        if (points.empty() || glm::distance(flat(p), flat(points.back())) > 1e-3f) points.push_back(p);
    if (loop && points.size() > 2 && glm::distance(flat(points.front()), flat(points.back())) <= 1e-3f) points.pop_back();
    points = rounded(points, loop && points.size() > 2, s.cornerOffset);
    Builder b;
    if (points.size() < 2) return b.mesh;
    const std::size_t n = points.size();
    loop = loop && n > 2;
    const std::size_t segments = loop ? n : n - 1;
    std::vector<glm::vec2> dirs;
    for (std::size_t k = 0; k < segments; ++k) dirs.push_back(glm::normalize(flat(points[(k + 1) % n]) - flat(points[k])));

    std::vector<Station> stations;
    float along = 0.0f;
    if (!loop) stations.push_back({flat(points[0]), points[0].y, leftOf(dirs[0]), 0.0f});
    for (std::size_t k = loop ? 0 : 1; k < n; ++k) {
        if (k > 0) along += glm::distance(flat(points[k]), flat(points[k - 1]));
        if (!loop && k == n - 1) {
            stations.push_back({flat(points[k]), points[k].y, leftOf(dirs[k - 1]), along});
            break;
        }
        corner(stations, flat(points[k]), points[k].y, dirs[(k + segments - 1) % segments], dirs[k], along);
    }
    if (loop) {
        // Round again to the first corner, so the ribbon closes on itself.
        along += glm::distance(flat(points[0]), flat(points[n - 1]));
        corner(stations, flat(points[0]), points[0].y, dirs[n - 1], dirs[0], along);
    }

    // Bands across the ribbon, right to left: edge line, surface, edge line.
    const float h = s.width / 2;
    const float inner = std::max(0.0f, h - s.line);
    struct Band {
        float from, to;
        glm::vec4 color;
    };
    const Band bands[] = {{-h, -inner, s.edge}, {-inner, inner, s.surface}, {inner, h, s.edge}};
    for (const Band& band : bands) {
        std::uint32_t lastFrom = 0, lastTo = 0;
        for (std::size_t k = 0; k < stations.size(); ++k) {
            const Station& st = stations[k];
            const float y = st.y + s.raise;
            const std::uint32_t from = b.vertex(st.offset(band.from), y, band.color, {st.along, band.from});
            const std::uint32_t to = b.vertex(st.offset(band.to), y, band.color, {st.along, band.to});
            if (k > 0) {
                b.triangle(lastFrom, from, lastTo);
                b.triangle(lastTo, from, to);
            }
            lastFrom = from;
            lastTo = to;
        }
    }
    if (!loop) {
        end(b, flat(points[0]), points[0].y + s.raise, -dirs[0], 0.0f, s);
        end(b, flat(points[n - 1]), points[n - 1].y + s.raise, dirs[segments - 1], along, s);
    }
    return b.mesh;
}

}  // namespace world
