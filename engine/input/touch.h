// A touch on the screen, as components see it during a frame. Screen points are pixels from the
// bottom-left corner of the screen, x to the right, y up.
#pragma once

#include <glm/vec2.hpp>

#include <string_view>

namespace eng {

enum class TouchPhase {
    Began,       // the finger touched down since the previous frame
    Moved,       // it moved since the previous frame
    Stationary,  // it stayed where it was
    Ended,       // it lifted since the previous frame; the touch is gone after this frame
};

std::string_view touchPhaseName(TouchPhase phase);  // "began", "moved", "stationary", "ended"

struct Touch {
    int id = 0;  // the same for the touch's whole life; the lowest free one when it begins
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};       // pixels
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the previous frame
    bool claimed = false;  // began on an on-screen control that takes touches for itself (input.h)
};

}  // namespace eng
