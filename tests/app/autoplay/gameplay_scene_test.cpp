// The shipped gameplay scene: every level's route lies on the ground with its legs tens to a
// few hundred metres long, the water off every leg, and no marker on a leg before its turn;
// and `truckgame check` and the scene's load refuse it when a per-level list is one entry short.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/run_truckgame.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/level/level_setup.h"
#include "support/temp_assets.h"
#include "world/terrain/terrain.h"

namespace {

namespace fs = std::filesystem;
using eng::GameObject;

const fs::path kAssets = fs::path(TRUCK_SOURCE_DIR) / "assets";

glm::vec2 flat(const GameObject& o) { return {o.transform().position().x, o.transform().position().z}; }

// Metres from point p to the segment from a to b.
float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + t * ab);
}

// Metres from the segment to the nearest point of a box seen from above, turned as `turn`.
float distanceToBox(glm::vec2 a, glm::vec2 b, glm::vec2 centre, glm::vec2 half, const glm::quat& turn) {
    // Sampled finely enough for metre-sized answers.
    float best = 1e9f;
    for (int i = 0; i <= 400; ++i) {
        const glm::vec2 p = a + (b - a) * (static_cast<float>(i) / 400.0f);
        const glm::vec3 local = glm::inverse(turn) * glm::vec3(p.x - centre.x, 0.0f, p.y - centre.y);
        const glm::vec2 outside = glm::max(glm::abs(glm::vec2(local.x, local.z)) - half, glm::vec2(0.0f));
        best = std::min(best, glm::length(outside));
    }
    return best;
}

TEST(GameplayScene, EveryLevelsRouteIsDrivable) {
    eng::EngineOptions options;
    options.assets = kAssets;
    eng::Engine engine(std::move(options));
    ASSERT_TRUE(engine.scenes().loadNow("Pelorin_GamePlay"));
    const auto managers = eng::componentsOfType<Pelorin_GamplayManager>(engine.world());
    ASSERT_EQ(managers.size(), 1u);
    const Pelorin_GamplayManager& m = *managers[0];
    const GameObject& ground = *engine.world().find("Ground", true);
    ASSERT_TRUE(ground.getComponent<world::Terrain>());
    const glm::vec2 groundSize = ground.getComponent<world::Terrain>()->size;

    struct Pool {
        glm::vec2 centre, half;
        glm::quat turn;
    };
    std::vector<Pool> pools;
    for (auto* water : eng::componentsOfType<Pelorin_WaterDetector>(engine.world())) {
        const glm::vec3 size = water->gameObject().getComponent<eng::BoxCollider>()->size;
        pools.push_back({flat(water->gameObject()), glm::vec2(size.x, size.z) / 2.0f, water->transform().rotation()});
    }
    EXPECT_GE(pools.size(), 10u);

    for (std::size_t level = 0; level < 10; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level + 1);
        const GameObject& loading = *m.RandomLoaderAnimals[level];
        const auto& loader = *loading.getComponent<Pelorin_LoaderPosition>();
        const std::array<glm::vec2, 4> route{flat(*m.trucksStartPositons[level]), flat(loading),
                                             flat(*m.finalPointsInCages[level]), flat(*loader.finalPositions[level])};
        for (glm::vec2 p : route) {
            EXPECT_LT(std::abs(p.x), groundSize.x / 2 - 50.0f);
            EXPECT_LT(std::abs(p.y), groundSize.y / 2 - 50.0f);
        }
        for (std::size_t leg = 0; leg < 3; ++leg) {
            const float length = glm::distance(route[leg], route[leg + 1]);
            EXPECT_GE(length, 40.0f) << "leg " << leg;
            EXPECT_LE(length, 400.0f) << "leg " << leg;
            for (const Pool& pool : pools)
                EXPECT_GE(distanceToBox(route[leg], route[leg + 1], pool.centre, pool.half, pool.turn), 20.0f) << "leg " << leg;
        }
        // The cage target is live from the start and the final marker from the loading: neither
        // may lie on the leg before its own.
        EXPECT_GE(distanceToSegment(route[2], route[0], route[1]), 20.0f);
        EXPECT_GE(distanceToSegment(route[3], route[1], route[2]), 20.0f);
    }
}

