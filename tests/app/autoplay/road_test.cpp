// The headless road from a fresh store: through the start screen as a player goes (the start
// button, the loading, the information panel pressed away once it takes the press), then all
// ten levels, pressing away the overlay's countdown tips and health reminders that come up on
// the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/road.h"
#include "engine/core/engine.h"

namespace {

namespace fs = std::filesystem;

long count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

TEST(Road, GoesThroughTheStartScreenAndTheOverlaysTipsToTheTenthLevel) {
    eng::EngineOptions options;
    options.assets = fs::path(TRUCK_SOURCE_DIR) / "assets";
    options.seed = 3;
    eng::Engine engine(std::move(options));
    eng::ConsoleCapture log(engine.console());
    std::ostringstream out;
    EXPECT_EQ(app::playRoad(engine, 10, out), 10) << out.str();
    EXPECT_TRUE(log.texts("error").empty()) << log.texts("error").front();

    const std::vector<std::string> scenes = log.texts("scene");
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "Startup");
    EXPECT_EQ(scenes[1], "Pelorin_MainMenu");
    const std::vector<std::string> presses = log.texts("autoplay");
    ASSERT_FALSE(presses.empty());
    // The information panel the loading ends on comes first; each countdown tip ("确认") shows it
    // again, and each health reminder ("好的") leads to the pause panel ("继续游戏").
    EXPECT_EQ(presses.front(), "pressed \"确定\" on the overlay");
    const long countdowns = count(presses, "pressed \"确认\" on the overlay");
    const long reminders = count(presses, "pressed \"好的\" on the overlay");
    EXPECT_GE(countdowns, 3);
    EXPECT_GE(reminders, 1);
    EXPECT_EQ(count(presses, "pressed \"确定\" on the overlay"), countdowns + 1);
    EXPECT_EQ(count(presses, "pressed \"继续游戏\" on the overlay"), reminders);
    EXPECT_EQ(engine.prefs().getInt("TotalLevelUnlocked", 1), 10);
}

}  // namespace
