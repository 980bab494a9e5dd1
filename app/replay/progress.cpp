/*
 * Counts replayed frames, reports on the way in long replays, and sums up the speed at the end.
 * frame() must be called once per frame, since the percentages come from its own count, and done()
 * comes last because it wipes the bar.
 */
#include "app/replay/progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "game/progress/catalogue.h"

namespace app::replay {

// The total is at least 1, so an empty replay cannot lead to a division by zero.
ReplayProgress::ReplayProgress(std::ostream& out, bool terminal, long long frames, double seconds)
    : out_(out), terminal_(terminal), total_(std::max(1LL, frames)), seconds_(seconds),
      started_(std::chrono::steady_clock::now()), drawn_(started_) {}

void ReplayProgress::frame(eng::Engine& engine) {
    ++done_;
    // Counted before this return, so done() has the right number for short replays too.
    if (total_ < kLongReplay) return;
    const eng::SceneInfo& scene = engine.scenes().activeScene();
    const bool newScene = scene.handle != scene_;
    scene_ = scene.handle;
    if (terminal_) {
        const auto now = std::chrono::steady_clock::now();
        // The first frame draws at once, without waiting for the 100 ms.
        if (now - drawn_ >= std::chrono::milliseconds(100) || !drawnOnce_) {
            drawn_ = now;
            drawnOnce_ = true;
            bar();
        }
    } else if (newScene && scene.name == game::scenes::GamePlay) {
        // The stored number counts from 0: a stored 0 is shown as level 1.
        const int level = engine.prefs().getInt(game::keys::CurrentLevelNumber, game::defaults::CurrentLevelNumber) + 1;
        out_ << fmt::format("replay: level {} at frame {} of {} ({}%)\n", level, done_, total_, done_ * 100 / total_);
        out_.flush();
    }
}

void ReplayProgress::bar() {
    constexpr int kWidth = 40;
    // Capped at the total, so the count of dots cannot go below zero. Frame 4500 of 6000 fills 30
    // of 40.
    const int filled = static_cast<int>(std::min(done_, total_) * kWidth / total_);
    out_ << fmt::format("\rreplay [{}{}] {:3}% frame {} of {}", std::string(static_cast<std::size_t>(filled), '#'),
                        std::string(static_cast<std::size_t>(kWidth - filled), '.'), done_ * 100 / total_, done_, total_);
    out_.flush();
}

void ReplayProgress::done() {
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // Back to the line's start and erase it, or the tail of a longer bar would stay behind the
    // summary.
    if (terminal_ && drawnOnce_) out_ << "\r\x1b[K";
    const std::string took = spent < 1.0 ? fmt::format("{:.0f} ms", spent * 1000.0) : fmt::format("{:.2f} s", spent);
    out_ << fmt::format("replay: {} frames, {:.1f} s of play in {} ({:.0f} x real time)\n", done_, seconds_, took,
                        spent > 0.0 ? seconds_ / spent : 0.0);
}

}  // namespace app::replay
