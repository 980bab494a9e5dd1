// Ray tests: the first collider along the ray within the distance, its point, normal and
// distance; shapes with their centre, scale and axis; triggers hit or ignored.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Ray = PhysicsTest;

void expectNear(const glm::vec3& found, const glm::vec3& wanted) {
    EXPECT_NEAR(found.x, wanted.x, 1e-3f);
    EXPECT_NEAR(found.y, wanted.y, 1e-3f);
    EXPECT_NEAR(found.z, wanted.z, 1e-3f);
}

TEST_F(Ray, FirstColliderWithinTheDistance) {
    GameObject& near = object("Near", {0, 0, 0});
    box(near, {2, 2, 2});
    box(object("Far", {0, 0, 10}), {2, 2, 2});
    const auto hit = physics.raycast({0, 0, -5}, {0, 0, 2}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &near);
    expectNear(hit->point, {0, 0, -1});
    expectNear(hit->normal, {0, 0, -1});
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    EXPECT_FALSE(physics.raycast({0, 0, -5}, {0, 0, 1}, 3.9f));
    EXPECT_FALSE(physics.raycast({0, 0, -5}, {0, 0, 0}, 10.0f));
    EXPECT_FALSE(physics.raycast({0, 0, -5}, {0, 0, 1}, 0.0f));
    // Starting inside a collider, the ray finds what lies beyond it.
    const auto inside = physics.raycast({0, 0, 0}, {0, 0, 1}, 20.0f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider->name(), "Far");
}

TEST_F(Ray, TriggersAreHitUnlessIgnored) {
    zone("Sensor", {0, 0, 0});
    box(object("Wall", {0, 0, 5}), {2, 2, 2});
    EXPECT_EQ(physics.raycast({0, 0, -5}, {0, 0, 1}, 20.0f)->collider->name(), "Sensor");
    EXPECT_EQ(physics.raycast({0, 0, -5}, {0, 0, 1}, 20.0f, eng::RayTriggers::Ignore)->collider->name(), "Wall");
}

// Where a ray along -z from z = 10 meets one collider at the origin, for each kind of shape.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> make;
    glm::vec3 scale;
    glm::vec3 rayX;   // the ray's origin at x, y (z = 10)
    float distance;   // expected; negative: no hit
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class RayShapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RayShapes, MeetsTheScaledShape) {
    const ShapeCase& c = GetParam();
    GameObject& o = object("Shape", {0, 0, 0});
    o.transform().setLocalScale(c.scale);
    c.make(o);
    const auto hit = physics.raycast({c.rayX.x, c.rayX.y, 10}, {0, 0, -1}, 100.0f);
    if (c.distance < 0) {
        EXPECT_FALSE(hit) << hit->distance;
        return;
    }
    ASSERT_TRUE(hit);
    // Bullet's convex ray cast is exact to a few millimetres where the ray grazes a curve.
    EXPECT_NEAR(hit->distance, c.distance, 1e-2f);
}

auto boxOf(glm::vec3 size, glm::vec3 center = {}) {
    return [=](GameObject& o) {
        auto& b = o.addComponent<eng::BoxCollider>();
        b.size = size;
        b.center = center;
    };
}
auto sphereOf(float radius, glm::vec3 center = {}) {
    return [=](GameObject& o) {
        auto& s = o.addComponent<eng::SphereCollider>();
        s.radius = radius;
        s.center = center;
    };
}
auto capsuleOf(float radius, float height, eng::Axis axis) {
    return [=](GameObject& o) {
        auto& c = o.addComponent<eng::CapsuleCollider>();
        c.radius = radius;
        c.height = height;
        c.axis = axis;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RayShapes,
    ::testing::Values(ShapeCase{"Box", boxOf({2, 2, 4}), {1, 1, 1}, {0, 0, 0}, 8.0f},
                      ShapeCase{"BoxScaled", boxOf({2, 2, 4}), {1, 1, 2}, {0, 0, 0}, 6.0f},
                      ShapeCase{"BoxCentreScaled", boxOf({1, 1, 1}, {0, 0, 1}), {1, 1, 3}, {0, 0, 0}, 5.5f},
                      ShapeCase{"BoxMissed", boxOf({2, 2, 2}), {1, 1, 1}, {1.1f, 0, 0}, -1.0f},
                      ShapeCase{"Sphere", sphereOf(1.0f), {1, 1, 1}, {0, 0, 0}, 9.0f},
                      ShapeCase{"SphereLargestScale", sphereOf(1.0f), {1, 3, 1}, {0, 0, 0}, 7.0f},
                      ShapeCase{"SphereCentre", sphereOf(1.0f, {0, 2, 0}), {1, 1, 1}, {0, 2, 0}, 9.0f},
                      ShapeCase{"CapsuleAlongZ", capsuleOf(0.5f, 4, eng::Axis::Z), {1, 1, 1}, {0, 0, 0}, 8.0f},
                      ShapeCase{"CapsuleAlongXEnd", capsuleOf(0.5f, 4, eng::Axis::X), {1, 1, 1}, {1.9f, 0, 0}, 9.7f},
                      ShapeCase{"CapsuleAlongXPastEnd", capsuleOf(0.5f, 4, eng::Axis::X), {1, 1, 1}, {2.1f, 0, 0}, -1.0f},
                      ShapeCase{"CapsuleTooShort", capsuleOf(1.0f, 1, eng::Axis::Y), {1, 1, 1}, {0, 1.1f, 0}, -1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ray, FollowsCodeWithoutAStep) {
    GameObject& target = object("Target", {0, 0, 0});
    box(target, {1, 1, 1});
    EXPECT_TRUE(physics.raycast({0, 0, -5}, {0, 0, 1}, 10.0f));
    target.transform().setPosition({3, 0, 0});
    EXPECT_FALSE(physics.raycast({0, 0, -5}, {0, 0, 1}, 10.0f));
    EXPECT_TRUE(physics.raycast({3, 0, -5}, {0, 0, 1}, 10.0f));
    target.setActive(false);
    EXPECT_FALSE(physics.raycast({3, 0, -5}, {0, 0, 1}, 10.0f));
}

TEST_F(Ray, NamesThePartOfABodyItHits) {
    GameObject& truck = object("Truck", {0, 0, 0});
    body(truck, true);
    box(object("Cab", {-1, 0, 0}, &truck), {1, 1, 1});
    box(object("Bed", {1, 0, 0}, &truck), {1, 1, 1});
    EXPECT_EQ(physics.raycast({1, 0, -5}, {0, 0, 1}, 10.0f)->collider->name(), "Bed");
    EXPECT_EQ(physics.raycast({-1, 0, -5}, {0, 0, 1}, 10.0f)->collider->name(), "Cab");
    // After the body has moved in a step, rays see it where it went.
    truck.transform().setPosition({0, 10, 0});
    steps(1);
    EXPECT_EQ(physics.raycast({1, 10, -5}, {0, 0, 1}, 10.0f)->collider->name(), "Bed");
}

}  // namespace
}  // namespace physics_test
