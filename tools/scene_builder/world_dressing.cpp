#include "tools/scene_builder/world_dressing.h"

#include <glm/geometric.hpp>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "tools/scene_builder/level_routes.h"
#include "tools/scene_builder/scene_parts.h"
#include "tools/scene_builder/scenery_layout.h"
#include "world/road/road.h"
#include "world/scenery/scenery.h"
#include "world/terrain/terrain.h"
#include "world/water/water.h"

namespace tools {

namespace {

using eng::GameObject;

constexpr glm::vec2 kGameplayGround{2600.0f, 1400.0f};  // m: all ten level areas and a margin
constexpr glm::vec2 kLevelArea{240.0f, 290.0f};          // m each way from an area's centre
constexpr float kWaterLevel = -0.35f;                    // m
constexpr float kFlatRunOut = 40.0f;   // m of flat ground straight on past each marker
constexpr float kClearRunOut = 80.0f;  // m straight on past each marker kept free of scenery
constexpr float kMarkerClear = 30.0f;  // m round a marker kept free of scenery
// m of flat ground round markers, start spots and farms and along the way on past markers:
// wider than a road's, room to turn.
constexpr float kYardReach = 22.0f;
// Building footprints (x by z) and heights, m; their colliders and flat yards follow these.
constexpr glm::vec3 kBarnSize{10.0f, 8.0f, 14.0f};
constexpr glm::vec3 kFarmhouseSize{8.0f, 7.0f, 10.0f};
constexpr float kFenceLength = 3.0f;  // m, one "fence" segment along its x axis

glm::vec3 onGround(glm::vec2 p) { return {p.x, 0.0f, p.y}; }
glm::vec2 leftOf(glm::vec2 d) { return {-d.y, d.x}; }

world::Road& makeRoad(const std::string& id, const std::string& name, std::vector<glm::vec2> points, bool loop) {
    GameObject& o = makeObject(id, name);
    auto& road = o.addComponent<world::Road>();
    for (glm::vec2 p : points) road.points.push_back(onGround(p));
    road.width = kRoadWidth;
    road.shoulder = kRoadShoulder;
    road.loop = loop;
    return road;
}

world::Terrain& makeTerrain(GameObject& ground, glm::vec2 size) {
    ground.addComponent<eng::HeightfieldCollider>();
    auto& terrain = ground.addComponent<world::Terrain>();
    terrain.size = size;
    terrain.clearingReach = kYardReach;
    terrain.waterLevel = kWaterLevel;
    return terrain;
}

world::Water& addWater(GameObject& object, glm::vec2 size) {
    auto& water = object.addComponent<world::Water>();
    water.size = size;
    water.level = kWaterLevel;
    return water;
}

// Scenery kept out of the flat ground along roads, off the way past markers and round pools.
void keepOffRoad(KeepOut& k, const std::vector<glm::vec2>& line, bool loop) {
    const float reach = kRoadWidth / 2 + kRoadShoulder + 4.0f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) k.strip(line[i], line[i + 1], reach);
    if (loop) k.strip(line.back(), line.front(), reach);
}

// What the truck meets of a tree and a rock, at scale 1: a trunk, a boulder; m.
constexpr float kTrunkRadius = 0.45f;
constexpr float kTrunkHeight = 5.0f;
constexpr float kRockRadius = 0.9f;

world::Scenery& makeScenery(const std::string& id, const std::string& name, const char* model, std::vector<world::Placement> placements,
                            float solidRadius, float solidHeight) {
    GameObject& o = makeObject(id, name);
    auto& s = o.addComponent<world::Scenery>();
    s.model = model;
    s.placements = std::move(placements);
    if (solidRadius > 0.0f) {
        o.addComponent<eng::CompoundCollider>();
        s.solidRadius = solidRadius;
        s.solidHeight = solidHeight;
    }
    return s;
}

// A wood: clumps of trees (each its own object, so that the distant ones are not drawn), a few
// single trees between them, and rocks.
void plantWoods(const std::string& id, const std::string& name, Planter& planter, glm::vec2 lo, glm::vec2 hi, int clumps,
                int clumpSize, int singles, int rocks, float pineShare) {
    const std::array<const char*, 2> kinds{"tree_pine", "tree_round"};
    std::array<std::vector<world::Placement>, 2> single;
    std::vector<world::Placement> stones;
    for (int c = 0; c < clumps; ++c) {
        const glm::vec2 centre(planter.between(lo.x, hi.x), planter.between(lo.y, hi.y));
        const int kind = planter.uniform() < pineShare ? 0 : 1;
        std::vector<world::Placement> trees;
        planter.clump(centre, 38.0f, clumpSize, 2.6f, 0.8f, 1.4f, trees);
        if (trees.empty()) continue;
        makeScenery(id + "/wood" + std::to_string(c + 1), name + "Wood" + std::to_string(c + 1), kinds[static_cast<std::size_t>(kind)],
                    std::move(trees), kTrunkRadius, kTrunkHeight);
    }
    for (int i = 0; i < singles; ++i) {
        const int kind = planter.uniform() < pineShare ? 0 : 1;
        planter.plant({planter.between(lo.x, hi.x), planter.between(lo.y, hi.y)}, 2.6f, 0.8f, 1.5f, single[static_cast<std::size_t>(kind)]);
    }
    for (int i = 0; i < rocks; ++i) planter.plant({planter.between(lo.x, hi.x), planter.between(lo.y, hi.y)}, 1.5f, 0.5f, 1.8f, stones);
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        if (!single[kind].empty())
            makeScenery(id + "/trees-" + std::to_string(kind + 1), name + "Trees" + std::to_string(kind + 1), kinds[kind], std::move(single[kind]),
                        kTrunkRadius, kTrunkHeight);
    if (!stones.empty()) makeScenery(id + "/rocks", name + "Rocks", "rock", std::move(stones), kRockRadius, 0.0f);
}

// A building the truck cannot drive through: its model on a box collider of its size.
void makeBuilding(const std::string& id, const std::string& name, const char* model, glm::vec3 size, glm::vec2 at,
                  float heading) {
    GameObject& o = makeObject(id, name, nullptr, onGround(at), heading);
    o.addComponent<eng::ModelRenderer>().model = model;
    auto& box = o.addComponent<eng::BoxCollider>();
    box.size = size;
    box.center = {0.0f, size.y / 2, 0.0f};
}

// Fence segments along the sides of a rectangle, `along` facing the heading's z axis.
void fenceRound(std::vector<world::Placement>& fence, glm::vec2 centre, glm::vec2 x, glm::vec2 z, glm::vec2 size, float heading) {
    for (int side = 0; side < 4; ++side) {
        const bool alongZ = side % 2 == 0;
        const float length = alongZ ? size.y : size.x;
        const glm::vec2 dir = alongZ ? z : x;
        const glm::vec2 out = (alongZ ? x * size.x : z * size.y) * 0.5f * (side < 2 ? 1.0f : -1.0f);
        const int n = static_cast<int>(length / kFenceLength);
        for (int k = 0; k < n; ++k) {
            // Leave a gate in the side nearest the road.
            if (side == 3 && k == n / 2) continue;
            const glm::vec2 p = centre + out + dir * ((static_cast<float>(k) + 0.5f) * kFenceLength - length / 2);
            fence.push_back({onGround(p), heading + (alongZ ? 90.0f : 0.0f), 1.0f});
        }
    }
}

// A farm beside the loading point, off the road and the way past it: a barn and a farmhouse
// facing the road with a fenced paddock behind them, all on flat ground.
struct Farm {
    glm::vec2 barn, house, paddock;
    glm::vec2 x, z;  // the farm's own axes on the ground; z points to the road
    float heading;   // degrees, turning +z onto z
};

bool planFarm(const KeepOut& keepOut, const LevelRoute& r, Farm& farm) {
    const glm::vec2 in = glm::normalize(r.loading - r.start);
    for (float back : {30.0f, 50.0f, 10.0f, 70.0f})
        for (float side : {1.0f, -1.0f}) {
            const glm::vec2 c = r.loading - in * back + leftOf(in) * side * 44.0f;
            if (!keepOut.allows(c, 20.0f)) continue;
            farm.z = -leftOf(in) * side;
            farm.x = {farm.z.y, -farm.z.x};
            farm.heading = glm::degrees(std::atan2(farm.z.x, farm.z.y));
            farm.barn = c - farm.x * 9.0f;
            farm.house = c + farm.x * 10.0f + farm.z * 2.0f;
            farm.paddock = c - farm.x * 2.0f - farm.z * 14.0f;
            return true;
        }
    return false;
}

// Flat ground under the farm: clearings from the barn to the house and back to the paddock.
void clearFarm(world::Terrain& terrain, const Farm& f) {
    terrain.clearings.emplace_back(f.barn.x, f.barn.y, f.house.x, f.house.y);
    const glm::vec2 middle = (f.barn + f.house) / 2.0f;
    terrain.clearings.emplace_back(middle.x, middle.y, f.paddock.x, f.paddock.y);
}

void buildFarm(const std::string& id, const std::string& name, const Farm& f, Planter& planter) {
    makeBuilding(id + "/barn", name + "Barn", "barn", kBarnSize, f.barn, f.heading);
    makeBuilding(id + "/farmhouse", name + "Farmhouse", "farmhouse", kFarmhouseSize, f.house, f.heading);
    planter.occupy(f.barn, 10.0f);
    planter.occupy(f.house, 8.0f);
    planter.occupy(f.paddock, 13.0f);
    std::vector<world::Placement> fence;
    fenceRound(fence, f.paddock, f.x, f.z, {24.0f, 9.0f}, f.heading);
    for (world::Placement& p : fence) p.position.y = planter.groundAt({p.position.x, p.position.z});
    makeScenery(id + "/fence", name + "Fence", "fence", std::move(fence), 0.0f, 0.0f);
}

std::string number(int level) { return std::to_string(level + 1); }

}  // namespace

