// What the report's watcher sees of a real run (the autoplay's first three levels): the levels
// with the countdown the autoplay reports, the overlay's panels with the time they froze the
// game, the scenes in turn, and every transcript line with its time.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sstream>

#include "app/autoplay/road.h"
#include "app/play_engine.h"
#include "app/replay/sessions.h"
#include "engine/core/engine.h"
#include "support/text_edit.h"

namespace {

namespace fs = std::filesystem;

TEST(SessionWatch, SeesTheLevelsTheOverlaysAndEveryLine) {
    auto sessions = app::replay::Sessions::plain();
    sessions->keepReport("autoplay, 3 levels");
    app::Options options;
    options.assets = fs::path(TRUCK_SOURCE_DIR) / "assets";
    options.seed = 3;
    options.sessions = sessions;
    std::ostringstream out;
    {
        // A store of its own: the run starts from nothing unlocked.
        options.store = fs::temp_directory_path() / ("truckgame-watch-" + std::to_string(::getpid()) + ".db");
        fs::remove(*options.store);
        auto engine = app::makePlayEngine(options, out);
        ASSERT_EQ(app::playRoad(*engine, 3, out), 3);
    }
    fs::remove(*options.store);
    ASSERT_EQ(sessions->logs().size(), 1u);
    const app::report::SessionLog& log = *sessions->logs()[0];
    EXPECT_EQ(log.title, "autoplay, 3 levels");

    // The levels, as the autoplay's summary lines say.
    const std::string transcript = out.str();
    // "autoplay: level 1 completed, 287.90 s of countdown left (...)"
    std::vector<std::pair<int, std::string>> said;
    for (const std::string& line : support::lines(transcript)) {
        const std::string start = "autoplay: level ", middle = " completed, ", end = " s of countdown left";
        if (line.rfind(start, 0) != 0 || line.find(middle) == std::string::npos) continue;
        const std::size_t m = line.find(middle), e = line.find(end);
        said.emplace_back(std::stoi(line.substr(start.size(), m - start.size())), line.substr(m + middle.size(), e - m - middle.size()));
    }
    ASSERT_EQ(said.size(), 3u);
    ASSERT_EQ(log.levels.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const app::report::LevelPlay& l = log.levels[i];
        EXPECT_EQ(l.number, said[i].first);
        EXPECT_EQ(l.result, "completed");
        ASSERT_TRUE(l.secondsLeft);
        EXPECT_EQ(fmt::format("{:.2f}", *l.secondsLeft), said[i].second);
        EXPECT_LT(l.start, l.end);
        if (i > 0) {
            EXPECT_GT(l.start, log.levels[i - 1].end);
        }
    }

    // The information panel holds the game frozen until its button takes the press, 2 s on.
    ASSERT_FALSE(log.overlays.empty());
    EXPECT_EQ(log.overlays[0].kind, "information panel");
    EXPECT_EQ(log.overlays[0].text, "进入游戏");
    EXPECT_NEAR(log.overlays[0].frozen, 2.0, 0.15);
    const bool tip = std::any_of(log.overlays.begin(), log.overlays.end(), [](const auto& o) { return o.kind == "countdown tip"; });
    EXPECT_TRUE(tip) << "the countdown tip after 60 s of play";
    double frozen = 0.0;
    for (const auto& o : log.overlays) {
        EXPECT_LE(o.frozen, o.end - o.start + 0.11);
        frozen += o.frozen;
    }
    EXPECT_GT(log.frozenUnderOverlays, 2.0);
    EXPECT_LE(log.frozenUnderOverlays, frozen + 1e-9);

    ASSERT_GE(log.scenes.size(), 4u);
    EXPECT_EQ(log.scenes[0].name, "Startup");
    EXPECT_EQ(log.scenes[1].name, "Pelorin_MainMenu");
    // Every line of the transcript (but the summaries, which the autoplay prints itself), in
    // order, with times that never go back.
    std::size_t lines = 0;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) lines += line.rfind("autoplay: level ", 0) != 0;
    EXPECT_EQ(log.lines.size(), lines);
    for (std::size_t i = 1; i < log.lines.size(); ++i) EXPECT_GE(log.lines[i].at, log.lines[i - 1].at);
    EXPECT_NEAR(log.length, static_cast<double>(log.frames) * 0.1, 1e-6);
}

}  // namespace
