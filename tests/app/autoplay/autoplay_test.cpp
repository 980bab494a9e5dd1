// The autoplay: the autopilot completes the levels one after the other, the same physics step
// for step whatever the frame length, and the command line runs it and says how it went.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay/autoplay.h"
#include "app/run_truckgame.h"
#include "engine/core/engine.h"
#include "support/temp_assets.h"

namespace {

namespace fs = std::filesystem;

// Plays levels by autopilot, both inside the test through app::playLevel and through the command
// line, always on the shipped assets. In the first test, playAll takes one engine through ten
// levels, so progress and time scale carry over from level to level, and two such runs with
// different frame lengths are compared. The command-line tests keep their store in a temporary
// folder and judge the run by exit status and printed lines; the last one starts the game twice on
// the same store to see that progress survives.
const fs::path kAssets = fs::path(TRUCK_SOURCE_DIR) / "assets";

// Returns one result per level played. A level that cannot be played ends the loop, leaving a
// shorter vector, so callers must check the size before indexing.
std::vector<app::LevelResult> playAll(double frame) {
    eng::EngineOptions options;
    options.assets = kAssets;
    // The same seed in both runs, so that random choices cannot account for a difference between
    // them.
    options.seed = 5;
    eng::Engine engine(std::move(options));
    std::vector<app::LevelResult> results;
    // One engine for all: each level starts with the time scale at 0, as the last one ended.
    for (int level = 0; level < 10; ++level) {
        std::optional<app::LevelResult> r = app::playLevel(engine, level, frame);
        if (!r) {
            // ADD_FAILURE with a break, because GoogleTest's ASSERT macros return without a value
            // and cannot be used in a function that returns one.
            ADD_FAILURE() << "level " << level + 1 << " could not be played";
            break;
        }
        results.push_back(*r);
    }
    // Completing level 1 moves this from 1 to 2; completing the tenth leaves it at 10, so it stops
    // at the last level instead of running on to 11.
    EXPECT_EQ(engine.prefs().getInt("TotalLevelUnlocked", 1), 10);
    return results;
}

TEST(Autoplay, CompletesEveryLevelInTurnTheSameWhateverTheFrameLength) {
    const std::vector<app::LevelResult> coarse = playAll(app::kAutoplayFrame);
    const std::vector<app::LevelResult> fine = playAll(1.0 / 60.0);
    ASSERT_EQ(coarse.size(), 10u);
    ASSERT_EQ(fine.size(), 10u);
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        SCOPED_TRACE(app::describe(coarse[i]));
        EXPECT_TRUE(coarse[i].completed);
        EXPECT_FALSE(coarse[i].failed);
        // An ASSERT, since these times are optional and are dereferenced below; going on with an
        // empty one would be undefined behaviour.
        ASSERT_TRUE(coarse[i].loaded && coarse[i].caged && coarse[i].ended);
        EXPECT_LT(*coarse[i].loaded, *coarse[i].caged);
        EXPECT_LT(*coarse[i].caged, *coarse[i].ended);
        // The countdown starts at the loading.
        ASSERT_TRUE(coarse[i].secondsLeft);
        // For instance, a loading at 40 s and an end at 130 s must leave 300 - 90 = 210 s, within
        // a quarter of a second.
        EXPECT_NEAR(*coarse[i].secondsLeft, 300.0 - (*coarse[i].ended - *coarse[i].loaded), 0.25);
        // Physics steps and the autopilot do not see the frames.
        EXPECT_EQ(coarse[i].loaded, fine[i].loaded);
        EXPECT_EQ(coarse[i].caged, fine[i].caged);
        EXPECT_EQ(coarse[i].ended, fine[i].ended);
    }
}

TEST(Autoplay, CommandLineRunsItHeadlessAndWithoutADisplay) {
    struct Case {
        const char* how;
        std::vector<std::string> args;
        const char* shows;
    };
    // Without a display and without a mode, the game falls back to the autoplay; --headless alone
    // does not start it and only runs frames.
    const Case cases[] = {
        {"--headless --autoplay", {"--headless", "--autoplay", "--levels", "1"},
         "autoplay: 1 of 1 levels completed, TotalLevelUnlocked = 2\n"},
        {"no display, no options", {"--levels", "1"}, "autoplay: 1 of 1 levels completed, TotalLevelUnlocked = 2\n"},
        {"--headless alone: the plain headless run", {"--headless", "--frames", "3"}, "headless: 3 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A new store for each case, so the unlocked count of 2 is this run's own work and not
        // left over from the case before.
        support::TempAssets folder;
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(TRUCK_BINARY) + "' --assets '" +
                              kAssets.string() + "' --store '" + (folder.dir() / "progress.db").string() + "'";
        // Arguments go to the shell unquoted, so they must hold no spaces or shell characters.
        for (const std::string& a : c.args) command += " " + a;
        const auto result = app_test::runShell(command);
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find(c.shows), std::string::npos) << c.shows << " not in:\n" << result.output;
    }
}

TEST(Autoplay, CommandLinePlaysTheFirstLevelIntoTheStore) {
    support::TempAssets folder;
    const std::string store = (folder.dir() / "progress.db").string();
    const auto result =
        app_test::runTruckgame({"--headless", "--autoplay", "--levels", "1", "--store", store, "--assets", kAssets.string()});
    EXPECT_EQ(result.status, 0) << result.output;
    // Each line is looked for separately, so their order is not checked. Level 1 is stored as
    // CurrentLevelNumber 0, an index, while TotalLevelUnlocked is a count.
    for (const char* line : {"store: CurrentLevelNumber = 0\n", "scene: Pelorin_GamePlay\n", "log: Level Complete\n",
                             "store: TotalLevelUnlocked = 2\n", "autoplay: level 1 completed, "})
        EXPECT_NE(result.output.find(line), std::string::npos) << line << " not in:\n" << result.output;
    EXPECT_EQ(result.output.find("level Failed"), std::string::npos) << result.output;
    // The progress is in the store file: a second run starts from it.
    const auto again =
        app_test::runTruckgame({"--headless", "--autoplay", "--levels", "1", "--store", store, "--assets", kAssets.string()});
    EXPECT_NE(again.output.find("log: total unlocked level = 2\n"), std::string::npos) << again.output;
}

}  // namespace
