#include "game/progress/catalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(UnlockRule, CompletionUnlocksOneMoreFromTheHighestAndNeverPastTen) {
    struct Case {
        std::int32_t total;
        std::int32_t level;  // index
        std::int32_t after;
    };
    const Case cases[] = {
        {1, 0, 2},   // first level of a fresh store
        {3, 2, 4},   // level number 3 with T = 3
        {4, 2, 4},   // ... and again: nothing changes
        {10, 9, 10}, // the last level with all unlocked
        {9, 9, 10},  // the last level with nine unlocked
        {2, 6, 3},   // a level past the locks unlocks the next in order, not up to it
        {5, 4, 6}, {3, 4, 4}, {7, 4, 7},
        {15, 9, 15}, // above ten stays as it is
        {3, 2147483647, 4}, // a level index edited into the store to the top
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::unlockedAfterCompletion(c.total, c.level), c.after) << "T=" << c.total << " L=" << c.level;
}

TEST(UnlockRule, RewardedUnlockCountsFromTheLastChosenLevel) {
    struct Case {
        std::int32_t current, total, currentAfter, totalAfter;
    };
    const Case cases[] = {
        {2, 3, 3, 4},    // after playing level 3
        {9, 10, 10, 10}, // the last level: the index moves past the levels, the count stays
        {0, 10, 1, 11},  // no cap on the count
        {0, 1, 1, 2},
        {2147483647, 3, 2147483647, 3}, // values edited into the store stop at the top
        {0, 2147483647, 1, 2147483647},
    };
    for (const Case& c : cases) {
        const auto r = game::rewardedUnlock(c.current, c.total);
        EXPECT_EQ(r.currentLevel, c.currentAfter) << c.current;
        EXPECT_EQ(r.totalUnlocked, c.totalAfter) << c.current;
    }
}

TEST(UnlockRule, LocksCoverLevelsAtOrAboveTheCount) {
    EXPECT_FALSE(game::isLocked(0, 1));
    EXPECT_TRUE(game::isLocked(1, 1));
    EXPECT_FALSE(game::isLocked(3, 4));
    EXPECT_TRUE(game::isLocked(4, 4));
}

}  // namespace
