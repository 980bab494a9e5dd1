// The engine's clocks. Times are seconds. Scaled time advances by real delta x time scale and
// stands still while the time scale is 0; real time does not.
#pragma once

#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr double kFixedStep = 0.02;  // seconds of scaled time per physics step
    // The most scaled time one frame's physics catches up: 25 steps. A longer frame (a slow
    // machine, a large time scale, a scenario's "frames 1 300") runs that many steps and drops
    // the rest from the physics clock; its delta for frame hooks and timers stays whole.
    static constexpr double kMaxFixedCatchUp = 0.5;

    float timeScale() const { return timeScale_; }
    // Throws std::invalid_argument for a negative or non-finite scale, keeping the old one.
    void setTimeScale(float scale);

    float deltaTime() const { return delta_; }          // scaled, this frame
    float realDeltaTime() const { return realDelta_; }  // real, this frame
    double scaledTime() const { return scaled_; }       // since start
    double realTime() const { return real_; }           // since start
    std::uint64_t frameCount() const { return frames_; }

    // Frame step 1.
    void advance(double realDelta);

private:
    float timeScale_ = 1.0f;
    float delta_ = 0.0f;
    float realDelta_ = 0.0f;
    double scaled_ = 0.0;
    double real_ = 0.0;
    std::uint64_t frames_ = 0;
};

}  // namespace eng
