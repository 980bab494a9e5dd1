// The session report: one self-contained HTML page (inline CSS and SVG, no script, nothing
// fetched) with, per session, a summary table and a timeline of the scenes, the levels played
// (start, end, result, countdown left), every host call and answer, every banner, interstitial
// and rewarded event, and the overlay's panels with the time each froze the game; then tables
// of the levels, the overlay's panels and the failed host calls.
//
// What the page draws carries classes a test (or a stylesheet) can find: "bar scene", "bar
// level completed|failed|left|unfinished" (data-level), "bar overlay" (data-kind) with a "frozen"
// part, "mark host" ("message" for answers, "failed"), "mark ad banner|interstitial|rewarded".
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/report/session_log.h"

namespace app::report {

// Figures of the summary table.
struct Summary {
    double minutes = 0.0;  // of play: the session's real time
    int adRequests = 0;    // loads asked of the ad network
    int adShows = 0;       // full-screen ads shown, banners shown (loaded)
    int hostAdCalls = 0;   // the host's own ad calls (ShowAD..., ShowOPPO, ShowVIVO, ShowVideo)
    double underOverlays = 0.0;  // share of the session with an overlay panel up, 0 to 1
    double frozen = 0.0;         // s the overlay's panels held the game frozen (overlapping ones once)
    int rewardedUnlocks = 0;
    int hostCalls = 0;
    int failedHostCalls = 0;
};

Summary summarize(const SessionLog& log);
std::string reportPage(const std::vector<std::unique_ptr<SessionLog>>& logs);
// Throws std::runtime_error when the file cannot be written.
void writeReport(const std::filesystem::path& file, const std::vector<std::unique_ptr<SessionLog>>& logs);

}  // namespace app::report