GameObject& makeGround() { return makeObject("ground", "Ground"); }

void dressGameplayWorld(GameObject& ground) {
    const auto& routes = levelRoutes();
    world::Terrain& terrain = makeTerrain(ground, kGameplayGround);
    std::vector<KeepOut> keepOuts(routes.size());
    std::vector<Farm> farms(routes.size());
    std::vector<bool> hasFarm(routes.size(), false);

    // First everything that shapes the ground, so that its heights are final before anything
    // is set on it.
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const LevelRoute& r = routes[i];
        const int level = static_cast<int>(i);
        const std::vector<glm::vec2> line{r.start, r.loading, r.cages, r.final};
        terrain.roads.emplace_back(&makeRoad("road" + number(level), "Road" + number(level), line, false));
        KeepOut& k = keepOuts[i];
        keepOffRoad(k, line, false);
        for (glm::vec2 p : line) {
            terrain.clearings.emplace_back(p.x, p.y, p.x, p.y);
            k.strip(p, p, kMarkerClear);
        }
        // Flat and clear on past each marker, for a truck that comes in too fast.
        for (std::size_t leg = 0; leg + 1 < line.size(); ++leg) {
            const glm::vec2 end = line[leg + 1];
            const glm::vec2 on = glm::normalize(end - line[leg]);
            const glm::vec2 flat = end + on * kFlatRunOut;
            terrain.clearings.emplace_back(end.x, end.y, flat.x, flat.y);
            k.strip(end, end + on * kClearRunOut, kRoadWidth / 2 + kRoadShoulder + 6.0f);
        }
        for (std::size_t w = 0; w < r.water.size(); ++w) {
            const std::string name = "Water" + number(level) + std::string(1, static_cast<char>('a' + w));
            GameObject* object = eng::World::current().find(name, true);
            if (!object) throw std::runtime_error("dressing the gameplay scene: no water object \"" + name + "\"");
            terrain.pools.emplace_back(&addWater(*object, r.water[w].size));
            k.pools.push_back({r.water[w].centre, r.water[w].size, r.water[w].heading});
        }
        k.lo = areaCentre(level) - kLevelArea;
        k.hi = areaCentre(level) + kLevelArea;
        hasFarm[i] = planFarm(k, r, farms[i]);
        if (hasFarm[i]) clearFarm(terrain, farms[i]);
    }

    for (std::size_t i = 0; i < routes.size(); ++i) {
        const int level = static_cast<int>(i);
        const std::string id = "scenery" + number(level);
        const std::string name = "Scenery" + number(level);
        Planter planter(keepOuts[i], terrain, 1000u + static_cast<std::uint32_t>(level));
        if (hasFarm[i]) buildFarm(id + "/farm", name + "Farm", farms[i], planter);
        plantWoods(id, name, planter, keepOuts[i].lo, keepOuts[i].hi, 9, 22, 40, 30, level < 5 ? 0.35f : 0.7f);
    }
}

