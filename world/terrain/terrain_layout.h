// The shape of the ground, as plain data: a grid of heights that is exactly flat (height 0) where
// the truck is meant to drive and stand (along roads, in clearings round markers and on the way
// past them), hills that rise gently away from the flat ground, and basins for water pools with
// a shore round each. The same layout always gives the same heights, bit for bit.
//
// Positions are metres in the terrain's own space (its object's space): x and z on the ground,
// y up. A pool's heading turns its x axis about y, in degrees, as an object's rotation does.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/physics/heightfield.h"

namespace world {

// Flat ground within `reach` of the segment from a to b (a point when a == b).
struct FlatStrip {
    glm::vec2 a{0.0f};
    glm::vec2 b{0.0f};
    float reach = 0.0f;  // m from the segment
    bool operator==(const FlatStrip&) const = default;
};

// A pool's water surface: a rectangle of `size` centred on `centre`, turned by `heading`.
struct Basin {
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};  // m along its own x and z
    float heading = 0.0f;  // degrees
    bool operator==(const Basin&) const = default;
};

struct TerrainLayout {
    glm::vec2 corner{0.0f};  // where sample (0, 0) lies, m
    int columns = 2;         // samples along x
    int rows = 2;            // samples along z
    float spacing = 4.0f;    // m between samples

    float hillHeight = 7.0f;     // m, typical height of a hill
    float hillSpacing = 140.0f;  // m, typical distance between hilltops
    float rise = 45.0f;          // m from the flat ground over which hills grow to full height
    std::int32_t seed = 1;

    float waterLevel = -0.35f;  // m, the pools' surface below the flat ground
    float waterDepth = 1.6f;    // m, a basin's floor below the flat ground
    float shore = 5.0f;         // m of sloping sand from a pool's edge up to the flat ground

    std::vector<FlatStrip> flats;
    std::vector<Basin> basins;
    bool operator==(const TerrainLayout&) const = default;
};

// The heights and, per sample, how sandy the ground is there (0 grass to 255 sand).
struct TerrainGrid {
    eng::Heightfield field;
    std::vector<std::uint8_t> sand;
};

TerrainGrid buildTerrain(const TerrainLayout& layout);

// Signed distance from p to the basin's rectangle seen from above, m (negative inside), with its
// corners rounded a little as water lies.
float basinDistance(const Basin& basin, glm::vec2 p);

}  // namespace world
