// Where scenery may stand in a driving scene, and a planter that scatters it there: never on a
// road or its flat shoulders, never on the way straight on past a marker, never near a marker,
// a pool or another piece already planted. Deterministic for a seed.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <random>
#include <vector>

#include "world/scenery/placement.h"
#include "world/terrain/terrain_layout.h"

namespace world {
class Terrain;
}

namespace tools {

struct KeepOut {
    struct Strip {
        glm::vec2 a, b;
        float reach;  // m from the segment
    };
    std::vector<Strip> strips;
    std::vector<world::Basin> pools;
    float poolReach = 10.0f;  // m beyond a pool's edge
    glm::vec2 lo{-1e9f}, hi{1e9f};  // the area scenery stays within

    void strip(glm::vec2 a, glm::vec2 b, float reach) { strips.push_back({a, b, reach}); }
    // Whether something `radius` metres round may stand at p.
    bool allows(glm::vec2 p, float radius) const;
};

class Planter {
public:
    Planter(const KeepOut& keepOut, world::Terrain& terrain, std::uint32_t seed) : keepOut_(keepOut), terrain_(terrain), random_(seed) {}

    // A number from 0 to 1 (the same on every machine, unlike the standard distributions).
    float uniform();
    float between(float lo, float hi) { return lo + (hi - lo) * uniform(); }

    // Tries to plant something of `radius` m at p (keeping `radius` from other plantings too);
    // on success adds it to `into`, standing on the ground, turned and scaled at random.
    bool plant(glm::vec2 p, float radius, float scaleLo, float scaleHi, std::vector<world::Placement>& into);
    // Up to `count` pieces within `spread` m of centre.
    void clump(glm::vec2 centre, float spread, int count, float radius, float scaleLo, float scaleHi, std::vector<world::Placement>& into);

    // Remembers something planted elsewhere (a building), so nothing else grows into it.
    void occupy(glm::vec2 p, float radius) { taken_.push_back({p, radius}); }
    // The ground's height at p, to 1/16 m.
    float groundAt(glm::vec2 p);

private:
    struct Taken {
        glm::vec2 at;
        float radius;
    };
    const KeepOut& keepOut_;
    world::Terrain& terrain_;
    std::mt19937 random_;
    std::vector<Taken> taken_;
};

}  // namespace tools
