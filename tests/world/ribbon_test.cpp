// A road's ribbon covers exactly the ground within half its width of its centre line (round
// ends and outer corners, nothing folded over on the inside), every triangle faces up, and the
// edge lines and the surface never lie on top of each other; with rounded corners the middle
// of the road passes close inside each corner's point, which stays on the road.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "world/road/ribbon.h"

namespace {

float distanceToLine(glm::vec2 p, const std::vector<glm::vec2>& line) {
    float best = 1e9f;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const glm::vec2 ab = line[k + 1] - line[k];
        const float t = glm::clamp(glm::dot(p - line[k], ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, glm::distance(p, line[k] + ab * t));
    }
    return best;
}

struct RibbonCase {
    const char* name;
    std::vector<glm::vec2> points;
    bool loop;
};

void PrintTo(const RibbonCase& c, std::ostream* os) { *os << c.name; }

class Ribbon : public ::testing::TestWithParam<RibbonCase> {};

// Where a ribbon's triangles cover the ground seen from above, and in which colour.
struct Coverage {
    struct Triangle {
        glm::vec2 a, b, c;
        glm::vec4 color;
    };
    std::vector<Triangle> triangles;
    bool mixed = false;  // the last point asked lay under two colours

    std::optional<glm::vec4> at(glm::vec2 p) {
        const auto side = [](glm::vec2 o, glm::vec2 e, glm::vec2 q) { return (e.x - o.x) * (q.y - o.y) - (e.y - o.y) * (q.x - o.x); };
        std::optional<glm::vec4> color;
        mixed = false;
        for (const Triangle& t : triangles) {
            const float s1 = side(t.a, t.b, p), s2 = side(t.b, t.c, p), s3 = side(t.c, t.a, p);
            if (!((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))) continue;
            if (color && *color != t.color) mixed = true;
            color = t.color;
        }
        return color;
    }
};

// Checks that every triangle faces up at the road's height in one colour, and collects them.
Coverage cover(const eng::Mesh& mesh, float raise) {
    Coverage c;
    EXPECT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const eng::MeshVertex& a = mesh.vertices[mesh.indices[t]];
        const eng::MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
        const eng::MeshVertex& d = mesh.vertices[mesh.indices[t + 2]];
        EXPECT_GT(glm::cross(b.position - a.position, d.position - a.position).y, 0.0f) << "triangle " << t / 3;
        EXPECT_FLOAT_EQ(a.position.y, raise);
        EXPECT_EQ(a.color, b.color);
        EXPECT_EQ(a.color, d.color);
        c.triangles.push_back({{a.position.x, a.position.z}, {b.position.x, b.position.z}, {d.position.x, d.position.z}, a.color});
    }
    return c;
}

TEST_P(Ribbon, CoversTheRoadOnceFacingUp) {
    const RibbonCase& c = GetParam();
    world::RibbonStyle style;
    style.width = 8.0f;
    style.line = 0.5f;
    style.raise = 0.03f;
    style.cornerOffset = 0.0f;  // the middle of the road right through every corner
    std::vector<glm::vec3> points;
    for (glm::vec2 p : c.points) points.push_back({p.x, 0.0f, p.y});
    Coverage coverage = cover(world::roadRibbon(points, c.loop, style), style.raise);
    ASSERT_FALSE(coverage.triangles.empty());

    std::vector<glm::vec2> line = c.points;
    if (c.loop) line.push_back(line.front());
    glm::vec2 lo = line.front(), hi = lo;
    for (glm::vec2 p : line) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float h = style.width / 2;
    int checked = 0;
    // Round arcs are cut into short chords: stay clear of the boundaries by more than they sag.
    const float clear = 0.08f;
    for (float x = lo.x - 6.0f; x <= hi.x + 6.0f; x += 0.37f)
        for (float z = lo.y - 6.0f; z <= hi.y + 6.0f; z += 0.41f) {
            const glm::vec2 p(x, z);
            const float d = distanceToLine(p, line);
            if (std::abs(d - h) < clear || std::abs(d - (h - style.line)) < clear) continue;
            const std::optional<glm::vec4> color = coverage.at(p);
            ++checked;
            ASSERT_EQ(color.has_value(), d < h) << "at (" << x << ", " << z << "), " << d << " m from the middle";
            if (!color) continue;
            EXPECT_FALSE(coverage.mixed) << "surface and edge line on top of each other at (" << x << ", " << z << ")";
            EXPECT_EQ(*color, d < h - style.line ? style.surface : style.edge) << "at (" << x << ", " << z << ")";
        }
    EXPECT_GT(checked, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Ribbon,
    ::testing::Values(RibbonCase{"Straight", {{0, 0}, {0, 30}}, false},
                      RibbonCase{"RightAngleToTheRight", {{0, 0}, {0, 30}, {25, 30}}, false},
                      RibbonCase{"RightAngleToTheLeft", {{0, 0}, {0, 30}, {-25, 30}}, false},
                      RibbonCase{"GentleAndSharpTurns", {{0, 0}, {5, 30}, {40, 20}, {10, 5}}, false},
                      RibbonCase{"StraightOnThroughAPoint", {{0, 0}, {0, 15}, {0, 30}}, false},
                      RibbonCase{"Loop", {{0, 0}, {0, 30}, {30, 30}, {30, 0}}, true},
                      RibbonCase{"RepeatedPoint", {{0, 0}, {0, 20}, {0, 20}, {20, 20}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With corners rounded, the road lies within the offset of where it would lie without: all
// ground within half its width less the offset of the points' line is road, none beyond half
// its width and the offset; every corner's point is on the road's surface.
TEST(RibbonCorners, RoundedCornersKeepEachCornersPointOnTheRoad) {
    world::RibbonStyle style;
    style.line = 0.5f;
    const std::vector<glm::vec2> line{{0, 0}, {0, 60}, {40, 90}, {45, 20}, {100, 0}};
    std::vector<glm::vec3> points;
    for (glm::vec2 p : line) points.push_back({p.x, 0.0f, p.y});
    Coverage coverage = cover(world::roadRibbon(points, false, style), style.raise);
    const float h = style.width / 2;
    for (std::size_t k = 1; k + 1 < line.size(); ++k) EXPECT_EQ(coverage.at(line[k]), style.surface) << "corner " << k;
    int inside = 0, outside = 0;
    for (float x = -10.0f; x <= 110.0f; x += 0.53f)
        for (float z = -10.0f; z <= 100.0f; z += 0.47f) {
            const float d = distanceToLine({x, z}, line);
            if (d < h - style.cornerOffset - 0.05f) {
                EXPECT_TRUE(coverage.at({x, z})) << "at (" << x << ", " << z << ")";
                ++inside;
            } else if (d > h + style.cornerOffset + 0.05f && d < h + 8.0f) {
                EXPECT_FALSE(coverage.at({x, z})) << "at (" << x << ", " << z << ")";
                ++outside;
            } else {
                continue;
            }
            EXPECT_FALSE(coverage.mixed) << "at (" << x << ", " << z << ")";
        }
    EXPECT_GT(inside, 500);
    EXPECT_GT(outside, 500);
}

TEST(RibbonEdges, FewerThanTwoPointsGiveNothing) {
    EXPECT_TRUE(world::roadRibbon({}, false, {}).indices.empty());
    EXPECT_TRUE(world::roadRibbon({{1, 0, 1}}, false, {}).indices.empty());
    EXPECT_TRUE(world::roadRibbon({{1, 0, 1}, {1, 0, 1}}, true, {}).indices.empty());
}

}  // namespace
