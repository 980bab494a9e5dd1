#include "tools/scene_builder/level_routes.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace tools {

namespace {

// Each level's legs, in its own area (area centre at the origin), metres.
struct Legs {
    glm::vec2 start, loading, cages, final;
};

// Longer routes and sharper turns as the levels go on.
constexpr std::array<Legs, kLevels> kLegs{{
    {{0, -100}, {0, -40}, {50, 20}, {110, 20}},
    {{-80, -120}, {-80, -30}, {20, 30}, {100, -40}},
    {{100, -150}, {0, -150}, {-60, -40}, {40, 60}},
    {{-150, -200}, {-80, -130}, {60, -80}, {120, 60}},
    {{0, -220}, {0, -100}, {-120, 0}, {-20, 150}},
    {{150, -200}, {40, -120}, {-100, -20}, {60, 120}},
    {{-180, -220}, {-180, -60}, {0, 40}, {150, 180}},
    {{180, 220}, {180, 40}, {0, -60}, {-160, 60}},
    {{-200, 200}, {-60, 60}, {120, 140}, {160, -120}},
    {{0, 240}, {0, 40}, {-170, -60}, {120, -220}},
}};

constexpr glm::vec2 kAreaSpacing{500.0f, 600.0f};  // m
constexpr int kAreasAcross = 5;
constexpr glm::vec2 kPoolSize{30.0f, 30.0f};  // m
// From a leg's middle out to the pool's centre, square to the leg.
constexpr float kPoolOffset = 45.0f;  // m

glm::vec2 areaCentre(int level) {
    const int across = level % kAreasAcross;
    const int along = level / kAreasAcross;
    return {(static_cast<float>(across) - 2.0f) * kAreaSpacing.x, (static_cast<float>(along) - 0.5f) * kAreaSpacing.y};
}

// A pool beside the leg from a to b, on the side away from `inside` (the middle of the route),
// so the truck's way round the corners stays dry.
WaterPool poolBeside(glm::vec2 a, glm::vec2 b, glm::vec2 inside) {
    const glm::vec2 middle = (a + b) * 0.5f;
    const glm::vec2 along = glm::normalize(b - a);
    glm::vec2 side(along.y, -along.x);
    if (glm::dot(side, inside - middle) > 0.0f) side = -side;
    return {middle + side * kPoolOffset, kPoolSize};
}

std::array<LevelRoute, kLevels> makeRoutes() {
    std::array<LevelRoute, kLevels> routes;
    for (int i = 0; i < kLevels; ++i) {
        const glm::vec2 o = areaCentre(i);
        const Legs& l = kLegs[static_cast<std::size_t>(i)];
        LevelRoute& r = routes[static_cast<std::size_t>(i)];
        r.start = o + l.start;
        r.loading = o + l.loading;
        r.cages = o + l.cages;
        r.final = o + l.final;
        r.startHeading = headingFrom(r.start, r.loading);
        r.cageHeading = headingFrom(r.loading, r.cages);
        const glm::vec2 inside = (r.start + r.loading + r.cages + r.final) * 0.25f;
        r.water = {poolBeside(r.loading, r.cages, inside), poolBeside(r.cages, r.final, inside)};
    }
    return routes;
}

}  // namespace

const std::array<LevelRoute, kLevels>& levelRoutes() {
    static const std::array<LevelRoute, kLevels> routes = makeRoutes();
    return routes;
}

float headingFrom(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    return glm::degrees(std::atan2(d.x, d.y));
}

}  // namespace tools
