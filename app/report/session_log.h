// What a session report shows of one session (one engine's life), gathered as it ran
// (session_watch.h). Times are the session's real seconds since the engine was made.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app::report {

// A transcript line with the frame it came in and its time.
struct TimedLine {
    long long frame = 0;
    double at = 0.0;
    std::string channel;
    std::string text;
    bool failed = false;  // a host call that failed
    std::string failure;  // ... and why
};

struct SceneSpan {
    std::string name;
    double start = 0.0, end = 0.0;
};

struct LevelPlay {
    int number = 0;  // 1 to 10
    double start = 0.0, end = 0.0;
    std::string result;  // "completed", "failed", "left" (the scene was left), "unfinished"
    std::optional<float> secondsLeft;  // of the countdown, as it ended; none if it never started
};

// One of the overlay's panels up over the game.
struct OverlayShow {
    std::string kind;  // "information panel", "tip", "health reminder", "pause panel", "countdown tip"
    std::string text;
    double start = 0.0, end = 0.0;
    double frozen = 0.0;  // real seconds of it with the game's time scale at 0
};

struct SessionLog {
    std::string title;  // "autoplay, 3 levels", "scenario tests/x.scn", ...
    double length = 0.0;  // real seconds
    long long frames = 0;
    double frozenUnderOverlays = 0.0;  // real seconds frozen with any overlay panel up
    std::vector<TimedLine> lines;  // the whole transcript
    std::vector<SceneSpan> scenes;
    std::vector<LevelPlay> levels;
    std::vector<OverlayShow> overlays;
};

}  // namespace app::report
