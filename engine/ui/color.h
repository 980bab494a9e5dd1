// Colours of user-interface graphics: red, green, blue and alpha, each from 0 to 1.
// In files a colour is a list of 3 or 4 numbers from 0 to 1; with 3 the alpha is 1.
#pragma once

#include <string_view>

#include "engine/registry/field_traits.h"

namespace eng {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

template <>
struct FieldTraits<Color> {
    static constexpr std::string_view kind = "a colour (a list of 3 or 4 numbers from 0 to 1)";
    static void read(const json& j, Color& out, FieldReader&);
    static json write(const Color& c, FieldWriter&);
};

}  // namespace eng
