/*
 * Checks a height grid and samples it: heightAt() indexes only a grid that valid() accepts, while
 * lowest() and highest() scan whatever heights there are.
 */
#include "engine/physics/heightfield.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool Heightfield::valid() const {
    // Both counts are known positive before the casts, and the product is taken in size_t so that
    // it cannot overflow int.
    return columns >= 2 && rows >= 2 && spacing > 0.0f &&
           heights.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
}

float Heightfield::lowest() const { return heights.empty() ? 0.0f : *std::min_element(heights.begin(), heights.end()); }

float Heightfield::highest() const { return heights.empty() ? 0.0f : *std::max_element(heights.begin(), heights.end()); }

float Heightfield::heightAt(float x, float z) const {
    if (!valid()) return 0.0f;
    const float u = std::clamp(x / spacing, 0.0f, static_cast<float>(columns - 1));
    const float v = std::clamp(z / spacing, 0.0f, static_cast<float>(rows - 1));
    // On the far edge u has no sample at i + 1, so the last cell serves: 5 columns and u = 4 give
    // i = 3, fu = 1.
    const int i = std::min(static_cast<int>(u), columns - 2);
    const int j = std::min(static_cast<int>(v), rows - 2);
    const float fu = u - static_cast<float>(i);
    const float fv = v - static_cast<float>(j);
    const float h10 = at(i + 1, j);
    const float h01 = at(i, j + 1);
    // Below the diagonal from (i + 1, j) to (i, j + 1): the triangle with (i, j); above it, the
    // one with (i + 1, j + 1).
    if (fu + fv <= 1.0f) {
        const float h00 = at(i, j);
        return h00 + (h10 - h00) * fu + (h01 - h00) * fv;
    }
    const float h11 = at(i + 1, j + 1);
    // Measured back from the far corner; on the diagonal both formulas give h10 * fu + h01 * fv,
    // so the triangles meet without a step.
    return h11 + (h01 - h11) * (1.0f - fu) + (h10 - h11) * (1.0f - fv);
}

}  // namespace eng
