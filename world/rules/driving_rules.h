// The rules that keep a level drivable, as geometry on the ground (x, z in world metres):
// - water never lies on the way straight on past the end of a leg: the strip from the marker
//   that ends it, `runOut` long and `runOutWidth` to either side of the leg's line (a pool's
//   corners taken square); a truck that does not turn in time drives on over dry ground;
// - water keeps off every road and its flat shoulders;
// - every leg of a route follows a road from end to end;
// - the ground is exactly flat along every road and round every clearing of a terrain.
// Each function gives one line per fault, naming what is wrong and where.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "world/terrain/terrain_layout.h"

namespace world {

class Terrain;

struct RouteLeg {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};  // the marker that ends the leg
    std::string name;    // "level 3, from the loading point to the cages"
};

struct WaterArea {
    Basin area;
    std::string name;
};

struct RoadLine {
    std::vector<glm::vec2> points;
    float halfWidth = 4.0f;  // m
    float shoulder = 0.0f;   // m of flat ground beyond each edge
    std::string name;
};

struct DrivingRules {
    float runOut = 80.0f;      // m straight on past a leg's end that must stay dry
    float runOutWidth = 12.0f; // m to either side of that line
};

// Metres from the segment a to b to the area (0 when they touch or cross).
float distanceToArea(glm::vec2 a, glm::vec2 b, const Basin& area);

std::vector<std::string> waterFaults(const std::vector<RouteLeg>& legs, const std::vector<WaterArea>& water,
                                     const std::vector<RoadLine>& roads, const DrivingRules& rules = {});
std::vector<std::string> legFaults(const std::vector<RouteLeg>& legs, const std::vector<RoadLine>& roads);
// Builds the terrain's grid (heights only) to sample it.
std::vector<std::string> terrainFaults(Terrain& terrain);

}  // namespace world
