// The shipped scenes as the window draws them, under Xvfb, each started as the first scene of
// the build: the gameplay scene's minimap in its corner (the map, the road, the yellow loading
// point ahead and the truck's arrow), and the level selection's locks (opaque tiles with a
// padlock, not the level number showing through) beside level 1's large number. And a demo
// scene (tests/assets/controls_window): a toggle that is off shows no checkmark, one that is on
// does, and vector shapes come out where their points say.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/run_truckgame.h"
#include "app/window/screenshot_pixels.h"

namespace {

namespace fs = std::filesystem;

using app_test::quote;
using app_test::Rgb;
using app_test::Shot;

bool dark(Rgb c) { return c.r < 60 && c.g < 70 && c.b < 80; }
bool yellow(Rgb c) { return c.r > 200 && c.g > 160 && c.b < 90; }
bool white(Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; }
bool grey(Rgb c) { return c.r > 120 && c.r < 200 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12; }
bool black(Rgb c) { return c.r < 40 && c.g < 40 && c.b < 40; }
// The lock's tile: dark, a little blue.
bool tile(Rgb c) { return c.r < 60 && c.g < 60 && c.b < 70 && c.b >= c.r; }
bool green(Rgb c) { return c.g > c.r + 60 && c.g > c.b + 60; }
bool blue(Rgb c) { return c.b > 180 && c.r < 80 && c.g < 120; }
bool red(Rgb c) { return c.r > 180 && c.g < 60 && c.b < 60; }

class ShippedSceneWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (app_test::runShell("command -v xvfb-run").status != 0)
            GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it): the window is not tested";
        fs::create_directories(dir_ / "assets");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A screenshot of `scene` started as build index 0 (the shipped assets, the build list
    // turned round), after `frames` frames of 1/60 s, 1280 x 720.
    fs::path shoot(const std::string& scene, int frames) {
        const fs::path shipped = fs::path(TRUCK_SOURCE_DIR) / "assets";
        const fs::path assets = dir_ / "assets";
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "build.json" && !fs::exists(assets / entry.path().filename()))
                fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
        nlohmann::json list = nlohmann::json::parse(std::ifstream(shipped / "build.json"));
        std::vector<std::string> scenes = list.at("scenes").get<std::vector<std::string>>();
        std::erase(scenes, scene);
        scenes.insert(scenes.begin(), scene);
        std::ofstream(assets / "build.json") << nlohmann::json{{"scenes", scenes}}.dump();
        return shootFrom(assets, scene, frames);
    }

    fs::path shootFrom(const fs::path& assets, const std::string& scene, int frames) {
        const fs::path file = dir_ / (scene + ".bmp");
        const std::string suppressions = std::string(TRUCK_SOURCE_DIR) + "/tests/app/window/lsan_suppressions.txt";
        const std::string firstDisplay = std::to_string(100 + ::getpid() % 800);
        const auto result = app_test::runShell(
            "SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" + quote(suppressions) + " xvfb-run -a -n " + firstDisplay +
            " -s '-screen 0 1280x720x24' " + quote(TRUCK_BINARY) + " --assets " + quote(assets.string()) + " --store " +
            quote((dir_ / "progress.db").string()) + " --frames " + std::to_string(frames) + " --screenshot " +
            quote(file.string()));
        EXPECT_EQ(result.status, 0) << result.output;
        return file;
    }

    fs::path dir_ = fs::temp_directory_path() / ("truckgame-hud-window-" + std::to_string(::getpid()));
};

TEST_F(ShippedSceneWindow, TheMinimapShowsTheRoadTheTargetAndTheTruckInItsCorner) {
    const Shot shot(shoot("Pelorin_GamePlay", 5));
    ASSERT_TRUE(shot.loaded()) << SDL_GetError();
    // The map fills 230 x 230 pixels 20 from the upper left corner.
    const int map = 210 * 210;
    EXPECT_GT(shot.count(30, 30, 240, 240, dark), map * 6 / 10);
    // The truck's white arrow in the middle (135, 135), the road's grey running up from it to the
    // loading point 60 m ahead, a yellow dot a quarter of the way to the map's top.
    EXPECT_GT(shot.count(120, 115, 150, 150, white), 40);
    EXPECT_GT(shot.count(128, 70, 142, 110, grey), 150);
    EXPECT_GT(shot.count(120, 43, 150, 73, yellow), 100);
    // Nothing yellow elsewhere on the map.
    EXPECT_LT(shot.count(160, 100, 240, 240, yellow), 5);
}

TEST_F(ShippedSceneWindow, LocksCoverTheirLevelsWithAPadlockAndLevelOneShowsALargeNumber) {
    const Shot shot(shoot("Pelorin_LevelSelection", 5));
    ASSERT_TRUE(shot.loaded()) << SDL_GetError();
    // Level 2's button, 160 x 160 centred at (440, 270): its lock tile, the padlock's gold body.
    const int area = 150 * 150;
    EXPECT_GT(shot.count(365, 195, 515, 345, tile), area * 6 / 10);
    EXPECT_GT(shot.count(365, 195, 515, 345, yellow), 1000);
    // Level 1's "1", black on its yellow button at (240, 270).
    EXPECT_GT(shot.count(165, 195, 315, 345, black), 600);
}

TEST_F(ShippedSceneWindow, AToggleShowsItsCheckmarkOnlyWhileOnAndShapesLieWhereTheirPointsSay) {
    const Shot shot(shootFrom(fs::path(TRUCK_SOURCE_DIR) / "tests/assets/controls_window", "ControlsLook", 2));
    ASSERT_TRUE(shot.loaded()) << SDL_GetError();
    // The toggles, 100 units square at (440, 360) and (840, 360), their checks 60 square.
    EXPECT_EQ(shot.count(415, 335, 465, 385, green), 0);
    EXPECT_EQ(shot.count(415, 335, 465, 385, white), 50 * 50);
    EXPECT_EQ(shot.count(815, 335, 865, 385, green), 50 * 50);
    // The shapes' element, 100 square centred at (640, 560): a blue box on its lower half, a red
    // line round its top, nothing outside the element.
    EXPECT_GT(shot.count(602, 562, 678, 598, blue), 76 * 36 * 9 / 10);
    EXPECT_GT(shot.count(605, 505, 695, 550, red), 700);
    EXPECT_EQ(shot.count(560, 470, 720, 505, red) + shot.count(560, 615, 720, 650, blue), 0);
}

}  // namespace
