// One engine's link to the run's record (sessions.h): while recording, it writes what comes into
// the engine from outside; while playing back, it feeds the recorded values in at the same
// frames and answers for the host and the ad network from the record; and it hands the report's
// watcher what it needs.
//
// The places where the outside comes in, and what is done there:
//   - each frame's time step: every front end runs its frames through stepFrame();
//   - window events: the window front end hands each to noteWindowEvent() before routing it;
//     a replay routes the recorded ones through an EventRouter of its own;
//   - the screen's size and the ad network's settings, looked at before each event and frame;
//   - the game controllers: through their window events (see padState() in session.cpp, the
//     one place to extend when the input keeps a gamepad state of its own);
//   - the host: every call's outcome and every message it delivers (platform::HostTap);
//   - the ad network: every event it delivers, with a load's fill, and the player closing an
//     advertisement (platform::AdsTap);
//   - the seed and the store (sessions.h, before the engine is made).
// A replay that finds the game going another way than the record (a call the record does not
// have, an ad event that is not waiting, more or fewer frames) says so once, and from there the
// host and the ad network answer live, as they would have.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/replay/playback.h"
#include "app/replay/record_format.h"
#include "engine/core/engine.h"
#include "platform/ads/ads_tap.h"
#include "platform/host/host_tap.h"

namespace app {
class EventRouter;
namespace report {
class SessionWatch;
}
}  // namespace app

namespace app::replay {

class RecordWriter;
class FramePresenter;
class ReplayProgress;

// Where and why a replay left its record.
struct Divergence {
    long long frame = 0;
    std::string what;
};

class Session final : public eng::Service, public platform::HostTap, public platform::AdsTap {
public:
    explicit Session(eng::Engine& engine);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static Session* of(eng::Engine& engine) { return engine.findService<Session>(); }

    // Records into writer; `header` has the seed, the store's contents and the script, the rest
    // is read from the engine as the first item is written.
    void record(RecordWriter& writer, SessionHeader header);
    // Plays record back; the first divergence goes to `divergence`.
    void replay(const SessionRecord& record, std::optional<Divergence>& divergence);
    void watch(std::unique_ptr<report::SessionWatch> watch);
    // Runs when the session ends with its engine.
    void whenGone(std::function<void()> gone) { gone_ = std::move(gone); }
    void show(FramePresenter* presenter) { presenter_ = presenter; }
    void report(ReplayProgress* progress) { progress_ = progress; }

    // One frame of `seconds` (a replay takes the recorded step instead). Wall-clock steps are
    // kept to whole microseconds, so that the record holds them short and exact.
    void frame(double seconds, bool wallClock);
    void windowEvent(const SDL_Event& event);
    // Recording: the store refused its write number `write` with `message`.
    void storeRefused(long long write, const std::string& message);

    bool replaying() const { return playback_.has_value(); }
    long long framesRun() const { return frame_; }
    // Playing back a window run: every recorded frame has run, or the window was closed.
    bool playedOut() const;
    // Ends the session: its end line, or, playing back, what of the record was left unplayed.
    void finish();

    // platform::HostTap
    std::optional<platform::HostOutcome> answer(std::string_view method, std::span<const std::string> args) override;
    void ended(std::string_view method, const platform::HostOutcome& outcome, bool reachedBackend) override;
    bool replaceMessages(std::vector<platform::HostMessage>& due) override;
    void deliveringMessage(const platform::HostMessage& message) override;
    // platform::AdsTap
    bool replaceDeliveries(std::vector<platform::AdDelivery>& due) override;
    void missing(std::uint64_t event) override;
    void deliveringEvent(std::uint64_t event, bool load, bool fill) override;
    void playerClosed() override;

private:
    void hookServices();
    void write(const std::vector<std::string>& words);
    void writeHeader();
    void noteChanges();
    void feed(const Feed& f);
    void padState();
    void diverge(std::string what);
    bool live() const { return !playback_ || divergence_->has_value(); }

    eng::Engine& engine_;
    RecordWriter* writer_ = nullptr;
    std::optional<SessionHeader> header_;  // recording: not yet written
    bool headerWritten_ = false;
    std::optional<Playback> playback_;
    std::optional<Divergence>* divergence_ = nullptr;
    std::unique_ptr<EventRouter> router_;
    std::unique_ptr<report::SessionWatch> watch_;
    std::function<void()> gone_;
    FramePresenter* presenter_ = nullptr;
    ReplayProgress* progress_ = nullptr;
    long long frame_ = 0;
    bool quit_ = false;
    bool finished_ = false;
    bool hostHooked_ = false, adsHooked_ = false;
    int screenWidth_ = 0, screenHeight_ = 0;  // as last recorded
    AdSettings ads_;                          // as last recorded
};

// The one way front ends run a frame: through the engine's session when it has one.
void stepFrame(eng::Engine& engine, double seconds, bool wallClock = false);
// A window event, before the window routes it (recorded when the engine records).
void noteWindowEvent(eng::Engine& engine, const SDL_Event& event);

}  // namespace app::replay