void dressDrivingWorld(GameObject& ground, DrivingWorld kind) {
    const bool forest = kind == DrivingWorld::Forest;
    world::Terrain& terrain = makeTerrain(ground, {600.0f, 600.0f});
    terrain.seed = forest ? 7 : 3;
    terrain.hillHeight = forest ? 9.0f : 2.5f;
    if (!forest) {
        terrain.grass = {0.36f, 0.45f, 0.26f, 1.0f};
        terrain.dryGrass = {0.5f, 0.5f, 0.38f, 1.0f};
    }
    // A loop of road through the start, which runs straight along +z from (0, 0).
    const std::vector<glm::vec2> loop =
        forest ? std::vector<glm::vec2>{{0, -100}, {0, 120}, {-60, 190}, {-170, 180}, {-220, 40}, {-170, -110}, {-70, -170}}
               : std::vector<glm::vec2>{{0, -130}, {0, 130}, {150, 130}, {150, -130}};
    terrain.roads.emplace_back(&makeRoad("road", "Road", loop, true));
    KeepOut k;
    keepOffRoad(k, loop, true);
    k.strip({0.0f, 0.0f}, {0.0f, 0.0f}, kMarkerClear);
    k.lo = glm::vec2(-280.0f);
    k.hi = glm::vec2(280.0f);
    if (forest) {
        // A pond in the woods, well off the road.
        GameObject& pond = makeObject("pond", "Pond", nullptr, {-110.0f, 0.0f, 20.0f}, 20.0f);
        terrain.pools.emplace_back(&addWater(pond, {26.0f, 40.0f}));
        k.pools.push_back({{-110.0f, 20.0f}, {26.0f, 40.0f}, 20.0f});
    }
    Planter planter(k, terrain, forest ? 77u : 33u);
    if (forest) {
        plantWoods("scenery", "Scenery", planter, k.lo, k.hi, 30, 32, 220, 60, 0.8f);
        return;
    }
    // The town: houses and barns in rows outside and inside the loop, trees between.
    struct Building {
        glm::vec2 at;
        float heading;
        bool barn;
    };
    std::vector<Building> town;
    for (float z = -110.0f; z <= 110.0f; z += 36.0f)
        for (float x : {-40.0f, 75.0f, 190.0f}) {
            const glm::vec2 at(x, z);
            if (!k.allows(at, 9.0f)) continue;
            const float heading = x < 0.0f ? 90.0f : (x > 150.0f ? -90.0f : (z < 0.0f ? 180.0f : 0.0f));
            town.push_back({at, heading, town.size() % 3 == 2});
            terrain.clearings.emplace_back(at.x, at.y, at.x, at.y);
        }
    for (std::size_t b = 0; b < town.size(); ++b) {
        const Building& t = town[b];
        const std::string n = std::to_string(b + 1);
        makeBuilding("town/building" + n, "Building" + n, t.barn ? "barn" : "farmhouse", t.barn ? kBarnSize : kFarmhouseSize,
                     t.at, t.heading);
        planter.occupy(t.at, 10.0f);
    }
    plantWoods("scenery", "Scenery", planter, k.lo, k.hi, 10, 16, 90, 20, 0.3f);
}

}  // namespace tools
