// Static colliders follow whatever code does to their objects and to the parents above them,
// and a collider moves with the nearest body above it, however the hierarchy changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/transform.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Root (10, 0, 0) > Holder > Zone, a static 2 m trigger box; a ball rests at the origin. The
// edit brings the zone onto the ball; the ball must enter at the next step and stay.
struct FollowCase {
    const char* name;
    std::function<void(GameObject& root, GameObject& holder, GameObject& zone)> setup;  // before the first step
    std::function<void(GameObject& root, GameObject& holder, GameObject& zone, eng::Engine& engine)> edit;
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class StaticTriggerFollows : public PhysicsTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(StaticTriggerFollows, WhateverMovesItsObjectOrAParent) {
    const FollowCase& c = GetParam();
    GameObject& root = object("Root", {10, 0, 0});
    GameObject& holder = object("Holder", {10, 0, 0}, &root);
    GameObject& zone = object("Zone", {10, 0, 0}, &holder);
    box(zone, glm::vec3(2.0f), true);
    recorder(zone);
    token("Ball", {0, 0, 0});
    if (c.setup) c.setup(root, holder, zone);
    steps(2);
    ASSERT_EQ(take(), Lines{}) << "the zone starts away from the ball";
    c.edit(root, holder, zone, engine);
    steps(1);
    EXPECT_EQ(take(), (Lines{"enter Ball", "stay Ball"}));
    steps(1);
    EXPECT_EQ(take(), Lines{"stay Ball"}) << "followed once, not built again every step";
    zone.transform().setPosition({100, 0, 0});
    steps(1);
    EXPECT_EQ(take(), Lines{"exit Ball"});
    EXPECT_TRUE(console.texts("error").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Edit, StaticTriggerFollows,
    ::testing::Values(
        FollowCase{"MoveItsObject", nullptr,
                   [](GameObject&, GameObject&, GameObject& zone, eng::Engine&) { zone.transform().setPosition({0, 0, 0}); }},
        FollowCase{"MoveTheParent", nullptr,
                   [](GameObject&, GameObject& holder, GameObject&, eng::Engine&) {
                       holder.transform().setLocalPosition({-10, 0, 0});
                   }},
        FollowCase{"MoveTheGrandparent", nullptr,
                   [](GameObject& root, GameObject&, GameObject&, eng::Engine&) { root.transform().setPosition({0, 0, 0}); }},
        // Root at 5 with the zone 5 further along x: half a turn of the root puts it on the ball.
        FollowCase{"TurnTheGrandparent",
                   [](GameObject& root, GameObject& holder, GameObject&) {
                       root.transform().setPosition({5, 0, 0});
                       holder.transform().setLocalPosition({5, 0, 0});
                   },
                   [](GameObject& root, GameObject&, GameObject&, eng::Engine&) {
                       root.transform().setLocalEulerAngles({0, 180, 0});
                   }},
        // 24 m long across x from x = 10: it reaches the origin.
        FollowCase{"ScaleTheParent", nullptr,
                   [](GameObject&, GameObject& holder, GameObject&, eng::Engine&) {
                       holder.transform().setLocalScale({12, 1, 1});
                   }},
        FollowCase{"ReparentToTheRoot", nullptr,
                   [](GameObject&, GameObject&, GameObject& zone, eng::Engine&) {
                       zone.transform().setParent(nullptr, false);
                   }},
        FollowCase{"ReparentUnderAnother", nullptr,
                   [](GameObject&, GameObject&, GameObject& zone, eng::Engine& engine) {
                       GameObject& other = engine.world().createObject("Other");
                       other.transform().setPosition({-3, 0, 0});
                       zone.transform().setParent(&other.transform(), false);
                       zone.transform().setLocalPosition({3, 0, 0});
                   }},
        FollowCase{"SwitchedOffMovedAndOn", nullptr,
                   [](GameObject&, GameObject&, GameObject& zone, eng::Engine& engine) {
                       zone.setActive(false);
                       engine.frame(eng::Time::kFixedStep);
                       zone.transform().setPosition({0, 0, 0});
                       zone.setActive(true);
                   }},
        FollowCase{"ParentSwitchedOffMovedAndOn", nullptr,
                   [](GameObject& root, GameObject&, GameObject&, eng::Engine& engine) {
                       root.setActive(false);
                       engine.frame(eng::Time::kFixedStep);
                       root.transform().setPosition({0, 0, 0});
                       root.setActive(true);
                   }},
        FollowCase{"ColliderOffParentMovedAndOn", nullptr,
                   [](GameObject&, GameObject& holder, GameObject& zone, eng::Engine& engine) {
                       zone.getComponent<eng::Collider>()->setEnabled(false);
                       engine.frame(eng::Time::kFixedStep);
                       holder.transform().setPosition({0, 0, 0});
                       zone.getComponent<eng::Collider>()->setEnabled(true);
                   }},
        FollowCase{"LargerSize", nullptr,
                   [](GameObject&, GameObject&, GameObject& zone, eng::Engine&) {
                       zone.getComponent<eng::BoxCollider>()->size = {24, 2, 2};
                   }},
        FollowCase{"CentreMoved", nullptr,
                   [](GameObject&, GameObject&, GameObject& zone, eng::Engine&) {
                       zone.getComponent<eng::BoxCollider>()->center = {-10, 0, 0};
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

using StaticCollider = PhysicsTest;

// Scripts often write a pose every frame whether or not it changed: the same values are no
// move, so a contact goes on without an exit and a new enter.
TEST_F(StaticCollider, WritingTheSameValuesAgainIsNoMove) {
    GameObject& root = object("Root", {0, 0, 0});
    GameObject& z = object("Zone", {0, 0, 0}, &root);
    box(z, glm::vec3(2.0f), true);
    recorder(z);
    token("Ball", {0, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Lines{"enter Ball", "stay Ball"}));
    for (int i = 0; i < 3; ++i) {
        root.transform().setLocalPosition(root.transform().localPosition());
        z.transform().setLocalRotation(z.transform().localRotation());
        z.transform().setLocalScale(z.transform().localScale());
        steps(1);
    }
    EXPECT_EQ(take(), (Lines{"stay Ball", "stay Ball", "stay Ball"}));
}

// A trigger never meets the solid parts of its own body, so which pairs get calls tells which
// body the trigger was given: Truck (a body with a solid ball) > Mid > Sensor (a trigger), Van
// a second body with a solid ball beside the truck's, both inside the sensor.
struct OwnerCase {
    const char* name;
    std::function<void(GameObject& truck, GameObject& mid, GameObject& sensor, GameObject& van)> edit;
    Lines expected;  // of the step after the edit
};

void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class TriggerOwner : public PhysicsTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(TriggerOwner, IsTheNearestBodyAbove) {
    const OwnerCase& c = GetParam();
    GameObject& truck = object("Truck", {0, 0, 0});
    sphere(truck, 0.25f);
    body(truck, true);
    GameObject& mid = object("Mid", {0, 0, 0}, &truck);
    GameObject& sensor = object("Sensor", {0, 0, 0}, &mid);
    box(sensor, glm::vec3(4.0f), true);
    recorder(sensor);
    GameObject& van = token("Van", {1, 0, 0});
    steps(1);
    ASSERT_EQ(take(), (Lines{"enter Van", "stay Van"})) << "the sensor is the truck's";
    c.edit(truck, mid, sensor, van);
    steps(1);
    EXPECT_EQ(take(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, TriggerOwner,
    ::testing::Values(
        OwnerCase{"Unchanged", [](GameObject&, GameObject&, GameObject&, GameObject&) {}, {"stay Van"}},
        // Its own body now: the truck's ball is another body's part.
        OwnerCase{"BodyOnItsOwnObject",
                  [](GameObject&, GameObject&, GameObject& sensor, GameObject&) {
                      sensor.addComponent<eng::Rigidbody>().isKinematic = true;
                  },
                  {"enter Truck", "stay Truck", "stay Van"}},
        OwnerCase{"BodyInBetween",
                  [](GameObject&, GameObject& mid, GameObject&, GameObject&) {
                      mid.addComponent<eng::Rigidbody>().isKinematic = true;
                  },
                  {"enter Truck", "stay Truck", "stay Van"}},
        // The truck's first body switched off, a second one on: still the truck's.
        OwnerCase{"SecondBodyOnTheSameObject",
                  [](GameObject& truck, GameObject&, GameObject&, GameObject&) {
                      auto& second = truck.addComponent<eng::Rigidbody>();
                      second.isKinematic = true;
                      truck.getComponent<eng::Rigidbody>()->setEnabled(false);
                  },
                  {"stay Van"}},
        // No body above: a static trigger, which never meets the (now static) ball.
        OwnerCase{"TheTrucksBodyGone",
                  [](GameObject& truck, GameObject&, GameObject&, GameObject&) {
                      eng::destroy(*truck.getComponent<eng::Rigidbody>());
                  },
                  {"stay Van"}},
        // Moved under the van (keeping its place): now the van's, and the truck's ball counts.
        OwnerCase{"ReparentedToTheOtherBody",
                  [](GameObject&, GameObject&, GameObject& sensor, GameObject& van) {
                      sensor.transform().setParent(&van.transform());
                  },
                  {"enter Truck", "stay Truck", "exit Van"}},
        OwnerCase{"ParentReparented",
                  [](GameObject&, GameObject& mid, GameObject&, GameObject& van) {
                      mid.transform().setParent(&van.transform());
                  },
                  {"enter Truck", "stay Truck", "exit Van"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
