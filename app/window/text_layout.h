// Where a rendered block of text sits in its label's rectangle (screen pixels, y up).
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace app {

struct TextPlacement {
    eng::UiRect box;  // where the kept lines are drawn, corners on whole pixels
    int lines = 0;    // how many lines, from the top of the block, are kept
};

// block: the rendered text's size in pixels, `lineHeight` pixels a line. With `truncate`, only
// the lines that begin inside the rectangle are kept (at least the first); else all of them.
// The kept lines are placed by `anchor` (upper, middle or lower; left, centre or right).
TextPlacement placeText(const eng::UiRect& rect, glm::vec2 block, float lineHeight, eng::TextAnchor anchor, bool truncate);

}  // namespace app
