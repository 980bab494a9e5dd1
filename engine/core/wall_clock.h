// Frame deltas from the wall clock, for front ends that run in real time (the window). Headless
// runs pass their own fixed deltas to Engine::frame instead.
#pragma once

#include <chrono>
#include <functional>

namespace eng {

class WallClock {
public:
    using Now = std::function<std::chrono::steady_clock::time_point()>;

    // A delta longer than maxDelta (a stall, a debugger break, a suspended machine) counts as
    // maxDelta, so that the game does not leap ahead by the length of the stall.
    explicit WallClock(double maxDelta = 0.25, Now now = &std::chrono::steady_clock::now)
        : maxDelta_(maxDelta), now_(std::move(now)), last_(now_()) {}

    // Seconds since the previous call (or since construction).
    double tick() {
        const auto now = now_();
        const double delta = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return delta < 0.0 ? 0.0 : delta > maxDelta_ ? maxDelta_ : delta;
    }

private:
    double maxDelta_;
    Now now_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace eng
