// Key codes. Letter keys are their lower-case character code ('p' = 112), digit keys and most
// symbol keys their character code; the other keys have the named codes below.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

using KeyCode = int;

namespace key {
inline constexpr KeyCode Backspace = 8;
inline constexpr KeyCode Tab = 9;
inline constexpr KeyCode Return = 13;
inline constexpr KeyCode Escape = 27;
inline constexpr KeyCode Space = 32;
inline constexpr KeyCode Delete = 127;
inline constexpr KeyCode Up = 273;
inline constexpr KeyCode Down = 274;
inline constexpr KeyCode Right = 275;
inline constexpr KeyCode Left = 276;
inline constexpr KeyCode Insert = 277;
inline constexpr KeyCode Home = 278;
inline constexpr KeyCode End = 279;
inline constexpr KeyCode PageUp = 280;
inline constexpr KeyCode PageDown = 281;
inline constexpr KeyCode F1 = 282;  // F1 to F12 follow in order
inline constexpr KeyCode RightShift = 303;
inline constexpr KeyCode LeftShift = 304;
inline constexpr KeyCode RightControl = 305;
inline constexpr KeyCode LeftControl = 306;
inline constexpr KeyCode RightAlt = 307;
inline constexpr KeyCode LeftAlt = 308;
}  // namespace key

// The code a name gives: one printable character (letters in either case), a key name
// ("space", "escape", "return", "up", "left", "f5", "leftshift", ...) or a decimal code of two
// digits or more ("112"). Nothing for anything else.
std::optional<KeyCode> keyCodeFromName(std::string_view name);
// The shortest name that gives the code back: "p", "space", "f5", or the decimal code.
std::string keyName(KeyCode code);

}  // namespace eng
