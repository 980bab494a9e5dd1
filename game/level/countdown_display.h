// How the level countdown reads on screen.
#pragma once

#include <string>

namespace game {

// A field as the format "0 0" writes it: at least two digits with a space before the last one,
// a minus sign in front of a negative value ("0 5", "5 9", "-0 1").
std::string spacedTwoDigits(int value);

// Minutes and seconds of t seconds, "0 4 : 5 9" for 299.99. Both fields are truncated toward
// zero in 32-bit floats and keep the sign of t; the minutes wrap at 60.
std::string countdownText(float t);

// The countdown's first reading, before any frame: whole seconds without decimals ("300").
std::string wholeSecondsText(float t);

}  // namespace game
