/*
 * Pins the countdown's text forms: the running display truncates toward zero and wraps at the
 * hour, while the first reading takes 12.5 up to 13.
 */
#include "game/level/countdown_display.h"

#include <gtest/gtest.h>

namespace {

TEST(CountdownDisplay, MinutesAndSecondsTruncatedWithTheSignOfTheTime) {
    struct Case {
        float t;
        const char* text;
    };
    // 3725 s is 62 min 5 s and the minutes wrap at 60, giving 02; -61 s splits into -1 min and -1
    // s, so both fields carry the sign.
    const Case cases[] = {
        {300.0f, "0 5 : 0 0"},  {299.99f, "0 4 : 5 9"}, {65.5f, "0 1 : 0 5"},   {59.999f, "0 0 : 5 9"},
        {60.0f, "0 1 : 0 0"},   {0.3f, "0 0 : 0 0"},    {-1.5f, "0 0 : -0 1"},  {-0.5f, "0 0 : 0 0"},
        {-61.0f, "-0 1 : -0 1"}, {3600.0f, "0 0 : 0 0"}, {3725.0f, "0 2 : 0 5"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::countdownText(c.t), c.text) << c.t;
}

TEST(CountdownDisplay, FieldsKeepAtLeastTwoDigitsWithASpaceBeforeTheLast) {
    EXPECT_EQ(game::spacedTwoDigits(0), "0 0");
    EXPECT_EQ(game::spacedTwoDigits(7), "0 7");
    EXPECT_EQ(game::spacedTwoDigits(42), "4 2");
    EXPECT_EQ(game::spacedTwoDigits(-3), "-0 3");
    EXPECT_EQ(game::spacedTwoDigits(123), "12 3");
}

TEST(CountdownDisplay, FirstReadingIsWholeSeconds) {
    EXPECT_EQ(game::wholeSecondsText(300.0f), "300");
    EXPECT_EQ(game::wholeSecondsText(12.5f), "13");
}

}  // namespace
