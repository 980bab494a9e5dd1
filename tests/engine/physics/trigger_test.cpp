// Trigger calls from the simulation: when pairs count, enter / stay / exit per step, parts of
// one body told apart, and colliders that leave in the middle of the calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Trigger = PhysicsTest;

TEST_F(Trigger, PlacedBodyEntersStaysEachStepAndExits) {
    zone("Zone", {0, 0, 0});
    GameObject& ball = token("Ball", {10, 0, 0});
    steps(1);
    EXPECT_EQ(take(), Lines{});

    ball.transform().setPosition({0.5f, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Lines{"enter Ball", "stay Ball"}));
    // A frame of three steps gives three stays; a frozen frame gives none.
    engine.frame(3 * eng::Time::kFixedStep);
    EXPECT_EQ(take(), (Lines{"stay Ball", "stay Ball", "stay Ball"}));
    engine.time().setTimeScale(0.0f);
    engine.frame(1.0);
    EXPECT_EQ(take(), Lines{});
    engine.time().setTimeScale(1.0f);

    ball.transform().setPosition({10, 0, 0});
    steps(2);
    EXPECT_EQ(take(), Lines{"exit Ball"});
    EXPECT_TRUE(console.texts("error").empty());
}

TEST_F(Trigger, FallingBodyPassesThroughTriggerAndRestsOnSolid) {
    zone("Zone", {0, 2, 0});
    GameObject& floor = object("Floor", {0, -0.5f, 0});
    box(floor, {10, 1, 10});
    GameObject& ball = object("Ball", {0, 6, 0});
    sphere(ball, 0.25f);
    body(ball);
    steps(150);
    // Enter, an unbroken run of stays, exit: the trigger does not hold the ball up; the floor does.
    const Lines lines = take();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "enter Ball");
    EXPECT_EQ(lines.back(), "exit Ball");
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], "stay Ball") << i;
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f);
}

