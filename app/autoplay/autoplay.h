// The headless autoplay: the whole road of the game, played as a player would by clicking the
// menus' buttons, with the autopilot driving every level.
//
// From the start-up scene (its start button, the loading, the information panel it ends on) to
// the main menu; its play button to the level selection; the button
// of the next level; in the level the tips panel's button, then the autopilot drives until the
// level-complete or the level-failed panel is up; the level-complete panel's next button back
// to the level selection (the failed panel's home button back to the main menu), and so on.
// Whatever overlay panel comes up on the way (a countdown tip, a health reminder, the pause
// panels they lead to) is pressed away as soon as its button takes the press.
// After each level it prints a summary line:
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

// Plays the level with index `level` on engine without the menus: stores the index, loads the
// gameplay scene and drives it as below; nothing, with an error line, when the scene cannot be
// loaded or lacks a part. When the store refuses the index, the scene plays the stored one.
std::optional<LevelResult> playLevel(eng::Engine& engine, int level, double frameSeconds = kAutoplayFrame);
// Drives the level of the gameplay scene that is loaded: closes its tips panel with the panel's
// button, then lets the autopilot drive until the level ends.
std::optional<LevelResult> driveLevel(eng::Engine& engine, double frameSeconds = kAutoplayFrame);

// The index of the level the loaded gameplay scene set up: the stored one, which its parts read
// when it starts. That is the level last chosen unless the store refused the choice.
int levelInPlay(eng::Engine& engine);

// The summary line of one level, without the line break.
std::string describe(const LevelResult& result);

// truckgame --headless --autoplay: the first `levels` levels. Exit status: 0 when every level
// was completed and all progress saved, 1 when a level was not completed or the store refused a
// write (the last line says that the progress could not be saved), 2 when the game could not run.
int runAutoplay(const Options& options, int levels, std::ostream& out);

}  // namespace app
