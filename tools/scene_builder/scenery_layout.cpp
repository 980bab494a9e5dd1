#include "tools/scene_builder/scenery_layout.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "world/terrain/terrain.h"

namespace tools {

namespace {

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

}  // namespace

bool KeepOut::allows(glm::vec2 p, float radius) const {
    if (p.x - radius < lo.x || p.y - radius < lo.y || p.x + radius > hi.x || p.y + radius > hi.y) return false;
    for (const Strip& s : strips)
        if (segmentDistance(p, s.a, s.b) < s.reach + radius) return false;
    for (const world::Basin& b : pools)
        if (world::basinDistance(b, p) < poolReach + radius) return false;
    return true;
}

float Planter::uniform() { return static_cast<float>(random_() >> 8) / 16777216.0f; }

// Steps of powers of two are written exactly in the scene file: 1/16 m heights, 1/8 m positions,
// 1/32 scales.
float Planter::groundAt(glm::vec2 p) { return std::round(terrain_.heightAt({p.x, 0.0f, p.y}) * 16.0f) / 16.0f; }

bool Planter::plant(glm::vec2 p, float radius, float scaleLo, float scaleHi, std::vector<world::Placement>& into) {
    // The draws come first, so the sequence of numbers does not depend on what was refused.
    const float heading = std::round(between(0.0f, 360.0f));
    const float scale = std::round(between(scaleLo, scaleHi) * 32.0f) / 32.0f;
    p = glm::round(p * 8.0f) / 8.0f;
    if (!keepOut_.allows(p, radius * scale)) return false;
    for (const Taken& t : taken_)
        if (glm::distance(t.at, p) < t.radius + radius * scale) return false;
    taken_.push_back({p, radius * scale});
    // A little into the ground, so that no root shows on a slope.
    into.push_back({{p.x, groundAt(p) - 0.125f, p.y}, heading, scale});
    return true;
}

void Planter::clump(glm::vec2 centre, float spread, int count, float radius, float scaleLo, float scaleHi,
                    std::vector<world::Placement>& into) {
    for (int i = 0; i < count; ++i) {
        // Denser towards the middle: the distance is the smaller of two draws.
        const float r = spread * std::min(uniform(), uniform());
        const float a = between(0.0f, 6.2831853f);
        plant(centre + glm::vec2(std::cos(a), std::sin(a)) * r, radius, scaleLo, scaleHi, into);
    }
}

}  // namespace tools
