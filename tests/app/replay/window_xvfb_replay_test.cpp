// The window's own loop, under Xvfb: a session played in the window with --record (wall-clock
// time steps, whatever events the window gets) plays back with the same transcript in the
// window (--replay) and headless (--replay --headless); its report is written as the window
// closes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/run_truckgame.h"
#include "support/temp_assets.h"

namespace {

using app_test::quote;

namespace fs = std::filesystem;
using app_test::runShell;

class WindowReplayUnderXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (runShell("command -v xvfb-run").status != 0)
            GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it): the window is not tested";
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // truckgame on the demo scene, in a fresh Xvfb unless headless; standard output into `out`.
    int run(const std::string& args, const std::string& out, bool window) const {
        const std::string suppressions = std::string(TRUCK_SOURCE_DIR) + "/tests/app/window/lsan_suppressions.txt";
        const std::string firstDisplay = std::to_string(100 + (::getpid() + 400) % 800);
        const std::string xvfb = window ? " xvfb-run -a -n " + firstDisplay + " -s '-screen 0 1280x720x24'" : "";
        return runShell("(SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" + quote(suppressions) + xvfb + " " +
                        quote(TRUCK_BINARY) + " --assets " + quote(std::string(TRUCK_SOURCE_DIR) + "/tests/assets/window") +
                        " " + args + " > " + quote(path(out)) + " 2> " + quote(path(out + ".err")) + ")")
            .status;
    }

    fs::path dir_ = fs::temp_directory_path() / ("truckgame-window-replay-" + std::to_string(::getpid()));
};

TEST_F(WindowReplayUnderXvfb, WindowSessionPlaysBackInTheWindowAndHeadless) {
    ASSERT_EQ(run("--store " + quote(path("p.db")) + " --frames 90 --record " + quote(path("w.rec")) + " --report " +
                      quote(path("w.html")),
                  "played.txt", true),
              0)
        << support::readFile(path("played.txt.err"));
    const std::string report = support::readFile(path("w.html"));
    EXPECT_NE(report.find("<h2>window play</h2>"), std::string::npos) << report.substr(0, 400);
    EXPECT_NE(report.find("90 frames"), std::string::npos);
    const std::string played = support::readFile(path("played.txt"));
    ASSERT_FALSE(played.empty());
    ASSERT_EQ(run("--replay " + quote(path("w.rec")), "window.txt", true), 0) << support::readFile(path("window.txt.err"));
    EXPECT_EQ(support::readFile(path("window.txt")), played);
    ASSERT_EQ(run("--replay " + quote(path("w.rec")) + " --headless", "headless.txt", false), 0)
        << support::readFile(path("headless.txt.err"));
    EXPECT_EQ(support::readFile(path("headless.txt")), played);
    EXPECT_NE(support::readFile(path("headless.txt.err")).find("replay: 90 frames"), std::string::npos);
}

}  // namespace
