// The shipped driving scenes keep their scenery where the truck has no business: off every road
// and its flat shoulders, away from every marker and start spot, off the way straight on past
// each marker, out of the water; every piece stands on the ground, and trees and rocks are
// solid.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/model_renderer.h"
#include "game/level/level_setup.h"
#include "world/road/road.h"
#include "world/scenery/scenery.h"
#include "world/terrain/terrain.h"
#include "world/water/water.h"

namespace {

namespace fs = std::filesystem;

// Drops the height and keeps world z as the second component, so every distance below is measured
// in plan. Height is checked separately against the terrain.
glm::vec2 flat(glm::vec3 p) { return {p.x, p.z}; }

// Projects p onto the line and clamps t, so points beyond an end measure to that end: from (0,0)
// to (10,0), p = (13,4) gives t = 1.3, clamped to 1, and distance 5. When a equals b, t stays 0
// instead of dividing by zero, and the segment acts as a point.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = glm::dot(ab, ab) > 0.0f ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

// Lower limits for one scene. The piece total covers scenery placements plus barns and farmhouses;
// the building count covers only the latter two.
struct SceneCase {
    const char* scene;
    std::size_t pieces;    // at least
    int buildings;         // at least
};

class ShippedScenery : public ::testing::TestWithParam<SceneCase> {};

TEST_P(ShippedScenery, StandsOnTheGroundOffTheWay) {
    eng::EngineOptions options;
    options.assets = fs::path(TRUCK_SOURCE_DIR) / "assets";
    eng::Engine engine(std::move(options));
    const SceneCase& c = GetParam();
    ASSERT_TRUE(engine.scenes().loadNow(c.scene));
    eng::World& world = engine.world();
    auto* terrain = world.find("Ground", true)->getComponent<world::Terrain>();
    ASSERT_TRUE(terrain);

    // A strip that pieces must keep off: everything within `clear` of the segment a-b. The piece's
    // own radius is added when the two are compared.
    struct Line {
        glm::vec2 a, b;
        float clear;
        std::string what;
    };
    std::vector<Line> keepOff;
    for (world::Road* road : eng::componentsOfType<world::Road>(world)) {
        const std::vector<glm::vec3> line = road->worldLine();
        // Testing k + 1 against the size keeps an empty or one-point line from entering the loop;
        // size() - 1 would wrap round on an empty one.
        for (std::size_t k = 0; k + 1 < line.size(); ++k)
            keepOff.push_back({flat(line[k]), flat(line[k + 1]), road->width / 2 + road->shoulder, "road " + road->name()});
    }
    // With nothing to keep off, the distance loop at the end would pass without testing anything.
    ASSERT_FALSE(keepOff.empty());
    for (auto* m : eng::componentsOfType<Pelorin_GamplayManager>(world))
        for (std::size_t i = 0; i < m->trucksStartPositons.size(); ++i) {
            const auto* loader = m->RandomLoaderAnimals[i]->getComponent<Pelorin_LoaderPosition>();
            // The order is the order of driving: start, animal, cage, final position. The strips
            // past the markers take their direction from neighbouring entries, so reordering these
            // would point them the wrong way.
            const std::vector<glm::vec2> route{flat(m->trucksStartPositons[i]->transform().position()),
                                               flat(m->RandomLoaderAnimals[i]->transform().position()),
                                               flat(m->finalPointsInCages[i]->transform().position()),
                                               flat(loader->finalPositions[i]->transform().position())};
            const std::string level = "level " + std::to_string(i + 1);
            // A segment of no length makes a circle of radius 30 round the marker.
            for (glm::vec2 p : route) keepOff.push_back({p, p, 30.0f, level + "'s markers"});
            for (std::size_t k = 1; k < route.size(); ++k) {
                // Carries on 80 m in the direction of arrival: driving from (0,0) to (0,100) keeps
                // the stretch up to (0,180) clear. The loop starts at 1 because the start spot has
                // no direction of arrival.
                const glm::vec2 on = route[k] + glm::normalize(route[k] - route[k - 1]) * 80.0f;
                keepOff.push_back({route[k], on, 12.0f, level + "'s way on past a marker"});
            }
        }
    std::vector<world::Basin> pools;
    for (world::Water* w : eng::componentsOfType<world::Water>(world)) pools.push_back(w->basin());

    struct Piece {
        glm::vec3 at;
        float radius;
        std::string what;
    };
    std::vector<Piece> pieces;
    int solid = 0;
    for (world::Scenery* s : eng::componentsOfType<world::Scenery>(world)) {
        // Stops here when the list is empty, since front() is read below.
        ASSERT_FALSE(s->placements.empty()) << s->name();
        // Trees and rocks stop a truck that drives into them: one part per piece.
        if (s->model != "fence") {
            const auto* collider = s->gameObject().getComponent<eng::CompoundCollider>();
            ASSERT_TRUE(collider && collider->parts()) << s->name();
            EXPECT_EQ(collider->parts()->size(), s->placements.size()) << s->name();
            const glm::vec3 first = s->placements.front().position;
            // The ray runs from 40 above the first placement to 40 below it. The first thing
            // struck must be this scenery's own collider, so a part missing there would show as a
            // hit on something else.
            const auto hit = engine.service<eng::PhysicsWorld>().raycast(first + glm::vec3(0.0f, 40.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 80.0f,
                                                                         eng::RayTriggers::Ignore);
            ASSERT_TRUE(hit) << s->name();
            EXPECT_EQ(hit->collider, collider) << s->name();
            ++solid;
        }
        for (const world::Placement& p : s->placements) {
            pieces.push_back({glm::vec3(s->transform().localToWorld() * glm::vec4(p.position, 1.0f)), 1.0f, s->name() + " (" + s->model + ")"});
            // On the ground where it stands or a little into it, never floating.
            const float below = terrain->heightAt(pieces.back().at) - pieces.back().at.y;
            // Positive means sunk. With ground at 2.0, a piece at 1.9 gives 0.1 and passes, while
            // one at 2.05 gives -0.05 and fails as floating.
            EXPECT_GE(below, -0.04f) << pieces.back().what;
            EXPECT_LE(below, 0.2f) << pieces.back().what;
        }
    }
    int buildings = 0;
    for (eng::ModelRenderer* r : eng::componentsOfType<eng::ModelRenderer>(world))
        if (r->model == "barn" || r->model == "farmhouse") {
            // Buildings join the same list with a radius of 7 instead of 1, so the checks below
            // cover them too: near a marker a building needs 30 + 7 = 37.
            pieces.push_back({r->transform().position(), 7.0f, r->name()});
            EXPECT_NEAR(r->transform().position().y, terrain->heightAt(r->transform().position()), 1e-4f) << r->name();
            ++buildings;
        }
    EXPECT_GE(buildings, c.buildings);
    EXPECT_GT(solid, 3);
    EXPECT_GE(pieces.size(), c.pieces);
    for (const Piece& piece : pieces) {
        for (const Line& l : keepOff)
            EXPECT_GE(segmentDistance(flat(piece.at), l.a, l.b), l.clear + piece.radius) << piece.what << " on " << l.what;
        // The distance is negative inside a pool, so exceeding the shore width keeps a piece off
        // the sand as well as out of the water.
        for (const world::Basin& b : pools) EXPECT_GT(world::basinDistance(b, flat(piece.at)), terrain->shore) << piece.what << " in water";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedScenery,
                         ::testing::Values(SceneCase{"Pelorin_GamePlay", 1200, 20}, SceneCase{"DorvCity 4", 150, 10},
                                           SceneCase{"DorvCity", 500, 0}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "DorvCity 4" becomes "DorvCity4", which still differs from
                             // "DorvCity".
                             std::string name = info.param.scene;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
