// The one place where the guidance reads the world's roads: every world::Road's centre line in
// world space, with its width.
#include "engine/core/engine.h"
#include "hud/guidance/map_features.h"
#include "world/road/road.h"

namespace hud {

std::vector<MapRoad> worldRoads(eng::World& world) {
    std::vector<MapRoad> roads;
    for (const auto& object : world.objects()) {
        if (object->isDestroying()) continue;
        for (const world::Road* road : object->getComponents<world::Road>()) {
            MapRoad r;
            r.width = road->width;
            for (const glm::vec3& p : road->worldLine()) r.points.emplace_back(p.x, p.z);
            if (r.points.size() >= 2) roads.push_back(std::move(r));
        }
    }
    return roads;
}

}  // namespace hud
