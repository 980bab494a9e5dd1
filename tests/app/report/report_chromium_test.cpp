// The session report as a browser draws it: headless Chromium opens the page of an autoplay
// run and shows as many host marks as the transcript has host lines, the levels' bars in
// order with the result's colour, and in its screenshot bars as wide as the page says. The
// replay of the run gives the same page.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_truckgame.h"
#include "support/png_read.h"
#include "support/temp_assets.h"
#include "support/text_edit.h"

namespace {

using app_test::quote;

namespace fs = std::filesystem;

// Chromium on PATH (Debian's chromium), or nothing.
std::optional<fs::path> findChromium() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        for (const char* name : {"chromium", "chromium-browser"}) {
            const fs::path candidate = fs::path(dir) / name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
    return std::nullopt;
}

class ReportInChromium : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("truckgame-report-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    int truckgame(const std::string& args, const std::string& out) const {
        return app_test::runShell("(" + quote(TRUCK_BINARY) + " " + args + " > " + quote(path(out)) + " 2> " +
                                  quote(path(out + ".err")) + ")")
            .status;
    }

    // Chromium headless on the page, with a fresh profile each time and nothing from the network.
    int chromium(const fs::path& browser, const std::string& what, const std::string& out, int run) const {
        std::string command = quote(browser.string()) +
                              " --headless --disable-gpu --no-first-run --disable-background-networking"
                              " --disable-component-update --disable-sync --hide-scrollbars"
                              " --user-data-dir=" + quote(path("profile-" + std::to_string(run)));
        if (::geteuid() == 0) command += " --no-sandbox";
        command += " " + what + " " + quote("file://" + path("report.html"));
        return app_test::runShell("(" + command + " > " + quote(out) + " 2> " + quote(path("chromium.err")) + ")").status;
    }

    fs::path dir_;
};

TEST_F(ReportInChromium, DrawsEveryHostLineAndTheLevelsInOrder) {
    const std::optional<fs::path> browser = findChromium();
    if (!browser) GTEST_SKIP() << "no chromium on PATH (scripts/deps installs it)";
    // Three levels: the third has the overlay's countdown tip, and the game frozen under the
    // pause panel it leads to.
    ASSERT_EQ(truckgame("--headless --autoplay --levels 3 --store " + quote(path("p.db")) + " --record " + quote(path("r.rec")) +
                            " --report " + quote(path("report.html")),
                        "transcript.txt"),
              0)
        << support::readFile(path("transcript.txt.err"));
    const std::string transcript = support::readFile(path("transcript.txt"));
    long hostLines = 0;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) hostLines += line.rfind("host: ", 0) == 0;
    ASSERT_GT(hostLines, 10);

    ASSERT_EQ(chromium(*browser, "--dump-dom", path("dom.html"), 1), 0) << support::readFile(path("chromium.err"));
    const std::string dom = support::readFile(path("dom.html"));
    ASSERT_NE(dom.find("<svg"), std::string::npos) << dom.substr(0, 500);
    EXPECT_EQ(static_cast<long>(support::countOf(dom, "<line class=\"mark host")), hostLines);
    EXPECT_EQ(support::countOf(dom, "failed\" x1="), 0u) << "the simulator has every method";
    const std::string level = "<rect class=\"bar level";
    EXPECT_EQ(support::attributeValues(dom, level, "class"),
              (std::vector<std::string>{"bar level completed", "bar level completed", "bar level completed"}));
    EXPECT_EQ(support::attributeValues(dom, level, "data-level"), (std::vector<std::string>{"1", "2", "3"}));
    const auto xs = support::attributeValues(dom, level, "x");
    const auto widths = support::attributeValues(dom, level, "width");
    ASSERT_EQ(xs.size(), 3u);
    ASSERT_EQ(widths.size(), 3u);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(std::stod(xs[i]), std::stod(xs[i - 1]) + std::stod(widths[i - 1]) - 1.0);
    EXPECT_NE(dom.find("<rect class=\"bar overlay\" data-kind=\"countdown tip\""), std::string::npos);
    EXPECT_NE(dom.find("<rect class=\"frozen\""), std::string::npos);

    // What it draws: along the levels' lane, three runs of the completed colour, as wide as the
    // bars the page has (less the half-pixel white edge on each side and the smoothed pixels at
    // either end), left to right.
    ASSERT_EQ(chromium(*browser, "--window-size=1300,1100 --screenshot=" + quote(path("shot.png")), path("shot.out"), 2), 0)
        << support::readFile(path("chromium.err"));
    const support::Pixels shot = support::readPng(path("shot.png"));
    constexpr std::uint32_t kCompleted = 0x2e9d4f;
    std::vector<std::pair<int, int>> best;  // runs (start, length) of the row with the most
    for (int y = 0; y < shot.height; ++y) {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) != kCompleted) continue;
            if (!runs.empty() && runs.back().first + runs.back().second == x) ++runs.back().second;
            else runs.emplace_back(x, 1);
        }
        std::erase_if(runs, [](const auto& r) { return r.second < 3; });
        if (runs.size() == 3 && (best.empty() || runs[0].second + runs[1].second + runs[2].second >
                                                     best[0].second + best[1].second + best[2].second))
            best = runs;
    }
    ASSERT_EQ(best.size(), 3u) << "three green bars in one row of the screenshot";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(best[i].second, std::stod(widths[i]) - 1.0, 2.5) << "bar " << i + 1;
    EXPECT_NEAR(best[1].first - best[0].first, std::stod(xs[1]) - std::stod(xs[0]), 2.5);
    EXPECT_NEAR(best[2].first - best[1].first, std::stod(xs[2]) - std::stod(xs[1]), 2.5);
    const bool hostMarkDrawn = [&] {
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (shot.at(x, y) == 0x2a6fb0) return true;
        return false;
    }();
    EXPECT_TRUE(hostMarkDrawn);

    // The replay's page is the run's, but for its title.
    ASSERT_EQ(truckgame("--replay " + quote(path("r.rec")) + " --headless --report " + quote(path("replayed.html")), "replayed.txt"), 0);
    std::string replayed = support::readFile(path("replayed.html"));
    const std::string title = "<h2>replay of autoplay, 3 levels</h2>";
    ASSERT_NE(replayed.find(title), std::string::npos);
    replayed.replace(replayed.find(title), title.size(), "<h2>autoplay, 3 levels</h2>");
    EXPECT_EQ(replayed, support::readFile(path("report.html")));
}

}  // namespace
