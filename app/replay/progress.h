// How far a long replay has come, on standard error: on a terminal a bar redrawn in place (at
// most ten times a second); elsewhere a line as each level begins. Short replays say nothing
// until their last line: the frames played and how much faster than real time.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace eng {
class Engine;
}

namespace app::replay {

class ReplayProgress {
public:
    // A replay of `frames` frames and `seconds` of play in all.
    ReplayProgress(std::ostream& out, bool terminal, long long frames, double seconds);

    // After each frame of a session's engine.
    void frame(eng::Engine& engine);
    // The last line.
    void done();

    // Replays shorter than this many frames show no progress.
    static constexpr long long kLongReplay = 3000;

private:
    void bar();

    std::ostream& out_;
    bool terminal_;
    long long total_;
    double seconds_;
    long long done_ = 0;
    int scene_ = -1;  // identity of the active scene last seen
    std::chrono::steady_clock::time_point started_, drawn_;
    bool drawnOnce_ = false;
};

}  // namespace app::replay
