/*
 * Converts operation arguments between text and the Arg variant. parseArg is told which kind to
 * expect and stores the alternative that argAs reads for that kind; formatArg goes the other way,
 * visiting whichever alternative is held.
 */
#include "engine/registry/value.h"

#include <charconv>
#include <cmath>
#include <string>

namespace eng {

std::string_view argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Bool: return "a boolean";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::Text: return "a text";
    }
    return "?";
}

bool parseArg(std::string_view text, ArgKind kind, Arg& out) {
    switch (kind) {
        // Clears out even when leftover text makes the parse fail; the other kinds leave it
        // untouched on failure.
        case ArgKind::None: out = std::monostate{}; return text.empty();
        case ArgKind::Bool:
            if (text == "true") out = true;
            else if (text == "false") out = false;
            else return false;
            return true;
        case ArgKind::Int: {
            std::int32_t value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars stops at the first character it cannot use, so "12x" is caught by the end
            // comparison; empty text and values beyond 32 bits set ec.
            if (ec != std::errc() || end != text.data() + text.size()) return false;
            out = value;
            return true;
        }
        case ArgKind::Float: {
            float value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars accepts "inf" and "nan", hence the separate finiteness test.
            if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
            out = value;
            return true;
        }
        case ArgKind::Text: out = std::string(text); return true;
    }
    return false;
}

std::string formatArg(const Arg& arg) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            char buffer[32];
            // Writes the shortest text that reads back as the same float: 0.1f gives "0.1".
            const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
            return std::string(buffer, end);
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, arg);
}

}  // namespace eng
