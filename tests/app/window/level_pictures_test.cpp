// The driving world as a player sees it, under Xvfb: pictures of level 1 at its start, at the
// cages and at the final marker, taken by `truckgame --level 1 --moment M --hide-ui --screenshot`
// (the world alone, so that the HUD over it does not matter). Each
// check fails on a world of plain boxes on a flat green plane: the truck's wheels show, the truck
// casts a shadow darker than the lit ground beside it, the sky pales towards the horizon, the
// cages stand in their pens with their orange light column, the final marker's green column of
// light rises into the sky; and, once the level has roads, the first leg's road lies ahead of
// the truck.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/run_truckgame.h"
#include "app/window/screenshot_pixels.h"

namespace {

namespace fs = std::filesystem;
using app_test::quote;
using app_test::Rgb;
using app_test::runShell;
using app_test::Shot;

bool grass(Rgb c) { return c.g > c.r + 25 && c.g > c.b + 20; }
// Tyres and the truck's dark frame: near-black, without a tint.
bool tyre(Rgb c) { return c.r < 70 && c.g < 70 && c.b < 75 && std::abs(c.r - c.g) < 14 && std::abs(c.g - c.b) < 16; }

// The pictures are BMP files, each taken the first time a test asks for it.
class LevelPictures : public ::testing::Test {
protected:
    static void TearDownTestSuite() { fs::remove_all(dir()); }
    void SetUp() override {
        if (runShell("command -v xvfb-run").status != 0)
            GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it): the pictures are not taken";
        fs::create_directories(dir());
    }

    static fs::path dir() { return fs::temp_directory_path() / ("truckgame-pictures-" + std::to_string(::getpid())); }

    // The picture of level 1 at a moment; fails the test when it cannot be taken.
    static std::unique_ptr<Shot> picture(const std::string& moment) {
        const fs::path file = dir() / (moment + ".bmp");
        if (!fs::exists(file)) {
            const std::string firstDisplay = std::to_string(100 + ::getpid() % 800);
            const auto result = runShell("SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" +
                                         quote(std::string(TRUCK_SOURCE_DIR) + "/tests/app/window/lsan_suppressions.txt") +
                                         " xvfb-run -a -n " + firstDisplay + " -s '-screen 0 1280x720x24' " + quote(TRUCK_BINARY) +
                                         " --assets " + quote(std::string(TRUCK_SOURCE_DIR) + "/assets") + " --store " +
                                         quote((dir() / "progress.db").string()) + " --seed 0 --hide-ui --level 1 --moment " + moment +
                                         " --screenshot " + quote(file.string()));
            EXPECT_EQ(result.status, 0) << result.output;
        }
        auto shot = std::make_unique<Shot>(file);
        EXPECT_TRUE(shot->loaded()) << file;
        return shot;
    }
};

TEST_F(LevelPictures, AtTheStartTheTruckShowsItsWheelsAndShadowUnderASky) {
    const auto shot = picture("start");
    ASSERT_TRUE(shot->loaded());
    // The truck stands in the middle, seen from behind: its tyres below the bed.
    EXPECT_GT(shot->count(540, 470, 740, 540, tyre), 150);
    // Its shadow: round the truck (itself left out), ground much darker than the ground's usual
    // brightness there, whatever the ground is (grass, road).
    std::vector<int> around;
    for (int y = 300; y < 600; ++y)
        for (int x = 400; x < 880; ++x)
            if (!(x >= 540 && x < 740 && y >= 270 && y < 530)) around.push_back(shot->at(x, y).luminance());
    std::vector<int> sorted = around;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const int usual = sorted[sorted.size() / 2];
    EXPECT_GT(std::count_if(around.begin(), around.end(), [&](int l) { return l < usual * 65 / 100; }), 1500) << "usual " << usual;
    // The sky: pale blue, bluer at the top than just above the hills, column by column wherever
    // both ends are sky (the HUD, the marker columns and hill tops are passed over).
    const auto sky = [](Rgb c) { return c.b >= c.g && c.b > c.r + 15; };
    int columns = 0, paler = 0;
    for (int x = 0; x < 1280; x += 16) {
        int y = 0;
        while (y < 300 && shot->at(x, y).b >= shot->at(x, y).g) ++y;  // down to the first green
        if (y < 40) continue;
        const Rgb top = shot->at(x, 2), low = shot->at(x, y - 8);
        if (!sky(top) || !sky(low)) continue;
        ++columns;
        if (low.r > top.r + 10) ++paler;
    }
    ASSERT_GT(columns, 20);
    EXPECT_GT(paler, columns * 9 / 10);
}

TEST_F(LevelPictures, AtTheCagesThePensAndTheirLightShow) {
    const auto shot = picture("cages");
    ASSERT_TRUE(shot->loaded());
    // The cages' green roofs, darker than the grass, either side of the way ahead.
    const auto roof = [](Rgb c) { return c.g > c.r + 15 && c.g > c.b && c.g < 150; };
    EXPECT_GT(shot->count(380, 150, 620, 300, roof), 150);
    EXPECT_GT(shot->count(660, 150, 900, 300, roof), 150);
    // The cage target's orange light column rises above the horizon.
    EXPECT_GT(shot->count(560, 0, 720, 140, [](Rgb c) { return c.r > 200 && c.r > c.g + 25 && c.g > c.b + 25; }), 800);
}

TEST_F(LevelPictures, AtTheFinalMarkerItsGreenLightRisesIntoTheSky) {
    const auto shot = picture("final");
    ASSERT_TRUE(shot->loaded());
    EXPECT_GT(shot->count(560, 0, 720, 140, [](Rgb c) { return c.g > c.r + 25 && c.g > c.b + 10; }), 800);
    // And its glowing ring lies on the ground around the marker, ahead of the truck.
    EXPECT_GT(shot->count(480, 180, 800, 300, [](Rgb c) { return c.g >= 245 && c.g > c.r + 40 && c.g > c.b + 40; }), 300);
}

TEST_F(LevelPictures, TheFirstLegsRoadLiesAheadOfTheTruck) {
    std::ifstream scene(std::string(TRUCK_SOURCE_DIR) + "/assets/scenes/Pelorin_GamePlay.json");
    std::stringstream text;
    text << scene.rdbuf();
    if (text.str().find("\"type\": \"Road") == std::string::npos) GTEST_SKIP() << "the gameplay scene has no roads yet";
    const auto shot = picture("start");
    ASSERT_TRUE(shot->loaded());
    // Ahead of the truck, between it and the horizon, the road and not grass.
    EXPECT_LT(shot->count(610, 200, 670, 280, grass), 60 * 80 / 4);
}

}  // namespace