// Who meets whom: the trigger's object is told, provided one side moves with a body.
struct PairCase {
    const char* name;
    bool triggerOnBody;  // the trigger is carried by a kinematic body
    bool otherOnBody;    // the other collider is on a kinematic body
    bool otherTrigger;
    Lines expected;      // calls to the first trigger ("A"), then to the other when it is one ("B")
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairs, CountWhenOneSideHasABody) {
    const PairCase& c = GetParam();
    GameObject& a = object("A", {0, 0, 0});
    box(a, glm::vec3(2.0f), true);
    recorder(a, "A");
    if (c.triggerOnBody) body(a, true);
    GameObject& b = object("B", {0.5f, 0, 0});
    box(b, glm::vec3(1.0f), c.otherTrigger);
    recorder(b, "B");
    if (c.otherOnBody) body(b, true);
    steps(1);
    EXPECT_EQ(take(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, TriggerPairs,
    ::testing::Values(PairCase{"StaticAndStatic", false, false, false, {}},
                      PairCase{"StaticTriggers", false, false, true, {}},
                      PairCase{"StaticTriggerAndBody", false, true, false, {"A enter B", "A stay B"}},
                      PairCase{"BodyTriggerAndStatic", true, false, false, {"A enter B", "A stay B"}},
                      PairCase{"TriggerAndTriggerOnBody", false, true, true,
                               {"A enter B", "B enter A", "A stay B", "B stay A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Trigger, BodyNeverMeetsItsOwnTrigger) {
    GameObject& truck = token("Truck", {0, 0, 0});
    GameObject& sensor = object("Sensor", {0, 0, 0}, &truck);
    box(sensor, glm::vec3(2.0f), true);
    recorder(sensor);
    steps(1);
    EXPECT_EQ(take(), Lines{});
}

// The parts of one body are told apart, whichever of body and trigger Bullet meets first.
class TriggerParts : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TriggerParts, EachPartCountsOnItsOwn) {
    const bool triggerFirst = GetParam();
    if (triggerFirst) zone("Marker", {0, 0, 0});
    GameObject& truck = object("Truck", {-6, 0, 0});
    body(truck, true);
    // Five parts 1.5 m apart along x: more than Bullet's compound uses a tree for.
    for (int i = 0; i < 5; ++i) {
        GameObject& part = object("Part" + std::to_string(i), {-6 + 1.5f * i, 0, 0}, &truck);
        part.setTag("Player");
        sphere(part, 0.25f);
    }
    if (!triggerFirst) zone("Marker", {0, 0, 0});
    steps(1);
    // Only the last part (at x = 0) lies in the 2 m marker.
    EXPECT_EQ(take(), (Lines{"enter Part4", "stay Part4"}));
    truck.transform().setPosition({-4.5f, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Lines{"enter Part3", "stay Part3", "exit Part4"}));
    // The whole truck inside a longer marker: every part stays, once per step each.
    zone("Yard", {0, 0, 0}, "Yard").transform().setLocalScale({8, 1, 1});
    steps(2);
    const Lines lines = take();
    auto count = [&](const std::string& prefix) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
    };
    EXPECT_EQ(count("Yard enter Part"), 5);
    EXPECT_EQ(count("Yard stay Part"), 10);
    EXPECT_EQ(count("stay Part3"), 2);
}

INSTANTIATE_TEST_SUITE_P(Order, TriggerParts, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TriggerFirst" : "BodyFirst"; });

TEST_F(Trigger, CallsComeEntersFirstInTheOrderCollidersWentLive) {
    zone("Z1", {0, 0, 0}, "Z1");
    zone("Z2", {20, 0, 0}, "Z2");
    GameObject& b = token("B", {10, 0, 0});
    GameObject& a = token("A", {-10, 0, 0});
    steps(1);
    a.transform().setPosition({0, 0, 0});
    b.transform().setPosition({0.5f, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Lines{"Z1 enter B", "Z1 enter A", "Z1 stay B", "Z1 stay A"}));
    b.transform().setPosition({20, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Lines{"Z2 enter B", "Z1 stay A", "Z2 stay B", "Z1 exit B"}));
}

// Leaving: switched off or destroyed, a collider's pairs end without an exit call.
enum class Leave { ObjectOff, ColliderOff, Destroyed, TriggerOff };

class TriggerLeaving : public PhysicsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(TriggerLeaving, EndsContactsSilentlyAndStartsAfreshWhenBack) {
    GameObject& z = zone("Zone", {0, 0, 0});
    GameObject& ball = token("Ball", {0, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Lines{"enter Ball", "stay Ball"}));
    switch (GetParam()) {
        case Leave::ObjectOff: ball.setActive(false); break;
        case Leave::ColliderOff: ball.getComponent<eng::Collider>()->setEnabled(false); break;
        case Leave::Destroyed: eng::destroy(ball); break;
        case Leave::TriggerOff: z.setActive(false); break;
    }
    steps(3);
    EXPECT_EQ(take(), Lines{});
    if (GetParam() == Leave::Destroyed) return;
    ball.setActive(true);
    ball.getComponent<eng::Collider>()->setEnabled(true);
    z.setActive(true);
    steps(1);
    EXPECT_EQ(take(), (Lines{"enter Ball", "stay Ball"}));
}

INSTANTIATE_TEST_SUITE_P(How, TriggerLeaving,
                         ::testing::Values(Leave::ObjectOff, Leave::ColliderOff, Leave::Destroyed, Leave::TriggerOff));

TEST_F(Trigger, HookSwitchingObjectsOffStopsTheirCallsAtOnce) {
    GameObject& z = zone("Zone", {0, 0, 0});
    recorder(z, "second");
    GameObject& a = token("A", {0, 0, 0});
    GameObject& b = token("B", {0.5f, 0, 0});
    GameObject& c = token("C", {-0.5f, 0, 0});
    z.getComponent<TriggerRecorder>()->then = [&](const std::string& phase, eng::Collider& other) {
        if (phase != "enter") return;
        if (&other.gameObject() == &a) b.setActive(false);      // a later pair's other side
        if (&other.gameObject() == &c) z.setActive(false);      // the trigger itself
    };
    steps(1);
    // A's enter reaches both recorders; B's enter never comes; C's enter switches the zone off
    // before its second recorder hears of it, and no stay follows for anyone.
    EXPECT_EQ(take(), (Lines{"enter A", "second enter A", "enter C"}));
    steps(2);
    EXPECT_EQ(take(), Lines{});
    EXPECT_TRUE(console.texts("error").empty());
}

TEST_F(Trigger, ThrowingHookGivesErrorLineAndOthersStillRun) {
    struct Thrower : eng::Component {
        void onTriggerEnter(eng::Collider&) override { throw std::runtime_error("boom"); }
    };
    GameObject& z = object("Zone", {0, 0, 0});
    box(z, glm::vec3(2.0f), true);
    z.addComponent<Thrower>();
    recorder(z);
    token("Ball", {0, 0, 0});
    steps(2);
    EXPECT_EQ(take(), (Lines{"enter Ball", "stay Ball", "stay Ball"}));
    ASSERT_EQ(console.texts("error").size(), 1u);
    EXPECT_NE(console.texts("error")[0].find("\"Zone\": trigger enter hook failed: boom"), std::string::npos)
        << console.texts("error")[0];
}

TEST_F(Trigger, DisabledComponentsHearTooSoTheyCanSwitchThemselvesOn) {
    GameObject& z = zone("Zone", {0, 0, 0});
    z.getComponent<TriggerRecorder>()->setEnabled(false);
    token("Ball", {0, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Lines{"enter Ball", "stay Ball"}));
}

TEST_F(Trigger, DeliverBypassesTheSimulation) {
    GameObject& z = zone("Zone", {0, 0, 0});
    GameObject& far = token("Far", {50, 0, 0});
    physics.deliver(eng::TriggerPhase::Stay, z, *far.getComponent<eng::Collider>());
    physics.deliver(eng::TriggerPhase::Exit, z, *far.getComponent<eng::Collider>());
    z.setActive(false);
    physics.deliver(eng::TriggerPhase::Enter, z, *far.getComponent<eng::Collider>());
    EXPECT_EQ(take(), (Lines{"stay Far", "exit Far"}));
}

}  // namespace
}  // namespace physics_test
