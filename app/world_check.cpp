/*
 * Gathers from a staged scene's objects the legs of each level, the water areas, the road lines
 * and the terrains, then hands them to the rule functions in world and returns their findings as
 * text. Height is dropped on the way: legs, water and roads are compared as x/z points seen from
 * above. Gathering finishes before the rules run, because a leg may have to be judged against a
 * road held by a later object.
 */
#include "app/world_check.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/physics/collider.h"
#include "game/level/level_setup.h"
#include "world/road/road.h"
#include "world/rules/driving_rules.h"
#include "world/terrain/terrain.h"
#include "world/water/water.h"

namespace app {

namespace {

constexpr float kCoverTolerance = 0.01f;  // m a pool's water may differ from its trigger

// The result's y holds the world z.
glm::vec2 flat(const eng::GameObject& o) {
    const glm::vec3 p = o.transform().position();
    return {p.x, p.z};
}

// Where a water trigger lies seen from above: its box, turned with its object.
world::Basin footprint(const eng::BoxCollider& box) {
    const eng::Transform& t = box.transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    // The offset keeps the scale's sign, so a mirrored object moves its box to the other side;
    // only the size below takes the absolute scale.
    const glm::vec3 centre = t.position() + t.rotation() * (box.center * t.lossyScale());
    const glm::vec3 x = t.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // The angle is the heading of the turned x axis: a quarter turn about y sends it to (0, 0,
    // -1), and atan2(1, 0) gives 90 degrees.
    return {{centre.x, centre.z}, {box.size.x * scale.x, box.size.z * scale.z}, glm::degrees(std::atan2(-x.z, x.x))};
}

// Each level's legs from the game's own lists: start spot, loading point, cage point, final point.
void addLegs(const Pelorin_GamplayManager& m, std::vector<world::RouteLeg>& legs) {
    // The lists run in parallel by level, so the shortest one bounds the index: sizes 10, 10 and 8
    // give legs for 8 levels.
    const std::size_t levels = std::min({m.trucksStartPositons.size(), m.RandomLoaderAnimals.size(), m.finalPointsInCages.size()});
    for (std::size_t i = 0; i < levels; ++i) {
        const auto& start = m.trucksStartPositons[i];
        const auto& loading = m.RandomLoaderAnimals[i];
        const auto& cages = m.finalPointsInCages[i];
        if (!start || !loading || !cages) continue;
        const auto* loader = loading->getComponent<Pelorin_LoaderPosition>();
        // Without a loader component or an entry for this level, the level still gets its first
        // two legs.
        const eng::GameObject* final = loader && i < loader->finalPositions.size() ? loader->finalPositions[i].get() : nullptr;
        const std::string level = fmt::format("level {}", i + 1);
        legs.push_back({flat(*start), flat(*loading), level + "'s leg from the start spot to the loading point"});
        legs.push_back({flat(*loading), flat(*cages), level + "'s leg from the loading point to the cages"});
        if (final) legs.push_back({flat(*cages), flat(*final), level + "'s leg from the cages to the final point"});
    }
}

}  // namespace

std::vector<std::string> worldFaults(const eng::StagedObjects& staged, const std::string& file) {
    std::vector<world::RouteLeg> legs;
    std::vector<world::WaterArea> water;
    std::vector<world::RoadLine> roads;
    std::vector<world::Terrain*> terrains;
    std::vector<std::string> faults;
    for (const auto& owned : staged.objects) {
        const eng::GameObject& o = *owned;
        for (const auto* m : o.getComponents<Pelorin_GamplayManager>()) addLegs(*m, legs);
        if (o.getComponent<Pelorin_WaterDetector>())
            if (const auto* box = o.getComponent<eng::BoxCollider>()) {
                const world::Basin area = footprint(*box);
                water.push_back({area, o.name()});
                // The distance joins both axes: a 20 x 10 m surface over a 20 x 10.05 m trigger
                // differs by 0.05 and is reported.
                if (const auto* surface = o.getComponent<world::Water>();
                    surface && glm::distance(surface->size, area.size) > kCoverTolerance)
                    faults.push_back(fmt::format("{}: water \"{}\" is drawn {} x {} m but its trigger is {} x {} m", file, o.name(),
                                                 surface->size.x, surface->size.y, area.size.x, area.size.y));
            }
        for (const auto* road : o.getComponents<world::Road>()) {
            // The line carries half the road's width, measured from its centre.
            world::RoadLine line{{}, road->width / 2, road->shoulder, fmt::format("road \"{}\"", o.name())};
            for (const glm::vec3& p : road->worldLine()) line.points.emplace_back(p.x, p.z);
            roads.push_back(std::move(line));
        }
        for (auto* terrain : o.getComponents<world::Terrain>()) terrains.push_back(terrain);
    }
    std::vector<std::string> found = world::waterFaults(legs, water, roads);
    // Only scenes that have roads are held to following them.
    if (!roads.empty())
        for (std::string& f : world::legFaults(legs, roads)) found.push_back(std::move(f));
    for (world::Terrain* terrain : terrains)
        for (std::string& f : world::terrainFaults(*terrain)) found.push_back(std::move(f));
    // The size faults above already begin with the file name; the rules' findings get it here.
    for (std::string& f : found) faults.push_back(file + ": " + f);
    return faults;
}

}  // namespace app
