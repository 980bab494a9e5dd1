// The window front end end to end, under Xvfb: the demo scene rendered to a screenshot shows
// the sky (a gradient), the ground, the dressed shapes and the UI (a text label, a button, a half-filled
// bar); a driver below OpenGL 3.3 and a missing display end the run with one line and exit 2.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/run_truckgame.h"
#include "app/window/screenshot_pixels.h"
#include "support/store_files.h"

namespace {

namespace fs = std::filesystem;
using app_test::runShell;

using app_test::quote;
using app_test::Rgb;
using app_test::Shot;

// The sky is a pale blue gradient, bluest at the top.
bool sky(Rgb c) { return c.b > 200 && c.b > c.r + 15 && c.g > c.r && c.b >= c.g; }
bool green(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }
bool yellow(Rgb c) { return c.r > 200 && c.g > 170 && c.b < 60; }
bool blue(Rgb c) { return c.b > 180 && c.r < 80 && c.g < 120; }
bool white(Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }
bool red(Rgb c) { return c.r > 180 && c.g < 60 && c.b < 60; }

class WindowUnderXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (runShell("command -v xvfb-run").status != 0)
            GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it): the window is not tested";
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // truckgame on the demo scene (or on `assets`) in a fresh Xvfb, with `env` before it. Parallel
    // tests look for a free display from different numbers, so that they do not pick the same one
    // at once.
    app_test::CommandResult run(const std::string& env, const std::string& args,
                                const fs::path& assets = fs::path(TRUCK_SOURCE_DIR) / "tests/assets/window") const {
        return runWithStore(env, args, assets, dir_ / "progress.db");
    }
    app_test::CommandResult runWithStore(const std::string& env, const std::string& args, const fs::path& assets,
                                         const fs::path& store) const {
        const std::string suppressions = std::string(TRUCK_SOURCE_DIR) + "/tests/app/window/lsan_suppressions.txt";
        const std::string firstDisplay = std::to_string(100 + ::getpid() % 800);
        return runShell("SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" + quote(suppressions) + " " + env +
                        " xvfb-run -a -n " + firstDisplay + " -s '-screen 0 1280x720x24' " + quote(TRUCK_BINARY) +
                        " --assets " + quote(assets.string()) + " --store " + quote(store.string()) + " " + args);
    }

    fs::path dir_ = fs::temp_directory_path() / ("truckgame-window-" + std::to_string(::getpid()));
};

// The notice's band, dark red across the top of the screen, and the white of its text.
bool noticeRed(Rgb c) { return c.r > 80 && c.g < 50 && c.b < 50; }

TEST_F(WindowUnderXvfb, ARefusedWriteShowsTheNoticeOnceAndPlayGoesOn) {
    // The shipped start-up scene writes the music setting of a new store in its first frame.
    struct Case {
        const char* what;
        bool locked;
        int frames;
        bool notice;
    };
    const Case cases[] = {
        {"writable: no notice", false, 30, false},
        {"locked: the notice over the start screen", true, 30, true},
        {"locked, ten seconds on: the notice has gone, play went on", true, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path store = dir_ / (std::to_string(&c - cases) + ".db");
        support::writeStoreFile(store, {});
        const fs::path file = dir_ / "notice.bmp";
        app_test::CommandResult result;
        {
            std::unique_ptr<support::HeldWriteLock> lock;
            if (c.locked) lock = std::make_unique<support::HeldWriteLock>(store);
            result = runWithStore("", "--frames " + std::to_string(c.frames) + " --screenshot " + quote(file.string()),
                                  fs::path(TRUCK_SOURCE_DIR) / "assets", store);
        }
        const Shot shot(file);
        ASSERT_TRUE(shot.loaded()) << result.output;
        const int band = shot.count(0, 0, 1280, 40, noticeRed);
        const int text = shot.count(400, 5, 880, 45, white);
        if (c.notice) {
            EXPECT_GT(band, 1280 * 40 * 3 / 4);
            EXPECT_GT(text, 300);
        } else {
            EXPECT_EQ(band, 0);
        }
        EXPECT_EQ(result.status, c.locked ? 1 : 0) << result.output;
        // The run's last line, after the screenshot's.
        const std::string last = "\ntruckgame: progress could not be saved: 1 store write was refused, the first: store \"" +
                                 store.string() + "\": cannot store \"BGM_TYPE\" (database is locked)\n";
        const bool endsOnIt = result.output.size() >= last.size() &&
                              result.output.compare(result.output.size() - last.size(), last.size(), last) == 0;
        EXPECT_EQ(endsOnIt, c.locked) << result.output;
        EXPECT_EQ(result.output.find("progress could not be saved") != std::string::npos, c.locked) << result.output;
    }
}

TEST_F(WindowUnderXvfb, ScreenshotShowsTheSceneAndItsUserInterface) {
    const fs::path file = dir_ / "shot.bmp";
    const auto result = run("", "--frames 10 --screenshot " + quote(file.string()));
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("wrote " + file.string() + " (1280 x 720, after 10 frames)"), std::string::npos)
        << result.output;
    const Shot shot(file);
    ASSERT_TRUE(shot.loaded()) << SDL_GetError();
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);

    // Sky above the horizon, ground below it; the sky pales towards the horizon.
    EXPECT_GT(shot.count(0, 120, 300, 240, sky), 300 * 120 * 9 / 10);
    EXPECT_GT(shot.at(150, 230).r, shot.at(150, 5).r + 15);
    EXPECT_GT(shot.count(0, 480, 300, 600, green), 300 * 120 * 9 / 10);
    // The shapes stand in the middle: neither sky nor ground there.
    EXPECT_GT(shot.count(380, 300, 900, 450, [](Rgb c) { return !sky(c) && !green(c); }), 20000);
    // The title label, yellow, centred 20 units below the top edge.
    EXPECT_GT(shot.count(340, 20, 940, 100, yellow), 1500);
    EXPECT_EQ(shot.count(0, 120, 1280, 720, yellow), 0);
    // The button, 240 x 80 in the lower right corner, with its white label.
    EXPECT_TRUE(blue(shot.at(1010, 610)));
    EXPECT_GT(shot.count(1000, 600, 1240, 680, white), 300);
    // The bar is filled to its half: red on its left 200 pixels, the ground on the rest.
    EXPECT_EQ(shot.count(40, 650, 240, 680, red), 200 * 30);
    EXPECT_EQ(shot.count(241, 650, 440, 680, red), 0);
}

TEST_F(WindowUnderXvfb, ADriverBelowOpenGl33EndsTheRunWithOneLine) {
    const fs::path file = dir_ / "shot.png";
    const auto result = run("MESA_GL_VERSION_OVERRIDE=3.0", "--frames 1 --screenshot " + quote(file.string()));
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_NE(result.output.find("truckgame: OpenGL 3.3 is not available"), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(file));
}

TEST(WindowWithoutDisplay, EndsTheRunWithOneLine) {
    const auto result = runShell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + quote(TRUCK_BINARY) +
                                 " --assets " + quote(std::string(TRUCK_SOURCE_DIR) + "/tests/assets/window") +
                                 " --frames 1 --screenshot " +
                                 quote((fs::temp_directory_path() / "truckgame-no-display.png").string()));
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_NE(result.output.find("truckgame: no display to open a window on (DISPLAY is not set)"), std::string::npos)
        << result.output;
}

}  // namespace
