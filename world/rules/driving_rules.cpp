/*
 * Checks routes, water, roads and terrain against the driving rules and words each breach as a
 * line of text. Segments are walked in small steps and measured at the sample points, except that
 * the strip past a leg's end is tested as a rectangle against the water's rectangle. The water and
 * leg checks work on plain data passed in, while the terrain check reads heights from a live
 * terrain and the roads it refers to.
 */
#include "world/rules/driving_rules.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "world/road/road.h"
#include "world/terrain/terrain.h"

namespace world {

namespace {

constexpr float kStep = 0.25f;        // m between the points a segment is measured at
constexpr float kFlatEnough = 1e-4f;  // m a flat sample may differ from 0

// The shortest distance from p to any segment of the line. An empty line gives infinity, so it
// never counts as the nearest.
float distanceToLine(glm::vec2 p, const std::vector<glm::vec2>& line) {
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const glm::vec2 ab = line[k + 1] - line[k];
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.0f ? std::clamp(glm::dot(p - line[k], ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::distance(p, line[k] + ab * t));
    }
    // A lone point forms no segment, so the loop above has not measured it.
    if (line.size() == 1) best = glm::distance(p, line[0]);
    return best;
}

// Points every `step` metres from a to b, both ends included.
template <class F>
void along(glm::vec2 a, glm::vec2 b, float step, F&& f) {
    // Rounding the count up keeps the spacing at or below step: 0.6 m at a step of 0.25 gives 3
    // intervals, so 4 points 0.2 m apart. Coinciding ends still give 1 interval, which calls f
    // twice on the same point and avoids dividing by zero.
    const int n = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / step)));
    for (int i = 0; i <= n; ++i) f(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)));
}

// A rectangle's corners and its two axes on the ground.
struct Box {
    std::array<glm::vec2, 4> corners;
    std::array<glm::vec2, 2> axes;
};

Box boxOf(const Basin& b) {
    const float a = glm::radians(b.heading);
    // At heading 0 the axes are +x and +z. At 90 the box's own z axis points along world +x, which
    // matches the atan2(x, z) heading that waterFaults gives its strip.
    const glm::vec2 ax(std::cos(a), -std::sin(a));
    const glm::vec2 az(std::sin(a), std::cos(a));
    const glm::vec2 hx = ax * b.size.x / 2.0f, hz = az * b.size.y / 2.0f;
    return {{b.centre - hx - hz, b.centre + hx - hz, b.centre + hx + hz, b.centre - hx + hz}, {ax, az}};
}

// Whether two rectangles overlap: no axis of either separates them.
bool overlap(const Basin& a, const Basin& b) {
    // Both boxes are projected onto the two axes of each. A gap on one axis is enough to prove
    // them apart; for rectangles, no gap on these four means they overlap.
    const Box p = boxOf(a), q = boxOf(b);
    for (const Box* owner : {&p, &q})
        for (glm::vec2 axis : owner->axes) {
            float pLo = 1e30f, pHi = -1e30f, qLo = 1e30f, qHi = -1e30f;
            for (glm::vec2 c : p.corners) {
                pLo = std::min(pLo, glm::dot(c, axis));
                pHi = std::max(pHi, glm::dot(c, axis));
            }
            for (glm::vec2 c : q.corners) {
                qLo = std::min(qLo, glm::dot(c, axis));
                qHi = std::max(qHi, glm::dot(c, axis));
            }
            // Touching does not count as overlap: spans of -12 to 12 and 12 to 20 are already
            // separate.
            if (pHi <= qLo || qHi <= pLo) return false;
        }
    return true;
}

}  // namespace

float distanceToArea(glm::vec2 a, glm::vec2 b, const Basin& area) {
    float best = std::numeric_limits<float>::infinity();
    // The minimum over samples at most 0.25 m apart, so the result can be slightly more than the
    // true distance. Values below 0 are raised to 0 on return.
    along(a, b, kStep, [&](glm::vec2 p) { best = std::min(best, basinDistance(area, p)); });
    return std::max(0.0f, best);
}

