/*
 * Translates between key codes and text names, with one table for the named keys and arithmetic
 * for characters and function keys. keyCodeFromName tries a single character, then a decimal code,
 * then the table, then F1 to F12; keyName goes the other way and falls back to the decimal number.
 */
#include "engine/input/key_code.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace eng {

namespace {

// Order matters where a code has two names: keyName returns the first match, so "return", "escape"
// and "leftshift" must stand before "enter", "esc" and "shift".
constexpr std::array<std::pair<std::string_view, KeyCode>, 24> kNames{{
    {"backspace", key::Backspace}, {"tab", key::Tab},           {"return", key::Return},
    {"enter", key::Return},        {"escape", key::Escape},     {"esc", key::Escape},
    {"space", key::Space},         {"delete", key::Delete},     {"up", key::Up},
    {"down", key::Down},           {"right", key::Right},       {"left", key::Left},
    {"insert", key::Insert},       {"home", key::Home},         {"end", key::End},
    {"pageup", key::PageUp},       {"pagedown", key::PageDown}, {"rightshift", key::RightShift},
    {"leftshift", key::LeftShift}, {"rightcontrol", key::RightControl}, {"leftcontrol", key::LeftControl},
    {"rightalt", key::RightAlt},   {"leftalt", key::LeftAlt},   {"shift", key::LeftShift},
}};

constexpr int kFunctionKeys = 12;

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    // A lone digit is a character, not a decimal code: "5" gives 53.
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        if (c <= ' ' || c >= 127) return std::nullopt;
        return static_cast<KeyCode>(std::tolower(c));
    }
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
        KeyCode code = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
        // Overflow, trailing characters as in "12a", and zero are refused.
        if (ec != std::errc() || end != name.data() + name.size() || code <= 0) return std::nullopt;
        return code;
    }
    const std::string wanted = lower(name);
    for (const auto& [n, code] : kNames)
        if (n == wanted) return code;
    if (wanted.size() >= 2 && wanted[0] == 'f') {
        int number = 0;
        const auto [end, ec] = std::from_chars(wanted.data() + 1, wanted.data() + wanted.size(), number);
        // "f5" gives 282 + 5 - 1 = 286, while "f13" and "f5x" give nothing.
        if (ec == std::errc() && end == wanted.data() + wanted.size() && number >= 1 && number <= kFunctionKeys)
            return key::F1 + number - 1;
    }
    return std::nullopt;
}

std::string keyName(KeyCode code) {
    // Space (32) and Delete (127) lie just outside this range and get their names from the table.
    if (code > ' ' && code < 127) return std::string(1, static_cast<char>(code));
    for (const auto& [n, c] : kNames)
        if (c == code) return std::string(n);
    if (code >= key::F1 && code < key::F1 + kFunctionKeys) return "f" + std::to_string(code - key::F1 + 1);
    return std::to_string(code);
}

}  // namespace eng
