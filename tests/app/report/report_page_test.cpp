// The session report's figures and page: ad requests and shows counted as the network and the
// host made them (refusals left out), the time under overlays with overlapping panels counted
// once, failed host calls, rewarded unlocks; and a page that shows every text as text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/report/report_page.h"
#include "support/text_edit.h"

namespace {

using namespace app::report;

TimedLine line(double at, std::string channel, std::string text, bool failed = false) {
    TimedLine l;
    l.at = at;
    l.channel = std::move(channel);
    l.text = std::move(text);
    l.failed = failed;
    if (failed) l.failure = "there is no host activity";
    return l;
}

SessionLog sampleLog() {
    SessionLog log;
    log.title = "autoplay, 2 levels";
    log.length = 120.0;
    log.frames = 1200;
    log.lines = {
        line(1, "ads", "banner.create #1 sim-test-banner adaptive-full-width top"),
        line(1, "ads", "banner.load #1"),
        line(2, "ads", "banner.loaded #1"),
        line(2, "ads", "interstitial.load #1"),
        line(3, "ads", "interstitial.load #1 refused: loading"),
        line(4, "ads", "interstitial.show #1"),
        line(5, "ads", "interstitial.show #1 refused: closed"),
        line(6, "ads", "rewarded.load #1"),
        line(6, "ads", "rewarded.earned #1 coins 1"),
        line(7, "ads", "initialize"),
        line(8, "host", "ShowADOnPlay()"),
        line(9, "host", "ShowVideo(\"Tavi_RewardManager\", \"RewardCallBack\", \"\")"),
        line(10, "host", "message Tavi_RewardManager.RewardCallBack(\"\")"),
        line(10, "log", "当前解锁关卡 = 2"),
        line(11, "host", "SetEmail(\"<script>alert(1)</script>\", \"setEmail\", \"1\")", true),
        line(12, "host", "ShowOPPO()", true),
    };
    log.scenes = {{"Startup", 0, 5}, {"Pelorin_GamePlay", 5, 120}};
    log.levels = {{1, 5, 60, "completed", 287.9f}, {2, 61, 120, "failed", std::nullopt}};
    log.frozenUnderOverlays = 12.0;  // the first two panels' freezes overlap
    log.overlays = {{"information panel", "进入游戏", 10, 20, 10}, {"pause panel", "", 15, 30, 5}, {"tip", "好的 & <b>", 40, 45, 0}};
    return log;
}

TEST(ReportSummary, CountsWhatTheNetworkAndTheHostDid) {
    const Summary s = summarize(sampleLog());
    EXPECT_DOUBLE_EQ(s.minutes, 2.0);
    EXPECT_EQ(s.adRequests, 3) << "three loads; the refused one asked nothing";
    EXPECT_EQ(s.adShows, 2) << "the banner loaded and one interstitial shown";
    EXPECT_EQ(s.hostAdCalls, 3) << "ShowADOnPlay, ShowVideo, ShowOPPO";
    EXPECT_EQ(s.hostCalls, 4) << "answers are not calls";
    EXPECT_EQ(s.failedHostCalls, 2);
    EXPECT_EQ(s.rewardedUnlocks, 1);
    // 10 to 30 and 40 to 45: 25 of 120 s.
    EXPECT_DOUBLE_EQ(s.underOverlays, 25.0 / 120.0);
    EXPECT_DOUBLE_EQ(s.frozen, 12.0);
}

TEST(ReportPage, DrawsEveryEventAndShowsTextsAsText) {
    std::vector<std::unique_ptr<SessionLog>> logs;
    logs.push_back(std::make_unique<SessionLog>(sampleLog()));
    const std::string page = reportPage(logs);
    auto count = [&](std::string_view part) { return support::countOf(page, part); };
    EXPECT_EQ(count("class=\"mark host"), 5u);
    EXPECT_EQ(count("class=\"mark host message\""), 1u);
    EXPECT_EQ(count("class=\"mark host failed\""), 2u);
    EXPECT_EQ(count("class=\"mark ad banner"), 3u);
    EXPECT_EQ(count("class=\"mark ad interstitial"), 4u);
    EXPECT_EQ(count("class=\"mark ad rewarded"), 2u);
    EXPECT_EQ(count("class=\"bar level completed\" data-level=\"1\""), 1u);
    EXPECT_EQ(count("class=\"bar level failed\" data-level=\"2\""), 1u);
    EXPECT_EQ(count("class=\"bar overlay\""), 3u);
    EXPECT_EQ(count("class=\"frozen\""), 2u);
    // No script anywhere, none fetched; the host call's text and the tip's are shown as text.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(page.find("href="), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(page.find("好的 &amp; &lt;b&gt;"), std::string::npos);
    EXPECT_NE(page.find("287.90 s"), std::string::npos) << "the countdown left";
}

}  // namespace

namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A report that cannot be written whole leaves the earlier one where it was, and no part behind.
TEST(ReportFile, ReplacesTheEarlierPageWholeOrNotAtAll) {
    const auto dir = std::filesystem::temp_directory_path() / ("report_file_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "session.html";
    std::vector<std::unique_ptr<SessionLog>> logs;
    logs.push_back(std::make_unique<SessionLog>(sampleLog()));

    std::ofstream(file) << "earlier page";
    writeReport(file, logs);
    EXPECT_EQ(fileText(file), reportPage(logs));
    EXPECT_FALSE(std::filesystem::exists(dir / "session.html.part"));

    std::ofstream(file, std::ios::trunc) << "earlier page";
    std::filesystem::create_directory(dir / "session.html.part");  // the part cannot be opened
    EXPECT_THROW(writeReport(file, logs), std::runtime_error);
    EXPECT_EQ(fileText(file), "earlier page");
    std::filesystem::remove_all(dir);
}

}  // namespace
