// What the minimap draws besides the truck and the target, on the ground plane (x, z in
// metres): the roads and the water of the loaded scenes.
//
// Roads: the world's road components (world::Road, their centre lines and widths); a level
// scene without any shows its route between its markers as the road instead. Water: the trigger box of every Pelorin_WaterDetector, as the four ground
// corners of the box turned with its object.
#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {
class World;
}

namespace hud {

class LevelLegs;

struct MapRoad {
    std::vector<glm::vec2> points;  // m, ground (x, z)
    float width = 8.0f;             // m
};

struct MapWater {
    std::array<glm::vec2, 4> corners;  // m, ground (x, z), in order round the box
};

struct MapFeatures {
    std::vector<MapRoad> roads;
    std::vector<MapWater> water;

    static MapFeatures collect(eng::World& world, const LevelLegs& legs);
};

// The roads the world's road components lay out; empty when there are none.
std::vector<MapRoad> worldRoads(eng::World& world);

}  // namespace hud
