// The driving rules: water straight on past the end of a leg within 80 m (and 12 m to either
// side) is a fault, water beside the way or further on is not, water on a road or its shoulders
// is a fault; a leg that leaves the road is a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/rules/driving_rules.h"

namespace {

// A leg north from (0, 0) to a marker at (0, 100), a road along it, and one pool 20 x 30 m.
struct PoolCase {
    const char* name;
    glm::vec2 centre;
    float heading;
    const char* fault;  // a part of the one fault expected; null: none
};

void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }

class WaterRule : public ::testing::TestWithParam<PoolCase> {};

TEST_P(WaterRule, KeepsTheWayOnPastAMarkerAndTheRoadDry) {
    const PoolCase& c = GetParam();
    const std::vector<world::RouteLeg> legs{{{0, 0}, {0, 100}, "the leg"}};
    const std::vector<world::RoadLine> roads{{{{0, 0}, {0, 100}}, 4.0f, 12.0f, "the road"}};
    const std::vector<world::WaterArea> water{{{c.centre, {20, 30}, c.heading}, "Pond"}};
    const std::vector<std::string> faults = world::waterFaults(legs, water, roads);
    if (!c.fault) {
        EXPECT_TRUE(faults.empty()) << faults.front();
        return;
    }
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("\"Pond\""), std::string::npos) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(
    Pools, WaterRule,
    ::testing::Values(
        // The pool's near edge 25 m past the marker, straight on.
        PoolCase{"StraightOnPastTheMarker", {0, 140}, 0, "straight on past the end of the leg"},
        // Its near edge 79 m on: still within the 80 m; then 81 m on.
        PoolCase{"JustWithinTheRunOut", {0, 194}, 0, "straight on past the end of the leg"},
        PoolCase{"BeyondTheRunOut", {0, 196}, 0, nullptr},
        // Beside the way on: its edge 11 m and 13 m from the line.
        PoolCase{"BesideTheRunOutTooClose", {21, 140}, 0, "straight on past the end of the leg"},
        PoolCase{"BesideTheRunOut", {23, 140}, 0, nullptr},
        // Turned a quarter round, its long side reaches further across.
        PoolCase{"TurnedIntoTheRunOut", {26, 140}, 90, "straight on past the end of the leg"},
        PoolCase{"BesideTheRoad", {30, 50}, 0, nullptr},
        PoolCase{"OnTheShoulder", {25, 50}, 0, "from the middle of the road"},
        PoolCase{"OnTheRoad", {3, 50}, 0, "from the middle of the road"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LegRule, ALegMustFollowARoad) {
    const std::vector<world::RoadLine> roads{{{{0, 0}, {0, 100}, {100, 100}}, 4.0f, 12.0f, "the road"}};
    EXPECT_TRUE(world::legFaults({{{0, 0}, {0, 100}, "up"}, {{0, 100}, {100, 100}, "across"}}, roads).empty());
    // Cutting the corner leaves the road.
    const std::vector<std::string> faults = world::legFaults({{{0, 0}, {100, 100}, "the short cut"}}, roads);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("the short cut leaves the roads"), std::string::npos) << faults[0];
}

}  // namespace
