/*
 * Moves the engine's clocks on by one frame at a time: real time by the given delta, scaled time
 * by that delta times the time scale.
 */
#include "engine/core/time.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {

void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("time scale must be a finite number of at least 0, not " + std::to_string(scale));
    timeScale_ = scale;
}

void Time::advance(double realDelta) {
    // A bad delta still counts as a frame, one of zero length.
    if (!std::isfinite(realDelta) || realDelta < 0.0) realDelta = 0.0;
    ++frames_;
    realDelta_ = static_cast<float>(realDelta);
    delta_ = static_cast<float>(realDelta * timeScale_);
    real_ += realDelta;
    scaled_ += realDelta * timeScale_;
}

}  // namespace eng