// The shipped assets with one list of the gameplay scene made one entry shorter.
void shorten(const support::TempAssets& copy, const std::string& objectId, const std::string& type,
             const std::string& field) {
    nlohmann::json scene = nlohmann::json::parse(support::readFile(kAssets / "scenes" / "Pelorin_GamePlay.json"));
    for (auto& object : scene["objects"]) {
        if (object["id"] != objectId) continue;
        for (auto& component : object["components"])
            if (component["type"] == type) component["fields"][field].erase(component["fields"][field].size() - 1);
    }
    copy.scene("Pelorin_GamePlay", scene.dump(1));
}

TEST(GameplayScene, CheckPassesTheShippedSceneAndRefusesAShortPerLevelList) {
    auto result = app_test::runTruckgame({"--assets", kAssets.string(), "check"});
    EXPECT_EQ(result.status, 0) << result.output;

    struct Case {
        const char* objectId;
        const char* type;
        const char* field;
    };
    const Case cases[] = {
        {"game-manager", "Pelorin_GamplayManager", "trucksStartPositons"},
        {"game-manager", "Pelorin_GamplayManager", "RandomLoaderAnimals"},
        {"level4/loading", "Pelorin_LoaderPosition", "finalPositions"},
        {"level4/loading", "Pelorin_RandomeIndexGenerator", "RandomLoaderAnimals"},
        {"cage-target", "Pelorin_MoveToCagesPosition", "trucksList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        support::TempAssets copy;
        fs::copy(kAssets, copy.dir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        shorten(copy, c.objectId, c.type, c.field);
        result = app_test::runTruckgame({"--assets", copy.dir().string(), "check"});
        EXPECT_EQ(result.status, 2) << result.output;
        const std::string fault = std::string("object \"") + c.objectId + "\": " + c.type + "." + c.field + ": has 9 entries";
        EXPECT_NE(result.output.find(fault), std::string::npos) << fault << " not in:\n" << result.output;
        // A level would index past the list's end: the load is refused with that line too.
        copy.write("load.scn", "load Pelorin_GamePlay\n");
        const auto load = app_test::runTruckgame({"--assets", copy.dir().string(), "scenario", (copy.dir() / "load.scn").string()});
        EXPECT_EQ(load.status, 2) << load.output;
        EXPECT_NE(load.output.find("error: scene \"Pelorin_GamePlay\" not loaded: " +
                                   (copy.dir() / "scenes" / "Pelorin_GamePlay.json").string() + ": " + fault),
                  std::string::npos)
            << load.output;
    }
}

// The check holds the shipped scene to the driving rules: water moved onto the way straight on
// past the final point, a road bent away from its level's leg, or a pool drawn smaller than
// its trigger are each refused with a line that says where.
TEST(GameplayScene, CheckRefusesAWorldThatBreaksTheDrivingRules) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json& object)> change;  // applied to the object of that name
        const char* object;
        const char* fault;
    };
    const Case cases[] = {
        {"water past the final point", [](nlohmann::json& o) { o["transform"] = {{"position", {-855, 0, -186}}}; }, "Water1b",
         "water \"Water1b\" lies 0.0 m from the way straight on past the end of level 1's leg from the cages to the final point"},
        {"a road off its leg",
         [](nlohmann::json& o) {
             for (auto& c : o["components"])
                 if (c["type"] == "Road") c["fields"]["points"][2][0] = c["fields"]["points"][2][0].get<float>() + 30.0f;
         },
         "Road3", "level 3's leg from the loading point to the cages leaves the roads"},
        {"a pool drawn smaller",
         [](nlohmann::json& o) {
             for (auto& c : o["components"])
                 if (c["type"] == "Water") c["fields"]["size"] = {10, 34};
         },
         "Water4a", "water \"Water4a\" is drawn 10 x 34 m but its trigger is 20 x 34 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempAssets copy;
        fs::copy(kAssets, copy.dir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        nlohmann::json scene = nlohmann::json::parse(support::readFile(kAssets / "scenes" / "Pelorin_GamePlay.json"));
        int changed = 0;
        for (auto& object : scene["objects"])
            if (object["name"] == c.object) {
                c.change(object);
                ++changed;
            }
        ASSERT_EQ(changed, 1);
        copy.scene("Pelorin_GamePlay", scene.dump(1));
        const auto result = app_test::runTruckgame({"--assets", copy.dir().string(), "check"});
        EXPECT_EQ(result.status, 2) << result.output;
        EXPECT_NE(result.output.find(c.fault), std::string::npos) << c.fault << " not in:\n" << result.output;
    }
}

}  // namespace
