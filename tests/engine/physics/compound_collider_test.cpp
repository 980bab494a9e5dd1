// Compound colliders: each part where code put it, turned and scaled with the object; without
// parts nothing is hit; new parts replace the old ones.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using CompoundCollider = PhysicsTest;

eng::ColliderPart part(eng::ColliderShape::Kind kind, glm::vec3 at, glm::quat turn = {1, 0, 0, 0}) {
    eng::ColliderPart p;
    p.shape.kind = kind;
    p.shape.size = {2.0f, 4.0f, 1.0f};
    p.shape.radius = 0.5f;
    p.shape.height = 3.0f;
    p.at = at;
    p.turn = turn;
    return p;
}

TEST_F(CompoundCollider, EachPartStandsWhereItWasPut) {
    GameObject& wood = object("Wood", {10.0f, 0.0f, 0.0f});
    wood.transform().setLocalScale(glm::vec3(2.0f));
    auto& collider = wood.addComponent<eng::CompoundCollider>();
    EXPECT_FALSE(physics.raycast({10.0f, 50.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f));
    using Kind = eng::ColliderShape::Kind;
    // A box lying on its side (turned a quarter about z), a ball and an upright capsule.
    collider.setParts({part(Kind::Box, {0, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))),
                       part(Kind::Sphere, {5, 1, 0}), part(Kind::Capsule, {-5, 2, 0})});
    struct Case {
        float x;     // of a ray straight down from 50 m, at z = 0
        float top;   // where it meets the part
    };
    // Scaled by 2: the box's 2 m side now stands upright, 4 m high; the ball's top at 2 + 1;
    // the capsule's at 4 + 3.
    const Case cases[] = {{10.0f, 2.0f}, {20.0f, 3.0f}, {0.0f, 7.0f}};
    for (const Case& c : cases) {
        const auto hit = physics.raycast({c.x, 50.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f);
        ASSERT_TRUE(hit) << c.x;
        EXPECT_EQ(hit->collider, &collider);
        EXPECT_NEAR(hit->point.y, c.top, 1e-3f) << c.x;
    }
    EXPECT_FALSE(physics.raycast({15.0f, 50.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f));
    collider.setParts({part(Kind::Sphere, {2.5f, 0, 0})});
    EXPECT_FALSE(physics.raycast({20.0f, 50.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f));
    EXPECT_TRUE(physics.raycast({15.0f, 50.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f));
}

TEST_F(CompoundCollider, StopsABodyThatRunsIntoIt) {
    auto& trunks = object("Trunks", {0.0f, 0.0f, 0.0f}).addComponent<eng::CompoundCollider>();
    trunks.setParts({part(eng::ColliderShape::Kind::Capsule, {0, 1.5f, 5})});
    GameObject& ball = object("Ball", {0.0f, 1.5f, 0.0f});
    sphere(ball, 0.5f);
    eng::Rigidbody& b = body(ball, false, false);
    steps(1);
    b.setVelocity({0.0f, 0.0f, 10.0f});
    steps(100);
    EXPECT_LT(ball.transform().position().z, 4.1f);
}

}  // namespace
}  // namespace physics_test
