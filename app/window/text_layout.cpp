/*
 * Computes how many lines of a rendered block are kept, then places a box of that height by the
 * anchor.
 */
#include "app/window/text_layout.h"

#include <algorithm>
#include <cmath>

namespace app {

TextPlacement placeText(const eng::UiRect& rect, glm::vec2 block, float lineHeight, eng::TextAnchor anchor, bool truncate) {
    TextPlacement out;
    const float line = std::max(1.0f, lineHeight);
    // The line count is recovered from the size: 60 pixels at 20 a line are 3 lines. A rectangle
    // 25 high then keeps 2 when truncating.
    const int all = std::max(1, static_cast<int>(std::lround(block.y / line)));
    out.lines = all;
    if (truncate) out.lines = std::clamp(static_cast<int>(std::ceil(rect.height() / line)), 1, all);
    const float height = out.lines == all ? block.y : static_cast<float>(out.lines) * line;

    // Anchors are numbered row by row: 5 is column 2, row 1, the middle right.
    const int index = static_cast<int>(anchor);
    const int column = index % 3;  // 0 left, 1 centre, 2 right
    const int row = index / 3;     // 0 upper, 1 middle, 2 lower
    const float x = column == 0 ? rect.min.x : column == 1 ? (rect.min.x + rect.max.x - block.x) * 0.5f : rect.max.x - block.x;
    const float y = row == 0 ? rect.max.y - height : row == 1 ? (rect.min.y + rect.max.y - height) * 0.5f : rect.min.y;
    // Whole pixels keep the glyphs from being blurred by filtering.
    const glm::vec2 min(std::round(x), std::round(y));
    out.box = eng::UiRect{min, min + glm::vec2(block.x, height)};
    return out;
}

}  // namespace app
