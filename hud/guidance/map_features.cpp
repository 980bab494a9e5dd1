/*
 * Collects the map's roads and water as flat ground shapes. World roads take precedence; the
 * level's route stands in only when there are none. Water comes from objects that have both a
 * water detector and a box collider.
 */
#include "hud/guidance/map_features.h"

#include <glm/mat4x4.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/level/level_setup.h"
#include "hud/guidance/level_legs.h"

namespace hud {

namespace {

constexpr float kRouteWidth = 9.0f;  // m: the route drawn as a road where the world has none

glm::vec2 ground(const glm::vec3& p) { return {p.x, p.z}; }

}  // namespace

MapFeatures MapFeatures::collect(eng::World& world, const LevelLegs& legs) {
    MapFeatures features;
    features.roads = worldRoads(world);
    if (features.roads.empty()) {
        MapRoad route{{}, kRouteWidth};
        for (const glm::vec3& p : legs.route()) route.points.push_back(ground(p));
        // A single point makes no line, so a shorter route is dropped.
        if (route.points.size() >= 2) features.roads.push_back(std::move(route));
    }
    for (const auto& object : world.objects()) {
        if (object->isDestroying() || !object->getComponent<Pelorin_WaterDetector>()) continue;
        const eng::BoxCollider* box = object->getComponent<eng::BoxCollider>();
        if (!box) continue;
        const glm::mat4 toWorld = object->transform().localToWorld();
        const glm::vec3 h = box->size / 2.0f;
        MapWater water;
        // The signs run round the rectangle, so the outline does not cross itself.
        const std::array<glm::vec2, 4> signs{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        for (std::size_t i = 0; i < 4; ++i) {
            // Corners are built in local space and then transformed, so the object's turn and
            // scale count: centre 0 and size (4, 2, 6) give (-2, 0, -3) first.
            const glm::vec3 local = box->center + glm::vec3(signs[i].x * h.x, 0.0f, signs[i].y * h.z);
            water.corners[i] = ground(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
        }
        features.water.push_back(water);
    }
    return features;
}

}  // namespace hud
