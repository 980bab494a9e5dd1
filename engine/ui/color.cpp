/*
 * Converts colours between JSON lists and Color, checking each part on the way in and writing all
 * four on the way out.
 */
#include "engine/ui/color.h"

#include <cmath>

namespace eng {

void FieldTraits<Color>::read(const json& j, Color& out, FieldReader&) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throwExpected(kind, j);
    // Alpha starts at 1, so a list such as [1, 0.5, 0] yields an opaque colour.
    float parts[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throwExpected(kind, j);
        // Checked as a double, since 1.00000001 would round to exactly 1 as a float and slip
        // through.
        const double v = j[i].get<double>();
        // Written this way round so that NaN fails too.
        if (!(v >= 0.0 && v <= 1.0)) throwExpected("colour parts from 0 to 1", j[i]);
        parts[i] = static_cast<float>(v);
    }
    out = Color{parts[0], parts[1], parts[2], parts[3]};
}

json FieldTraits<Color>::write(const Color& c, FieldWriter&) { return json::array({c.r, c.g, c.b, c.a}); }

}  // namespace eng
