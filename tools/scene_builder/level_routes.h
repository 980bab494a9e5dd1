// The ten levels' routes on the gameplay scene's ground: where the truck starts, where the
// animals wait, where the cages and the final point are, and the water beside the way. A road
// runs along each route, so every leg is a straight stretch of it; each pool lies beside a
// leg, clear of the road and of the way straight on past every marker.
//
// Levels lie in a grid of 5 x 2 areas, 500 m apart across and 600 m apart along; each route
// keeps within its area. Positions are metres on the ground (x, z), headings degrees (0: +z,
// 90: +x).
#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace tools {

struct WaterPool {
    glm::vec2 centre;  // m
    glm::vec2 size;    // m, across and along the leg it lies beside (the pool's own x and z)
    float heading;     // degrees: the pool's z runs along its leg
};

struct LevelRoute {
    glm::vec2 start;
    float startHeading;  // degrees: the truck faces the loading point
    glm::vec2 loading;
    glm::vec2 cages;
    float cageHeading;  // degrees: the cage target faces the way the truck comes in
    glm::vec2 final;
    std::vector<WaterPool> water;
};

inline constexpr int kLevels = 10;

// The routes by level index.
const std::array<LevelRoute, kLevels>& levelRoutes();

// The road's width and the flat ground kept beyond its edges, m.
inline constexpr float kRoadWidth = 8.0f;
inline constexpr float kRoadShoulder = 12.0f;

// The middle of a level's area (x, z), m.
glm::vec2 areaCentre(int level);

// Degrees of the direction from a to b (0: +z, 90: +x).
float headingFrom(glm::vec2 a, glm::vec2 b);

}  // namespace tools
