// The headless autoplay: every level in turn, from the first, played by the autopilot.
//
// For each level index it stores the index in "CurrentLevelNumber", loads "Pelorin_GamePlay",
// hands the truck to the autopilot and runs frames until the level-complete or a level-failed
// panel is up, then prints a summary line:
//   autoplay: level 1 completed, 241.12 s of countdown left (loading 12.10 s, cages 27.54 s, parked 58.88 s)
// The transcript (log, errors, scene loads, store writes, sounds) goes to the output as it
// happens.
#pragma once

#include <optional>
#include <ostream>

#include "app/options.h"

namespace eng {
class Engine;
}

namespace app {

// Frames of this many real seconds: five physics steps each. The steps are 0.02 s whatever the
// frame length and the autopilot drives every step, so only the countdown display's updates
// are fewer.
inline constexpr double kAutoplayFrame = 0.1;
// A level still running after this many seconds is given up (the countdown ends a level after
// 300 s, but only once the animals are loaded).
inline constexpr double kGiveUpAfter = 600.0;

struct LevelResult {
    int level = 0;  // index
    bool completed = false;
    bool failed = false;
    std::optional<float> secondsLeft;   // of the countdown; none if it never started
    double seconds = 0.0;               // physics seconds played
    std::optional<double> loaded, caged, ended;  // physics seconds when each leg was over
};

// Plays the level with index `level` on engine (scene loads, the store and the time scale are
// the engine's); nothing, with an error line, when the scene cannot be loaded or lacks a part.
std::optional<LevelResult> playLevel(eng::Engine& engine, int level, double frameSeconds = kAutoplayFrame);

// The summary line of one level, without the line break.
std::string describe(const LevelResult& result);

// truckgame --headless --autoplay: the first `levels` levels. Exit status: 0 when every level
// was completed, 1 when one was not, 2 when the game could not run.
int runAutoplay(const Options& options, int levels, std::ostream& out);

}  // namespace app
