/*
 * Gives each touch phase its lower-case word, and "?" for a value outside the enumerators.
 */
#include "engine/input/touch.h"

namespace eng {

std::string_view touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
    }
    return "?";
}

}  // namespace eng
