// How a filled image is cut (engine/ui/image.h), as the drawing shader takes it: in the
// image's own square (0 to 1 across, y up) a straight fill keeps one side of a line, a radial
// fill keeps the part of a turn clockwise from a start direction around a centre.
#pragma once

#include <glm/vec2.hpp>

namespace eng {
class Image;
}

namespace app {

struct FillCut {
    enum class Kind { None, Horizontal, Vertical, Radial };
    Kind kind = Kind::None;
    float amount = 1.0f;     // 0 to 1
    bool fromEnd = false;    // straight fills: from the right or the top
    glm::vec2 center{0.5f};  // radial: where the turn is centred, in the unit square
    glm::vec2 start{0.0f, -1.0f};  // radial: direction at amount 0
    float sweep = 0.0f;      // radial: radians at amount 1
};

// The cut of image: Kind::None unless it is a Filled image showing less than all of itself.
// Origins follow the front end's convention: straight fills 0 left or bottom, 1 right or top;
// Radial90 corners 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 edges 0
// bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left. Out-of-range
// origins count as 0.
FillCut fillCut(const eng::Image& image);

}  // namespace app