std::vector<std::string> waterFaults(const std::vector<RouteLeg>& legs, const std::vector<WaterArea>& water,
                                     const std::vector<RoadLine>& roads, const DrivingRules& rules) {
    std::vector<std::string> faults;
    for (const RouteLeg& leg : legs) {
        // A leg without length has no direction to carry on in, and normalizing it would divide by
        // zero.
        if (glm::distance(leg.from, leg.to) <= 0.0f) continue;
        const glm::vec2 dir = glm::normalize(leg.to - leg.from);
        // For a leg ending at (0, 0) and heading along +x with the default rules, this is (80, 0);
        // the strip is then centred on (40, 0), 24 m wide and 80 m long, at heading 90.
        const glm::vec2 on = leg.to + dir * rules.runOut;
        // The way on: a strip runOut long from the marker, runOutWidth to either side.
        const Basin way{(leg.to + on) / 2.0f, {2.0f * rules.runOutWidth, rules.runOut}, glm::degrees(std::atan2(dir.x, dir.y))};
        for (const WaterArea& w : water) {
            // Goes into the message only; the overlap test decides whether there is a fault.
            const float d = distanceToArea(leg.to, on, w.area);
            if (overlap(way, w.area))
                faults.push_back(fmt::format("water \"{}\" lies {:.1f} m from the way straight on past the end of {} "
                                             "(keep {} m clear for {} m past it)",
                                             w.name, d, leg.name, rules.runOutWidth, rules.runOut));
        }
    }
    for (const RoadLine& road : roads)
        for (const WaterArea& w : water) {
            float d = std::numeric_limits<float>::infinity();
            for (std::size_t k = 0; k + 1 < road.points.size(); ++k) d = std::min(d, distanceToArea(road.points[k], road.points[k + 1], w.area));
            // A half width of 4 m and a shoulder of 12 m ask for 16 m from the centre line; water
            // at exactly 16 m passes.
            const float clear = road.halfWidth + road.shoulder;
            if (d < clear)
                faults.push_back(fmt::format("water \"{}\" lies {:.1f} m from the middle of {} (keep {} m clear)", w.name, d,
                                             road.name, clear));
        }
    return faults;
}

std::vector<std::string> legFaults(const std::vector<RouteLeg>& legs, const std::vector<RoadLine>& roads) {
    std::vector<std::string> faults;
    for (const RouteLeg& leg : legs) {
        // Starting at 0 lets points on a road or right on its edge pass. Only the farthest sample
        // is kept, so a leg gives at most one line.
        float worst = 0.0f;
        glm::vec2 where = leg.from;
        along(leg.from, leg.to, 1.0f, [&](glm::vec2 p) {
            float off = std::numeric_limits<float>::infinity();
            // Negative while p is on the road: with a half width of 4 m, a point 3 m from the
            // centre line gives -1 and one 5.5 m away gives 1.5. Roads may take turns along a leg,
            // as each sample picks its own nearest. With no roads this stays infinite and the leg
            // is reported.
            for (const RoadLine& road : roads) off = std::min(off, distanceToLine(p, road.points) - road.halfWidth);
            if (off > worst) {
                worst = off;
                where = p;
            }
        });
        if (worst > 0.0f)
            faults.push_back(fmt::format("{} leaves the roads: ({:.1f}, {:.1f}) lies {:.1f} m off the nearest road", leg.name,
                                         where.x, where.y, worst));
    }
    return faults;
}

std::vector<std::string> terrainFaults(Terrain& terrain) {
    std::vector<std::string> faults;
    // Flat means a height of 0 in the terrain, not merely an even slope. Adds the fault itself and
    // returns false, which callers use to stop.
    const auto flatAt = [&](glm::vec2 p, const std::string& what) {
        const float h = terrain.heightAt({p.x, 0.0f, p.y});
        if (std::abs(h) > kFlatEnough) {
            faults.push_back(fmt::format("the ground is not flat along {}: {:.2f} m high at ({:.1f}, {:.1f})", what, h, p.x, p.y));
            return false;
        }
        return true;
    };
    for (const eng::Ref<Road>& road : terrain.roads) {
        if (!road) continue;
        const std::vector<glm::vec3> line = road->worldLine();
        const std::string what = fmt::format("road \"{}\"", road->gameObject().name());
        bool flat = true;
        // The flag ends the work on this road at its first fault, so a raised stretch gives one
        // line rather than one for each sample.
        for (std::size_t k = 0; flat && k + 1 < line.size(); ++k) {
            const glm::vec2 a(line[k].x, line[k].z), b(line[k + 1].x, line[k + 1].z);
            if (glm::distance(a, b) <= 0.0f) continue;
            const glm::vec2 d = glm::normalize(b - a);
            // Half the width to one side, so each sample covers the middle and both edges of the
            // road.
            const glm::vec2 side = glm::vec2(-d.y, d.x) * road->width / 2.0f;
            along(a, b, 2.0f, [&](glm::vec2 p) {
                if (flat) flat = flatAt(p, what) && flatAt(p + side, what) && flatAt(p - side, what);
            });
        }
    }
    for (const glm::vec4& c : terrain.clearings) {
        bool flat = true;
        along({c.x, c.y}, {c.z, c.w}, 2.0f, [&](glm::vec2 p) {
            // The walk cannot be broken off, so after a fault the remaining samples do nothing.
            if (flat) flat = flatAt(p, fmt::format("the clearing from ({}, {}) to ({}, {})", c.x, c.y, c.z, c.w));
        });
    }
    return faults;
}

}  // namespace world
