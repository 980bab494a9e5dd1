// truckgame: the game and its tools.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/autoplay/autoplay.h"
#include "app/check.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/replay/replay_run.h"
#include "app/scenario/command_set.h"
#include "app/scenario/runner.h"
#include "app/window/window_front_end.h"

// Parses the whole command line, settles the options, readies the host, then goes down a fixed
// ladder: replay, check, command list and at last a run. The first three return before
// openSessions, so just the runs further down are wrapped in sessions opened here. A usage fault
// or a host that cannot start gives status 2.
int main(int argc, char** argv) {
    CLI::App cli{
        "truckgame: a 3D animal-transport truck game.\n"
        "Without a subcommand it plays in a window. Without a display it runs the headless autoplay demo instead:\n"
        "it clicks through the start screen and the menus, the autopilot drives the truck through every level, and\n"
        "the transcript (log, errors, scene loads, store writes, sounds) and a summary line per level go to\n"
        "standard output.\n"
        "--headless runs the game headless for --frames frames; --headless --autoplay runs the autoplay.\n"
        "--record FILE writes what comes into any run from outside (window play, headless, autoplay, scenario) to a\n"
        "replay file; --replay FILE plays it back with the same transcript, in the window or, with --headless, as\n"
        "fast as it goes; --report FILE.html writes a session report of any run as one HTML page.\n"
        "When the progress store refuses a write (a full disk, a write lock held by another program), play goes\n"
        "on and the run ends on a line saying that its progress could not be saved, with exit status 1; the\n"
        "window also tells the player so on screen, once."};
    cli.set_help_flag("-h,--help", "Show this help and exit");

    app::Options options;
    std::string assets;
    std::string store;
    std::uint64_t seed = 0;
    std::string host;
    bool headless = false;
    bool autoplay = false;
    int levels = 10;
    const std::string assetsHelp = "Assets folder (build.json, scenes/, resources/); default $TRUCKGAME_ASSETS or the project's assets/";
    // One entry per app that offers --seed, all writing to the same `seed`. The pointers are kept
    // to ask whether the option was given, which the value cannot tell: 0 is both the initial
    // value and a valid seed.
    std::vector<CLI::Option*> seedOptions;
    // The options a subcommand shares with the game, accepted before or after its name.
    auto addAssets = [&](CLI::App& to) { to.add_option("--assets", assets, assetsHelp); };
    // Called for the main app and for scenario with the same targets, so "--store x scenario a"
    // and "scenario --store x a" both end in `store`. The help texts differ because the defaults
    // do. The targets are bound by reference and must live until parse() has run.
    auto addRunOptions = [&](CLI::App& to, const std::string& storeHelp, const std::string& seedHelp,
                             const std::string& hostHelp) {
        to.add_option("--store", store, storeHelp);
        seedOptions.push_back(to.add_option("--seed", seed, seedHelp));
        to.add_option("--host", host, hostHelp)->check(CLI::IsMember({"none", "sim", "jni"}));
    };
    addAssets(cli);
    addRunOptions(cli,
                  "Progress database file (SQLite); default " + app::defaultStorePath().string() +
                      " for play, a fresh in-memory store per scenario",
                  "Seed of the random source; default: random for play, 0 for scenarios",
                  "Host activity: none (every call fails, as on a desktop), sim (the simulator) or jni "
                  "(the Java host on a Java VM); default none for scenarios, sim for play");
    cli.add_flag("--headless", headless, "Run without a window, on fixed 1/60 s frames");
    // Kept because options.frames holds 600 even when nobody typed it; the replay test and the
    // window both need to know whether it was given.
    auto* framesOption = cli.add_option("--frames", options.frames,
                                        "Frames to run: headless (default 600); in the window, before --screenshot "
                                        "or before it closes")
                             ->check(CLI::NonNegativeNumber);
    std::string screenshot;
    std::string font;
    cli.add_option("--screenshot", screenshot, "Window: render --frames N frames of 1/60 s, write this .png or .bmp and exit");
    // Collects the window's own settings while parsing; the game options, the screenshot and the
    // font are added to a copy just before the window runs.
    app::WindowOptions start;
    cli.add_option("--scene", start.scene, "Window: start in this scene (by name) instead of the start-up scene");
    cli.add_option("--level", start.level, "Window: start on this level (1 to 10) of the gameplay scene")->check(CLI::Range(1, 10));
    cli.add_option("--moment", start.moment, "Window, with --level: start, loading, cages or final (the autopilot drives there)")
        ->check(CLI::IsMember({"start", "loading", "cages", "final"}));
    cli.add_flag("--hide-ui", start.hideUi, "Window: draw the 3D view without the user interface");
    cli.add_option("--font", font, "Window: font file for text labels (default $TRUCKGAME_FONT, else WenQuanYi Micro Hei)");
    cli.add_flag("--autoplay", autoplay, "With --headless: the autopilot plays the levels in turn from the first");
    // The range is checked while parsing, so 0 or 11 is a usage fault. The pointer serves the
    // replay test.
    auto* levelsOption = cli.add_option("--levels", levels, "Levels the autoplay plays (default 10)")->check(CLI::Range(1, 10));
    std::string recordFile, replayFile, reportFile;
    // Recording and the report, for the game's runs and for scenarios (before or after the name).
    auto addSessionOptions = [&](CLI::App& to) {
        to.add_option("--record", recordFile,
                      "Write what comes into the run from outside (input, time steps, seed, store, host and ad answers) "
                      "to this replay file");
        to.add_option("--report", reportFile, "After the run, write a session report to this .html file");
    };
    addSessionOptions(cli);
    cli.add_option("--replay", replayFile,
                   "Play this replay file back: in the window, or with --headless as fast as it goes; the same transcript "
                   "as the recorded run. Takes only --headless, --assets, --report and --font");

    auto* scenario = cli.add_subcommand(
        "scenario",
        "Run scenario scripts headless, each in an engine of its own, and print their transcripts (log,\n"
        "errors, scene loads, store writes, host calls, ads, sounds, addresses) with the runner's notes.\n"
        "Exit status: 0 all expectations held, 1 one failed or the --store file refused a write, 2 a script\n"
        "or a file it needs is bad (each script is checked whole before it runs). Options go before or after\n"
        "the subcommand.");
    scenario->footer("A script has one command a line; '#' starts a comment. truckgame scenario --commands lists\n"
                     "every command with its usage, the target forms and the bounds.");
    std::vector<std::string> scripts;
    bool listCommands = false;
    scenario->add_option("FILE", scripts, "Scenario scripts");
    scenario->add_flag("--commands", listCommands, "List every scenario command with its usage");
    addAssets(*scenario);
    addSessionOptions(*scenario);
    addRunOptions(*scenario, "Progress database file (SQLite); default a fresh in-memory store per script",
                  "Seed of the random source (default 0)",
                  "Host activity each script starts with: none (default; every call fails), sim (the simulator) or "
                  "jni (the Java host)");
    auto* check = cli.add_subcommand(
        "check",
        "Validate the build list, every scene and every resource file of the assets folder. Prints one\n"
        "line per fault and a summary; exit status 0 when all is valid, 2 on a fault.");
    addAssets(*check);
    // None or one: check and scenario cannot both be chosen, so the branches below may test them
    // one after the other.
    cli.require_subcommand(0, 1);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help is a success; any other usage fault exits 2 like every other bad input.
        return cli.exit(e) == 0 ? 0 : 2;
    }

    // A folder given on the command line beats $TRUCKGAME_ASSETS, which is looked up only inside
    // defaultAssets().
    options.assets = assets.empty() ? app::defaultAssets() : std::filesystem::path(assets);
    // Stays unset when not given, since the default depends on the run: makePlayEngine falls back
    // to the user's file, whereas a scenario is handed the unset value.
    if (!store.empty()) options.store = store;
    // Either place counts, before or after the subcommand. With no seed given the option stays
    // unset, which a scenario turns into 0 and play hands on to the engine as it is.
    if (std::any_of(seedOptions.begin(), seedOptions.end(), [](const CLI::Option* o) { return o->count() > 0; }))
        options.seed = seed;
    if (!host.empty()) options.host = app::hostModeNamed(host);
    // Done before any session opens, so a Java VM that cannot start ends the program with one
    // line. An unset mode may be read as None here because neither default, None for scenarios or
    // Sim for play, needs starting.
    if (const std::string why = app::prepareHost(options.host.value_or(app::HostMode::None)); !why.empty()) {
        std::cout << "truckgame: " << why << '\n';
        return 2;
    }

    if (!replayFile.empty()) {
        const bool seeded = std::any_of(seedOptions.begin(), seedOptions.end(), [](const CLI::Option* o) { return o->count() > 0; });
        // Options that would compete with the record are refused, not ignored. For --frames,
        // --levels and --seed the option objects are asked and not the values, so "--frames 600"
        // is refused too, though 600 is the default.
        if (*check || *scenario || !recordFile.empty() || !store.empty() || seeded || !host.empty() || autoplay ||
            *levelsOption || *framesOption || !screenshot.empty()) {
            std::cerr << "truckgame: --replay plays what its file recorded; it takes only --headless, --assets, --report "
                         "and --font\n";
            return 2;
        }
        return app::replay::runReplay({replayFile, options.assets, headless, reportFile, font}, std::cout, std::cerr);
    }
    if (*check) {
        // Refused aloud because this branch returns before openSessions, so no file would come of
        // them.
        if (!recordFile.empty() || !reportFile.empty()) {
            std::cerr << "truckgame: check has nothing to record or report\n";
            return 2;
        }
        return app::runCheck(options.assets, std::cout);
    }
    // Comes before the test for missing scripts, so --commands needs none. Scripts named along
    // with it are not run.
    if (*scenario && listCommands) {
        for (const app::CommandSpec* spec : app::allCommands()) std::cout << spec->usage << '\n';
        std::cout << app::commandNotes();
        return 0;
    }
    if (*scenario && scripts.empty()) {
        std::cout << "truckgame scenario: name at least one script (or --commands)\n";
        return 2;
    }
    // A variable that is set but empty counts as no display.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasDisplay = (display && *display) || (wayland && *wayland);
    // A scenario or a plain --headless run opens no window. Otherwise --screenshot asks for one
    // even with no display variable set; without it, a display is needed and --headless must be
    // off. A bare start with DISPLAY=:0 gives the window, and with neither variable the autoplay.
    const bool inWindow = !*scenario && !(headless && !autoplay) && (!screenshot.empty() || (!headless && hasDisplay));
    // Autoplay is the case left over. The tests below stand in the same order as those in `run`;
    // keep the two in step, or a recording would name another kind of run than the one played.
    app::replay::RunInfo kind{app::replay::RunKind::Autoplay, 0, levels};
    if (*scenario) kind = {app::replay::RunKind::Scenario, 0, 0};
    else if (headless && !autoplay) kind = {app::replay::RunKind::Headless, options.frames, 0};
    else if (inWindow) kind = {app::replay::RunKind::Window, 0, 0};
    // Sessions are opened ahead of the run, so a failure here ends with 2 before a frame is
    // played.
    try {
        options.sessions = app::replay::openSessions(recordFile, reportFile, options.assets, kind);
    } catch (const std::exception& e) {
        std::cerr << "truckgame: " << e.what() << '\n';
        return 2;
    }

    const auto run = [&]() -> int {
        if (*scenario) {
            // Unset values become seed 0 and no host here, unlike in makePlayEngine, where an
            // unset host means the simulator.
            app::RunOptions run{options.assets, options.store, options.seed.value_or(0),
                                options.host.value_or(app::HostMode::None), options.sessions};
            // Later scripts run even after one has failed, and the highest status wins: 0, 2 and 1
            // give 2.
            int worst = 0;
            for (const std::string& file : scripts)
                worst = std::max(worst, static_cast<int>(app::runScenarioFile(file, run, std::cout)));
            return worst;
        }
        if (headless && !autoplay) return app::runHeadless(options, std::cout);
        if (inWindow) {
            app::WindowOptions window = start;
            window.game = options;
            window.screenshot = screenshot;
            window.font = font;
            // Only a given count is passed on; copying the default 600 would set the window a
            // limit the user did not choose.
            if (*framesOption) window.frames = options.frames;
            return app::runWindow(window);
        }
        return app::runAutoplay(options, levels, std::cout);
    };
    // The sessions are closed after the run, with its status in hand, and the program exits with
    // what closeSessions returns. options.sessions keeps the ownership; the pointer is null when
    // there are none.
    const int status = run();
    return app::replay::closeSessions(options.sessions.get(), reportFile, status, std::cerr);
}
