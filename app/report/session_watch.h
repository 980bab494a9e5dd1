// Gathers a session's report as the engine runs: every transcript line with its frame and time,
// the failed host calls (told by the session's host tap), and, at the end of each frame, which
// scene is up, the level in play and how it ends, and which of the overlay's panels are up and
// whether the game stands frozen under them. It only reads the game; it changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/report/session_log.h"
#include "engine/core/engine.h"
#include "platform/host/host_tap.h"

namespace app {
class LevelTargets;
}

namespace app::report {

class SessionWatch final : private eng::FrameClient {
public:
    SessionWatch(eng::Engine& engine, SessionLog& log);
    ~SessionWatch() override;
    SessionWatch(const SessionWatch&) = delete;
    SessionWatch& operator=(const SessionWatch&) = delete;

    // The outcome of the host call whose line came last.
    void hostCallEnded(const platform::HostOutcome& outcome);

private:
    struct Shown {
        std::string kind, text;
    };

    void frameBegin() override;
    void frameEnd() override;
    void line(std::string_view channel, std::string_view text);
    void watchLevel(double now);
    void watchOverlays(double now, bool openNew);
    std::vector<Shown> overlaysUp() const;
    void close(double now);
    double now() const;

    eng::Engine& engine_;
    SessionLog& log_;
    int sink_ = 0;
    std::optional<std::size_t> lastCall_;  // the line of the last host call
    int scene_ = -1;                       // identity of the scene last seen
    std::optional<std::size_t> level_;     // the level in play
    std::unique_ptr<LevelTargets> targets_;
    bool levelFound_ = false;
    std::vector<std::size_t> open_;        // overlay shows still up
    double lastEnd_ = 0.0;                 // real time as the last frame ended
};

}  // namespace app::report
