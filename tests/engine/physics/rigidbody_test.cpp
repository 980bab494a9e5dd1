// Bodies: gravity and its flags, forces, drag, collisions with static colliders, poses written
// back to objects and taken from them when code moves them, and bit-identical runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Body = PhysicsTest;
constexpr float kStep = static_cast<float>(eng::Time::kFixedStep);

// Bullet integrates speed, then position: after n steps from rest a body has fallen
// g dt^2 n (n + 1) / 2.
float fallen(int n) { return eng::PhysicsWorld::kGravity * kStep * kStep * n * (n + 1) / 2; }

struct FallCase {
    const char* name;
    bool kinematic;
    bool gravity;
    float expectedDrop;  // metres after 50 steps
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class BodyFall : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(BodyFall, FallsOnlyWhenDynamicWithGravity) {
    const FallCase& c = GetParam();
    GameObject& ball = object("Ball", {0, 100, 0});
    sphere(ball, 0.5f);
    body(ball, c.kinematic, c.gravity);
    steps(50);
    EXPECT_NEAR(100 - ball.transform().position().y, c.expectedDrop, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Flags, BodyFall,
                         ::testing::Values(FallCase{"Dynamic", false, true, fallen(50)},
                                           FallCase{"NoGravity", false, false, 0.0f},
                                           FallCase{"Kinematic", true, true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Body, ForceImpulseAndDragChangeTheSpeed) {
    GameObject& o = object("Puck", {0, 0, 0});
    sphere(o, 0.5f);
    eng::Rigidbody& puck = body(o, false, false);
    puck.mass = 2.0f;
    // An impulse acts at once: 4 N s on 2 kg.
    puck.addImpulse({4, 0, 0});
    EXPECT_NEAR(puck.velocity().x, 2.0f, 1e-5f);
    // A force acts over one step: 10 N on 2 kg for 0.02 s adds 0.1 m/s, and is then used up.
    puck.addForce({0, 0, 10});
    steps(2);
    EXPECT_NEAR(puck.velocity().z, 0.1f, 1e-5f);
    // Drag 1/s: the speed falls to 1/e in a second.
    puck.setVelocity({10, 0, 0});
    puck.drag = 1.0f;
    steps(50);
    EXPECT_NEAR(puck.velocity().x, 10.0f / std::exp(1.0f), 0.01f);
}

TEST_F(Body, RestsOnStaticColliderWithItsScale) {
    GameObject& floor = object("Floor", {0, -1, 0});
    box(floor, {1, 1, 1});
    floor.transform().setLocalScale({20, 2, 20});  // top at y = 0
    GameObject& ball = object("Ball", {0, 3, 0});
    sphere(ball, 0.5f);
    ball.transform().setLocalScale({2, 2, 2});  // radius 1 m
    body(ball);
    steps(150);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(Body, PoseGoesBackToTheObjectAndCodeMovesTheBody) {
    GameObject& crate = object("Crate", {0, 10, 0});
    box(crate, {1, 1, 1});
    eng::Rigidbody& b = body(crate);
    GameObject& child = object("Lid", {0, 10.5f, 0}, &crate);
    steps(10);
    const float y = crate.transform().position().y;
    EXPECT_NEAR(y, 10 - fallen(10), 1e-3f);
    EXPECT_NEAR(child.transform().position().y, y + 0.5f, 1e-4f);
    // Placed by code: the body continues from there, keeping its speed.
    const float speed = b.velocity().y;
    crate.transform().setPosition({5, 50, 0});
    steps(1);
    EXPECT_NEAR(crate.transform().position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(crate.transform().position().y, 50 + (speed - eng::PhysicsWorld::kGravity * kStep) * kStep, 1e-4f);
    // A parent moved by code carries a dynamic child body along too.
    GameObject& holder = object("Holder", {0, 0, 0});
    crate.transform().setParent(&holder.transform());
    holder.transform().setPosition({0, 100, 0});
    steps(1);
    EXPECT_GT(crate.transform().position().y, 140.0f);
}

TEST_F(Body, KinematicBodyFollowsItsObjectAndPushesDynamicOnes) {
    GameObject& floor = object("Floor", {0, -0.5f, 0});
    box(floor, {40, 1, 40});
    GameObject& pusher = object("Pusher", {-3, 0.5f, 0});
    box(pusher, {1, 1, 1});
    body(pusher, true);
    GameObject& crate = object("Crate", {0, 0.5f, 0});
    box(crate, {1, 1, 1});
    body(crate);
    for (int i = 0; i < 60; ++i) {
        pusher.transform().setPosition({-3 + 0.05f * i, 0.5f, 0});
        steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, -3 + 0.05f * 59, 1e-5f);
    EXPECT_GT(crate.transform().position().x, 0.3f);
}

TEST_F(Body, CollidersUnderOneBodyMoveAsOne) {
    GameObject& truck = object("Truck", {0, 5, 0});
    body(truck);
    for (float x : {-1.0f, 1.0f}) box(object("Part", {x, 5, 0}, &truck), {1, 1, 1});
    GameObject& floor = object("Floor", {0, -0.5f, 0});
    box(floor, {40, 1, 40});
    steps(150);
    // Resting on both parts, level, with the parts where the body put them.
    EXPECT_NEAR(truck.transform().position().y, 0.5f, 0.02f);
    const auto parts = truck.getComponentsInChildren<eng::Collider>();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NEAR(parts[0]->transform().position().y, parts[1]->transform().position().y, 1e-3f);
    EXPECT_EQ(parts[0]->attachedRigidbody(), truck.getComponent<eng::Rigidbody>());
}

// A pile of boxes and balls with a trigger: the poses of every body, bit for bit, and the calls.
struct PileRun {
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
    Lines calls;
};

PileRun runPile() {
    eng::Engine engine;
    Lines calls;
    struct Rec : eng::Component {
        Lines* lines = nullptr;
        void onTriggerEnter(eng::Collider& o) override { lines->push_back("enter " + o.name()); }
        void onTriggerExit(eng::Collider& o) override { lines->push_back("exit " + o.name()); }
    };
    GameObject& floor = engine.world().createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<eng::BoxCollider>().size = {20, 1, 20};
    GameObject& zone = engine.world().createObject("Zone");
    zone.transform().setPosition({0, 1, 0});
    auto& zoneBox = zone.addComponent<eng::BoxCollider>();
    zoneBox.isTrigger = true;
    zoneBox.size = {3, 2, 3};
    zone.addComponent<Rec>().lines = &calls;
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 12; ++i) {
        GameObject& o = engine.world().createObject("B" + std::to_string(i));
        o.transform().setPosition({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)});
        o.transform().setLocalEulerAngles({0, 17.0f * i, 5.0f * i});
        if (i % 2) o.addComponent<eng::SphereCollider>().radius = 0.4f;
        else o.addComponent<eng::BoxCollider>().size = {0.8f, 0.8f, 0.8f};
        o.addComponent<eng::Rigidbody>();
        bodies.push_back(&o);
    }
    for (int i = 0; i < 200; ++i) engine.frame(eng::Time::kFixedStep);
    PileRun run;
    for (GameObject* o : bodies) {
        run.positions.push_back(o->transform().position());
        run.rotations.push_back(o->transform().rotation());
    }
    run.calls = calls;
    return run;
}

TEST(BodyDeterminism, IdenticalRunsGiveBitIdenticalPosesAndCalls) {
    const PileRun first = runPile();
    const PileRun second = runPile();
    ASSERT_EQ(first.positions.size(), second.positions.size());
    EXPECT_EQ(std::memcmp(first.positions.data(), second.positions.data(), first.positions.size() * sizeof(glm::vec3)), 0);
    EXPECT_EQ(std::memcmp(first.rotations.data(), second.rotations.data(), first.rotations.size() * sizeof(glm::quat)), 0);
    EXPECT_EQ(first.calls, second.calls);
    // The pile did something worth comparing: bodies moved apart and through the trigger.
    EXPECT_FALSE(first.calls.empty());
    EXPECT_NE(first.positions[11].x, 0.3f * 2);
}

}  // namespace
}  // namespace physics_test
