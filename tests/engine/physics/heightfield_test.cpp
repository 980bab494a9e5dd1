// Heightfield colliders: the height between samples follows the grid's two triangles per cell,
// and rays and falling bodies meet the ground exactly there, wherever the object and the
// collider's centre put the grid; a collider without a grid collides with nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/physics/heightfield.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// A 3 x 3 grid, 2 m apart, flat but for the middle sample at 4 m.
eng::Heightfield bump() {
    eng::Heightfield f;
    f.columns = 3;
    f.rows = 3;
    f.spacing = 2.0f;
    f.heights = {0, 0, 0, 0, 4, 0, 0, 0, 0};
    return f;
}

TEST(Heightfield, HeightBetweenSamplesFollowsTheCellsTriangles) {
    const eng::Heightfield f = bump();
    struct Case {
        float x, z, height;
    };
    // In the first cell the middle sample is corner (1, 1): the triangle on the far side of the
    // diagonal from (1, 0) to (0, 1) holds it, the near one does not.
    const Case cases[] = {
        {2, 2, 4},        // on the sample
        {0, 0, 0},        // a corner
        {0.5f, 0.5f, 0},  // near triangle: the bump does not reach it
        {1.5f, 1.5f, 2},  // far triangle, halfway up towards the bump
        {1, 1, 0},        // on the diagonal
        {2.5f, 2.5f, 2},  // the last cell: the bump is its own first corner
        {3, 3, 0},        // on that cell's diagonal, which runs between two flat samples
        {3, 1, 2},        // the cell beside: its diagonal runs from a flat sample to the bump
        {-5, 2, 0},       // outside: clamped to the edge
        {2, 9, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(f.heightAt(c.x, c.z), c.height, 1e-5f) << c.x << ", " << c.z;
    EXPECT_FLOAT_EQ(f.lowest(), 0.0f);
    EXPECT_FLOAT_EQ(f.highest(), 4.0f);
    eng::Heightfield broken = f;
    broken.heights.pop_back();
    EXPECT_FALSE(broken.valid());
}

using HeightfieldCollider = PhysicsTest;

// Rough ground: 9 x 7 samples 2.5 m apart with heights from -3 to 5 m.
std::shared_ptr<eng::Heightfield> rough() {
    auto f = std::make_shared<eng::Heightfield>();
    f->columns = 9;
    f->rows = 7;
    f->spacing = 2.5f;
    std::uint32_t state = 12345;
    for (int k = 0; k < f->columns * f->rows; ++k) {
        state = state * 1664525u + 1013904223u;
        f->heights.push_back(-3.0f + 8.0f * static_cast<float>(state >> 8) / 16777216.0f);
    }
    return f;
}

TEST_F(HeightfieldCollider, RaysMeetTheTrianglesWhereverTheGridIsPlaced) {
    const auto field = rough();
    GameObject& ground = object("Ground", {10.0f, 1.0f, -5.0f});
    ground.transform().setLocalEulerAngles({0.0f, 30.0f, 0.0f});
    auto& collider = ground.addComponent<eng::HeightfieldCollider>();
    collider.center = {-3.0f, 0.5f, 2.0f};
    collider.setHeightfield(field);
    const glm::mat4 toWorld = ground.transform().localToWorld();
    int hits = 0;
    for (int a = 0; a <= 24; ++a)
        for (int b = 0; b <= 18; ++b) {
            // Points over the whole grid, off the sample lines, in the collider's space.
            const float x = 0.2f + (field->width() - 0.4f) * static_cast<float>(a) / 24.0f;
            const float z = 0.2f + (field->length() - 0.4f) * static_cast<float>(b) / 18.0f;
            const glm::vec3 local = collider.center + glm::vec3(x, field->heightAt(x, z), z);
            const glm::vec3 wanted = toWorld * glm::vec4(local, 1.0f);
            const auto hit = physics.raycast({wanted.x, 50.0f, wanted.z}, {0.0f, -1.0f, 0.0f}, 100.0f);
            ASSERT_TRUE(hit) << x << ", " << z;
            EXPECT_EQ(hit->collider, &collider);
            EXPECT_NEAR(hit->point.y, wanted.y, 1e-3f) << x << ", " << z;
            EXPECT_GT(hit->normal.y, 0.0f);
            ++hits;
        }
    EXPECT_EQ(hits, 25 * 19);
    // Beyond the grid's edge there is nothing.
    const glm::vec3 beyond = toWorld * glm::vec4(collider.center + glm::vec3(-1.0f, 0.0f, -1.0f), 1.0f);
    EXPECT_FALSE(physics.raycast({beyond.x, 50.0f, beyond.z}, {0.0f, -1.0f, 0.0f}, 100.0f));
}

TEST_F(HeightfieldCollider, WithoutAGridNothingIsHitUntilOneIsGiven) {
    GameObject& ground = object("Ground", {0.0f, 0.0f, 0.0f});
    auto& collider = ground.addComponent<eng::HeightfieldCollider>();
    EXPECT_FALSE(physics.raycast({2.0f, 10.0f, 2.0f}, {0.0f, -1.0f, 0.0f}, 100.0f));
    collider.setHeightfield(std::make_shared<eng::Heightfield>(bump()));
    const auto hit = physics.raycast({2.0f, 10.0f, 2.0f}, {0.0f, -1.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 4.0f, 1e-4f);
}

TEST_F(HeightfieldCollider, ABallComesToRestOnTheGround) {
    GameObject& ground = object("Ground", {0.0f, 0.0f, 0.0f});
    auto field = std::make_shared<eng::Heightfield>(bump());
    std::fill(field->heights.begin(), field->heights.end(), 1.5f);
    ground.addComponent<eng::HeightfieldCollider>().setHeightfield(field);
    GameObject& ball = object("Ball", {2.0f, 4.0f, 2.0f});
    sphere(ball, 0.5f);
    body(ball);
    steps(150);
    EXPECT_NEAR(ball.transform().position().y, 2.0f, 0.05f);
}

}  // namespace
}  // namespace physics_test
