#include "tools/scene_builder/level_routes.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace tools {

namespace {

// A pool beside one leg: how far along it (0 at its start, 1 at its end) and on which side
// (+1 left of the way, -1 right).
struct PoolSpot {
    int leg;  // 0: start to loading, 1: loading to cages, 2: cages to final
    float along;
    float side;
};

// Each level's legs, in its own area (area centre at the origin), metres, and its two pools.
struct Legs {
    glm::vec2 start, loading, cages, final;
    std::array<PoolSpot, 2> pools;
};

// Longer routes and sharper turns as the levels go on; the first runs straight on from the
// loading point to the cages.
constexpr std::array<Legs, kLevels> kLegs{{
    {{0, -100}, {0, -40}, {0, 50}, {90, 90}, {{{1, 0.5f, 1}, {2, 0.5f, -1}}}},
    {{-80, -120}, {-80, -30}, {20, 30}, {100, -40}, {{{1, 0.5f, -1}, {2, 0.5f, 1}}}},
    {{100, -150}, {0, -150}, {-60, -40}, {40, 60}, {{{1, 0.5f, 1}, {2, 0.5f, 1}}}},
    {{-150, -200}, {-80, -130}, {60, -80}, {120, 60}, {{{1, 0.5f, -1}, {2, 0.5f, 1}}}},
    {{0, -220}, {0, -100}, {-120, 0}, {-20, 150}, {{{1, 0.5f, 1}, {2, 0.5f, 1}}}},
    {{150, -200}, {40, -120}, {-100, -20}, {60, 120}, {{{1, 0.5f, 1}, {2, 0.5f, 1}}}},
    {{-180, -220}, {-180, -60}, {0, 40}, {150, 180}, {{{1, 0.5f, 1}, {2, 0.5f, 1}}}},
    {{180, 220}, {180, 40}, {0, -60}, {-160, 60}, {{{1, 0.5f, 1}, {2, 0.5f, 1}}}},
    {{-200, 200}, {-60, 60}, {120, 140}, {160, -120}, {{{1, 0.5f, 1}, {2, 0.5f, 1}}}},
    {{0, 240}, {0, 40}, {-170, -60}, {120, -220}, {{{1, 0.5f, -1}, {2, 0.5f, -1}}}},
}};

constexpr glm::vec2 kAreaSpacing{500.0f, 600.0f};  // m
constexpr int kAreasAcross = 5;
constexpr glm::vec2 kPoolSize{20.0f, 34.0f};  // m across and along the leg
// From the road's middle to the pool's near edge: beyond the flat ground along the road and
// round its markers, and a pool's sandy shore.
constexpr float kPoolGap = 28.0f;  // m

WaterPool poolBeside(glm::vec2 a, glm::vec2 b, const PoolSpot& spot) {
    const glm::vec2 along = glm::normalize(b - a);
    const glm::vec2 left(-along.y, along.x);
    const glm::vec2 centre = a + (b - a) * spot.along + left * spot.side * (kPoolGap + kPoolSize.x / 2);
    return {centre, kPoolSize, headingFrom(a, b)};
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
        const std::array<glm::vec2, 4> points{r.start, r.loading, r.cages, r.final};
        for (const PoolSpot& spot : l.pools)
            r.water.push_back(poolBeside(points[static_cast<std::size_t>(spot.leg)], points[static_cast<std::size_t>(spot.leg) + 1], spot));
    }
    return routes;
}

}  // namespace

glm::vec2 areaCentre(int level) {
    const int across = level % kAreasAcross;
    const int along = level / kAreasAcross;
    return {(static_cast<float>(across) - 2.0f) * kAreaSpacing.x, (static_cast<float>(along) - 0.5f) * kAreaSpacing.y};
}

const std::array<LevelRoute, kLevels>& levelRoutes() {
    static const std::array<LevelRoute, kLevels> routes = makeRoutes();
    return routes;
}

float headingFrom(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    return glm::degrees(std::atan2(d.x, d.y));
}

}  // namespace tools
