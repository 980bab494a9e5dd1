/*
 * Turns a number of seconds into the countdown's on-screen text.
 */
#include "game/level/countdown_display.h"

#include <cmath>
#include <cstdlib>


namespace game {

// Widening to long long before abs lets the lowest int be negated without overflow.
std::string spacedTwoDigits(int value) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    digits.insert(digits.size() - 1, " ");
    return (value < 0 ? "-" : "") + digits;
}

// 3725 gives 62 % 60 = 2 and 5, so "0 2 : 0 5"; -0.5 truncates to "0 0 : 0 0" without a minus.
std::string countdownText(float t) {
    const int minutes = static_cast<int>(t / 60.0f) % 60;
    const int seconds = static_cast<int>(std::fmod(t, 60.0f));
    return spacedTwoDigits(minutes) + " : " + spacedTwoDigits(seconds);
}

// Halves round away from zero, as the "0" number format does.
std::string wholeSecondsText(float t) { return std::to_string(std::lround(t)); }

}  // namespace game
