#include "app/autoplay/autoplay.h"

#include <fmt/format.h>

#include "app/autoplay/autopilot.h"
#include "app/autoplay/road.h"
#include "app/play_engine.h"
#include "app/replay/session.h"
#include "engine/core/engine.h"
#include "game/menus/road_names.h"
#include "game/progress/catalogue.h"
#include "platform/vehicle/keyboard_driver.h"

namespace app {

std::optional<LevelResult> playLevel(eng::Engine& engine, int level, double frameSeconds) {
    engine.prefs().setInt(game::keys::CurrentLevelNumber, level);
    if (!engine.scenes().loadNow(game::scenes::GamePlay)) return std::nullopt;
    // The start hooks set the level up and open the tips panel.
    replay::stepFrame(engine, frameSeconds);
    return driveLevel(engine, frameSeconds);
}

int levelInPlay(eng::Engine& engine) {
    return engine.prefs().getInt(game::keys::CurrentLevelNumber, game::defaults::CurrentLevelNumber);
}

std::optional<LevelResult> driveLevel(eng::Engine& engine, double frameSeconds) {
    // The tips panel holds the level (time scale 0) until the player closes it.
    if (!Road(engine, frameSeconds).click(game::road::CloseTipsButton)) return std::nullopt;
    const int level = levelInPlay(engine);
    std::string problem;
    std::optional<LevelTargets> targets = LevelTargets::find(engine.world(), level, problem);
    if (!targets) {
        engine.console().error(fmt::format("autoplay: {}: {}", game::scenes::GamePlay, problem));
        return std::nullopt;
    }
    platform::Vehicle& vehicle = targets->vehicle();
    // The autopilot alone has the controls.
    if (auto* keys = targets->truck().getComponent<platform::KeyboardDriver>()) keys->setEnabled(false);
    Autopilot pilot(*targets);
    vehicle.setDriver(&pilot);
    // Tips of the overlay may come up while it drives; they are pressed away as they come.
    Road road(engine, frameSeconds);
    for (double played = 0.0; !targets->completed() && !targets->failed() && played < kGiveUpAfter; played += frameSeconds)
        road.step();
    vehicle.setDriver(nullptr);
    vehicle.release(platform::DriveSource::Autopilot);

    LevelResult r;
    r.level = level;
    r.completed = targets->completed();
    r.failed = targets->failed();
    r.secondsLeft = targets->secondsLeft();
    r.seconds = pilot.seconds();
    r.loaded = pilot.finishedAt(Leg::Loading);
    r.caged = pilot.finishedAt(Leg::Cages);
    // The end stops the steps, so the autopilot never drives again to see it.
    r.ended = r.completed || r.failed ? std::optional<double>(pilot.seconds()) : std::nullopt;
    return r;
}

std::string describe(const LevelResult& r) {
    const char* outcome = r.completed ? "completed" : r.failed ? "failed" : "not finished";
    std::string line = fmt::format("autoplay: level {} {}", r.level + 1, outcome);
    line += r.secondsLeft ? fmt::format(", {:.2f} s of countdown left", *r.secondsLeft) : ", countdown not started";
    auto at = [](const std::optional<double>& s) { return s ? fmt::format("{:.2f} s", *s) : std::string("-"); };
    line += fmt::format(" (loading {}, cages {}, {} {})", at(r.loaded), at(r.caged), r.completed ? "parked" : "ended",
                        r.completed ? at(r.ended) : fmt::format("{:.2f} s", r.seconds));
    return line;
}

int runAutoplay(const Options& options, int levels, std::ostream& out) {
    std::unique_ptr<eng::Engine> engine = makePlayEngineOrReport(options, out);
    if (!engine) return 2;
    const int completed = playRoad(*engine, levels, out);
    const UnsavedProgress unsaved = unsavedProgress(engine->prefs());
    if (completed >= 0) {
        const int unlocked = engine->prefs().getInt(game::keys::TotalLevelUnlocked, game::defaults::TotalLevelUnlocked);
        out << fmt::format("autoplay: {} of {} levels completed, TotalLevelUnlocked = {}{}\n", completed, levels, unlocked,
                           unsaved ? ", progress not saved" : "");
    }
    // The engine's own last lines come before the run's last word.
    engine.reset();
    if (unsaved) out << "autoplay: " << unsaved.describe() << '\n';
    if (completed < 0) return 2;
    return completed == levels && !unsaved ? 0 : 1;
}

}  // namespace app
