// What shows a replay as it runs, frame by frame (the window), and what tells how far it has
// come (progress.h).
#pragma once

namespace eng {
class Engine;
}

namespace app::replay {

// Thrown out of a frame step when the viewer closed the replay's window; the run ends there.
// Not a std::exception, so that no handler of a run's own faults takes it for one.
struct ReplayStopped {};

class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // A session's engine is made (sound may be plugged in here).
    virtual void attach(eng::Engine& engine) = 0;
    // After each frame of `seconds`: shows it, at the pace it was played; false when the viewer
    // closed the window.
    virtual bool show(eng::Engine& engine, double seconds) = 0;
};

}  // namespace app::replay
