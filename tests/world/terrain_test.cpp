// The terrain: exactly flat on its flat strips, hills away from them, basins under its pools
// with the water's edge at the pool's edge and sand round it, the same heights from the same
// layout; and in the shipped gameplay scene, the drawn ground is where the truck's physics
// finds it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <filesystem>

#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "world/terrain/terrain.h"
#include "world/terrain/terrain_layout.h"

namespace {

namespace fs = std::filesystem;

world::TerrainLayout sample() {
    world::TerrainLayout l;
    l.corner = {-200.0f, -200.0f};
    l.columns = 101;
    l.rows = 101;
    l.spacing = 4.0f;
    l.flats = {{{-150.0f, 0.0f}, {150.0f, 40.0f}, 16.0f}, {{0.0f, -150.0f}, {0.0f, -150.0f}, 20.0f}};
    l.basins = {{{60.0f, -60.0f}, {20.0f, 34.0f}, 30.0f}};
    return l;
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = glm::dot(ab, ab) > 0.0f ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

TEST(TerrainLayout, FlatWhereToldHillsElsewhereAndABasinUnderThePool) {
    const world::TerrainLayout l = sample();
    const world::TerrainGrid g = world::buildTerrain(l);
    ASSERT_TRUE(g.field.valid());
    int flat = 0, hill = 0;
    float highest = 0.0f;
    for (int j = 0; j < l.rows; ++j)
        for (int i = 0; i < l.columns; ++i) {
            const glm::vec2 p = l.corner + glm::vec2(i, j) * l.spacing;
            float near = 1e9f;
            for (const world::FlatStrip& s : l.flats) near = std::min(near, segmentDistance(p, s.a, s.b) - s.reach);
            const float pool = world::basinDistance(l.basins[0], p);
            const float h = g.field.at(i, j);
            if (near <= 0.0f && pool > l.shore) {
                EXPECT_EQ(h, 0.0f) << "at " << p.x << ", " << p.y;
                ++flat;
            }
            if (near > l.rise && pool > l.shore + 20.0f) {
                EXPECT_GT(h, 0.0f) << "at " << p.x << ", " << p.y;
                highest = std::max(highest, h);
                ++hill;
            }
            // Below the water inside the pool, above it (or level with the flat ground) outside.
            if (pool < -0.5f) {
                EXPECT_LT(h, l.waterLevel) << "at " << p.x << ", " << p.y;
            } else if (pool > 0.5f) {
                EXPECT_GT(h, l.waterLevel) << "at " << p.x << ", " << p.y;
            }
            const std::uint8_t sand = g.sand[static_cast<std::size_t>(j * l.columns + i)];
            if (std::abs(pool) < l.shore * 0.6f) {
                EXPECT_GT(sand, 200) << "at " << p.x << ", " << p.y;
            } else if (pool > l.shore + 3.0f) {
                EXPECT_EQ(sand, 0) << "at " << p.x << ", " << p.y;
            }
        }
    EXPECT_GT(flat, 500);
    EXPECT_GT(hill, 3000);
    EXPECT_GT(highest, l.hillHeight);
    EXPECT_LT(highest, l.hillHeight * 6.0f);
    EXPECT_NEAR(g.field.heightAt(260.0f, 140.0f), -l.waterDepth, 0.01f);  // the pool's middle, in the grid's space
}

TEST(TerrainLayout, TheSameLayoutGivesTheSameHeightsAndAnotherSeedOthers) {
    world::TerrainLayout l = sample();
    const world::TerrainGrid a = world::buildTerrain(l);
    EXPECT_EQ(a.field.heights, world::buildTerrain(l).field.heights);
    EXPECT_EQ(a.sand, world::buildTerrain(l).sand);
    l.seed = 2;
    const world::TerrainGrid b = world::buildTerrain(l);
    EXPECT_NE(a.field.heights, b.field.heights);
    // The flat ground stays flat whatever the hills.
    EXPECT_EQ(b.field.heightAt(200.0f, 220.0f), 0.0f);
}

// Where the drawn triangles put the ground under (x, z): the mesh's own triangle there.
std::optional<float> drawnHeight(const eng::Mesh& mesh, const glm::mat4& world, float x, float z) {
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        glm::vec3 v[3];
        for (int k = 0; k < 3; ++k) v[k] = world * glm::vec4(mesh.vertices[mesh.indices[t + static_cast<std::size_t>(k)]].position, 1.0f);
        const glm::vec2 a(v[0].x, v[0].z), b(v[1].x, v[1].z), c(v[2].x, v[2].z), p(x, z);
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const float u = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
        const float w = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
        if (u < -1e-5f || w < -1e-5f || u + w > 1.0f + 1e-5f) continue;
        return u * v[0].y + w * v[1].y + (1.0f - u - w) * v[2].y;
    }
    return std::nullopt;
}

TEST(ShippedTerrain, TheDrawnGroundIsWhereThePhysicsFindsIt) {
    eng::EngineOptions options;
    options.assets = fs::path(TRUCK_SOURCE_DIR) / "assets";
    eng::Engine engine(std::move(options));
    ASSERT_TRUE(engine.scenes().loadNow("Pelorin_GamePlay"));
    auto* terrain = engine.world().find("Ground", true)->getComponent<world::Terrain>();
    ASSERT_TRUE(terrain);
    const auto* ground = terrain->gameObject().getComponent<eng::HeightfieldCollider>();
    ASSERT_TRUE(ground);
    std::vector<eng::MeshDraw> draws;
    terrain->collectDraws(draws);
    ASSERT_GT(draws.size(), 10u);
    auto& physics = engine.service<eng::PhysicsWorld>();
    int compared = 0;
    float steepest = 0.0f;
    const glm::vec3 eye = eng::cameras().main()->transform().position();
    int fine = 0;
    for (std::size_t d = 0; d < draws.size(); ++d) {
        const eng::Mesh& mesh = *draws[d].mesh;
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const eng::MeshVertex& v : mesh.vertices) {
            const glm::vec3 p = draws[d].world * glm::vec4(v.position, 1.0f);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // Tiles near the camera are drawn with the collider's own triangles (the grid's spacing
        // between neighbours), the far ones coarser.
        const float step = mesh.vertices[1].position.x - mesh.vertices[0].position.x;
        const glm::vec2 outside = glm::max(glm::max(glm::vec2(lo.x, lo.z) - glm::vec2(eye.x, eye.z), glm::vec2(eye.x, eye.z) - glm::vec2(hi.x, hi.z)),
                                           glm::vec2(0.0f));
        const float away = glm::length(outside);
        if (away < terrain->detailDistance - 1.0f) {
            EXPECT_FLOAT_EQ(step, terrain->spacing);
        } else if (away > terrain->detailDistance + 1.0f) {
            EXPECT_FLOAT_EQ(step, 2.0f * terrain->spacing);
        }
        if (step != terrain->spacing) continue;
        ++fine;
        for (int k = 0; k < 36; ++k) {
            // Spread over the tile, off the sample lines.
            const float x = lo.x + (hi.x - lo.x) * (0.03f + 0.94f * static_cast<float>((k * 7) % 36) / 35.0f) + 0.3f;
            const float z = lo.z + (hi.z - lo.z) * (0.03f + 0.94f * static_cast<float>((k * 11) % 36) / 35.0f) + 0.7f;
            const std::optional<float> drawn = drawnHeight(mesh, draws[d].world, x, z);
            if (!drawn) continue;
            const auto hit = physics.raycast({x, 100.0f, z}, {0.0f, -1.0f, 0.0f}, 200.0f, eng::RayTriggers::Ignore);
            ASSERT_TRUE(hit) << x << ", " << z;
            // A building standing there is not the ground.
            if (hit->collider != ground) continue;
            EXPECT_NEAR(hit->point.y, *drawn, 2e-3f) << "at " << x << ", " << z;
            EXPECT_NEAR(terrain->heightAt({x, 0.0f, z}), *drawn, 2e-3f) << "at " << x << ", " << z;
            steepest = std::max(steepest, 1.0f - hit->normal.y);
            ++compared;
        }
    }
    EXPECT_GT(fine, 8);
    EXPECT_GT(compared, 100);
    // Gentle hills: nowhere steeper than about 35 degrees.
    EXPECT_LT(steepest, 1.0f - std::cos(glm::radians(35.0f)));
}

}  // namespace
