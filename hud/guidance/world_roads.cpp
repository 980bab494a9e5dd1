// The one place where the guidance reads the world's roads. world::Road (world/road.h: fields
// `points`, world positions, and `width`, m) comes with the driving world; until the build has
// it this finds none, and the minimap draws a level's route between its markers instead.
#include "hud/guidance/map_features.h"

#include "engine/core/engine.h"

#if __has_include("world/road.h")
#include "world/road.h"
#define HUD_WORLD_ROADS 1
#endif

namespace hud {

#ifdef HUD_WORLD_ROADS
namespace {
glm::vec2 onGround(const glm::vec3& p) { return {p.x, p.z}; }
[[maybe_unused]] glm::vec2 onGround(const glm::vec2& p) { return p; }
}  // namespace
#endif

std::vector<MapRoad> worldRoads([[maybe_unused]] eng::World& world) {
    std::vector<MapRoad> roads;
#ifdef HUD_WORLD_ROADS
    for (const auto& object : world.objects()) {
        if (object->isDestroying()) continue;
        for (const world::Road* road : object->getComponents<world::Road>()) {
            MapRoad r;
            r.width = static_cast<float>(road->width);
            for (const auto& p : road->points) r.points.push_back(onGround(p));
            if (r.points.size() >= 2) roads.push_back(std::move(r));
        }
    }
#endif
    return roads;
}

}  // namespace hud
