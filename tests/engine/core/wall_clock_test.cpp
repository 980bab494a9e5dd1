/*
 * Drives the clock from a variable instead of real time and checks that a stall is capped and its
 * excess dropped, not carried into the next tick.
 */
#include "engine/core/wall_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(WallClock, MeasuresTheTimeBetweenTicksAndCapsStalls) {
    using namespace std::chrono;
    steady_clock::time_point now{};
    eng::WallClock clock(0.25, [&] { return now; });
    now += milliseconds(16);
    EXPECT_DOUBLE_EQ(clock.tick(), 0.016);
    now += seconds(5);  // a stall
    EXPECT_DOUBLE_EQ(clock.tick(), 0.25);
    EXPECT_DOUBLE_EQ(clock.tick(), 0.0);
}

}  // namespace
