/*
 * Prepares the sessions a run needs, closes them after it, and plays a record back. A replay reads
 * the record and checks its assets hash before any game code runs, then hands the recorded run to
 * the runner for its kind, with the sessions travelling in the options. The sessions supply the
 * recorded input while the runner writes its usual transcript. Problems become one line on the
 * note stream and an exit status.
 */
#include "app/replay/replay_run.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "app/autoplay/autoplay.h"
#include "app/headless.h"
#include "app/play_engine.h"
#include "app/replay/assets_hash.h"
#include "app/replay/presenter.h"
#include "app/replay/sessions.h"
#include "app/report/report_page.h"
#include "app/scenario/runner.h"
#include "app/window/window_error.h"
#include "app/window/window_front_end.h"
#include "engine/core/engine.h"

namespace app::replay {

namespace {

std::string describe(const RunInfo& run) {
    switch (run.kind) {
        case RunKind::Window: return "window play";
        case RunKind::Headless: return fmt::format("headless, {} frames", run.frames);
        case RunKind::Autoplay: return fmt::format("autoplay, {} level{}", run.levels, run.levels == 1 ? "" : "s");
        case RunKind::Scenario: return "scenario";
    }
    return "run";
}

// A window run played back: the recorded window events and time steps, frame by frame.
int replayWindowRun(const Options& options, std::ostream& out) {
    // The 0.0 passed to stepFrame below is a placeholder: the session puts the recorded time step
    // in its place. The loop ends at the last recorded frame or when a recorded event quits the
    // game. Status 2 means that the engine or its first scene could not be set up.
    std::unique_ptr<eng::Engine> engine = makePlayEngineOrReport(options, out);
    if (!engine) return 2;
    if (!engine->scenes().loadNow(0)) return 2;
    const Session* session = Session::of(*engine);
    while (!session->playedOut()) stepFrame(*engine, 0.0);
    // As the window run ended: the same last line when the store refused a write.
    const UnsavedProgress unsaved = unsavedProgress(engine->prefs());
    // The unsaved progress is read before this, since the prefs belong to the engine.
    engine.reset();
    if (!unsaved) return 0;
    out << "truckgame: " << unsaved.describe() << '\n';
    return 1;
}

int play(const Recording& rec, Options options, std::ostream& out) {
    const RunInfo& run = rec.run;
    const std::string host = rec.sessions.empty() ? "none" : rec.sessions.front().header.host;
    options.host = host == "sim" ? HostMode::Sim : HostMode::None;
    switch (run.kind) {
        case RunKind::Autoplay: return runAutoplay(options, run.levels, out);
        case RunKind::Headless: options.frames = run.frames; return runHeadless(options, out);
        case RunKind::Window: return replayWindowRun(options, out);
        case RunKind::Scenario: {
            RunOptions scenario{options.assets, std::nullopt, 0, *options.host, options.sessions};
            // The scripts come from the record, so the files they were read from need not exist
            // any more. Every script runs, whatever the ones before it gave, and the highest
            // status is returned: 0, 2, 1 gives 2.
            int worst = 0;
            for (const ScriptSource& script : rec.scripts)
                worst = std::max(worst, static_cast<int>(runScenario(script, scenario, out)));
            return worst;
        }
    }
    return 2;
}

// A variable that is set but empty counts as no display.
bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

}  // namespace

// A recording also serves the report, so plain sessions are made only for a report without a
// record. With neither file the result is null, which closeSessions accepts.
std::shared_ptr<Sessions> openSessions(const std::string& recordFile, const std::string& reportFile,
                                       const std::filesystem::path& assets, const RunInfo& run) {
    std::shared_ptr<Sessions> sessions;
    if (!recordFile.empty()) sessions = Sessions::recording(recordFile, assets, run);
    else if (!reportFile.empty()) sessions = Sessions::plain();
    if (sessions && !reportFile.empty()) sessions->keepReport(describe(run));
    return sessions;
}

int closeSessions(Sessions* sessions, const std::string& reportFile, int status, std::ostream& note) {
    if (!sessions) return status;
    // A failed finish changes the status only when a record was being written. It comes before the
    // report, which is made from the logs the sessions kept.
    if (!sessions->finish(note) && sessions->isRecording()) status = 2;
    if (!reportFile.empty()) {
        try {
            report::writeReport(reportFile, sessions->logs());
            note << "truckgame: wrote the session report " << reportFile << '\n';
        } catch (const std::exception& e) {
            note << "truckgame: " << e.what() << '\n';
            status = 2;
        }
    }
    return status;
}

int runReplay(const ReplayRequest& request, std::ostream& out, std::ostream& note) {
    const std::string name = request.file.string();
    Recording rec;
    try {
        rec = readRecording(request.file);
        // The same input on other assets could play out differently, so a hash mismatch ends the
        // replay before an engine exists.
        const std::string here = hashAssets(request.assets);
        if (rec.assets != here)
            throw RecordError(fmt::format("{} was recorded on other assets (their hash {}; {} has {})", name, rec.assets,
                                          request.assets.string(), here));
    } catch (const std::exception& e) {
        note << "truckgame: " << e.what() << '\n';
        return 2;
    }
    const RunInfo run = rec.run;
    std::shared_ptr<Sessions> sessions = Sessions::replaying(rec, name);
    if (!request.report.empty()) sessions->keepReport("replay of " + describe(run));
    sessions->showProgress(note, ::isatty(STDERR_FILENO) == 1);
    // The sessions get only a bare pointer to the window, so this owner has to outlive the play
    // and the finish below.
    std::unique_ptr<FramePresenter> window;
    if (!request.headless && hasDisplay()) {
        WindowOptions shown;
        shown.game.assets = request.assets;
        shown.font = request.font;
        // The window opens at the first session's recorded size; a record without sessions keeps
        // the default size.
        if (!rec.sessions.empty()) {
            shown.width = rec.sessions.front().header.screenWidth;
            shown.height = rec.sessions.front().header.screenHeight;
        }
        try {
            window = openReplayWindow(shown);
        } catch (const WindowError& e) {
            note << "truckgame: " << e.what() << '\n';
            return 2;
        }
        sessions->showIn(window.get());
    }
    Options options;
    options.assets = request.assets;
    options.sessions = sessions;
    int status = 0;
    try {
        status = play(rec, options, out);
    } catch (const ReplayStopped&) {
        // Closing the replay early is the player's choice and no failure, hence status 0.
        note << "truckgame: the replay was stopped\n";
        sessions->finish(note);
        return 0;
    } catch (const RecordError& e) {
        note << "truckgame: " << e.what() << '\n';
        return 2;
    }
    out.flush();
    const bool followed = sessions->finish(note);
    window.reset();
    if (!request.report.empty()) {
        try {
            report::writeReport(request.report, sessions->logs());
            note << "truckgame: wrote the session report " << request.report << '\n';
        } catch (const std::exception& e) {
            note << "truckgame: " << e.what() << '\n';
            return 2;
        }
    }
    // Leaving the record outranks the run's own status: a run that gave 1 but diverged returns 3.
    // A report that could not be written has already returned 2 above.
    return followed ? status : 3;
}

}  // namespace app::replay
