/*
 * Ties one engine to either a record being written or a record being played back. Each frame goes
 * through frame(), which writes or feeds what came in before it, settles the time step and then
 * runs the engine. During that engine frame the host and the ad network call back through their
 * taps, and the session writes down what they did or answers from the record. In playback the
 * first departure from the record is kept as the divergence, and finish() makes the last checks.
 */
#include "app/replay/session.h"

#include <fmt/format.h>

#include <cmath>

#include "app/replay/presenter.h"
#include "app/replay/progress.h"
#include "app/replay/record_writer.h"
#include "app/replay/window_event_codec.h"
#include "app/report/session_watch.h"
#include "app/window/event_router.h"
#include "engine/core/screen.h"
#include "platform/ads/mobile_ads.h"
#include "platform/device/device.h"
#include "platform/host/host.h"

namespace app::replay {

namespace {

// The host of a record whose backend this build cannot make (a Java activity): it has the
// activity the record had; it is only called once a replay has left its record.
class RecordedHost final : public platform::HostBackend {
public:
    explicit RecordedHost(std::string name) : name_(std::move(name)) {}
    std::string_view name() const override { return name_; }
    bool hasActivity() const override { return true; }
    void invoke(std::string_view, std::span<const std::string>, platform::HostMailbox&) override {
        throw platform::HostError("the recorded host activity answers only calls the record has");
    }

private:
    std::string name_;
};

AdSettings settingsOf(const platform::AdNetwork& n) { return {n.fill(), n.loadDelay(), n.closedByPlayer()}; }

void apply(platform::AdNetwork& n, const AdSettings& s) {
    n.setFill(s.fill);
    n.setLoadDelay(s.delay);
    n.setClosedByPlayer(s.byPlayer);
}

}  // namespace

Session::Session(eng::Engine& engine) : engine_(engine) {}

// finish() needs the engine and its services, so it runs first. The taps are cleared at the end
// because the services would otherwise keep pointers to a destroyed session; either service may be
// absent.
Session::~Session() {
    finish();
    watch_.reset();
    if (gone_) gone_();
    if (auto* host = engine_.findService<platform::Host>()) host->setTap(nullptr);
    if (auto* ads = engine_.findService<platform::MobileAds>()) ads->network().setTap(nullptr);
}

void Session::watch(std::unique_ptr<report::SessionWatch> watch) { watch_ = std::move(watch); }

// Nothing is written yet. The screen size and ad settings are filled in by writeHeader() when the
// first item or frame arrives, so changes made until then become part of the header.
void Session::record(RecordWriter& writer, SessionHeader header) {
    writer_ = &writer;
    if (auto* host = engine_.findService<platform::Host>()) header.host = std::string(host->backend().name());
    header.device = engine_.service<platform::Device>().packageIdentifier();
    header_ = std::move(header);
    hookServices();
}

// The divergence slot belongs to the caller and must outlive the session, whose destructor can
// still fill it. The playback has to be set before hookServices(), which takes the recorded ad
// settings from it.
void Session::replay(const SessionRecord& record, std::optional<Divergence>& divergence) {
    playback_.emplace(record);
    divergence_ = &divergence;
    const SessionHeader& h = record.header;
    eng::Screen& screen = engine_.service<eng::Screen>();
    screen.width = h.screenWidth;
    screen.height = h.screenHeight;
    if (!h.device.empty()) engine_.service<platform::Device>().setPackageIdentifier(h.device);
    platform::Host& host = platform::Host::of(engine_);
    // A backend that already has the recorded name is kept. Names other than "none" and "sim" get
    // a RecordedHost, so the game sees the same host name and an activity.
    if (host.backend().name() != h.host) {
        if (h.host == "none") host.useNone();
        else if (h.host == "sim") host.useSimulator();
        else host.useBackend(std::make_unique<RecordedHost>(h.host));
    }
    hookServices();
}

// Called at the start and again before every frame, because a service may appear only later. The
// flags make each hook happen once. That matters for the recorded ad settings: applying them again
// would undo changes fed in since.
void Session::hookServices() {
    if (!hostHooked_)
        if (auto* host = engine_.findService<platform::Host>()) {
            host->setTap(this);
            hostHooked_ = true;
        }
    if (!adsHooked_)
        if (auto* ads = engine_.findService<platform::MobileAds>()) {
            ads->network().setTap(this);
            adsHooked_ = true;
            if (playback_) apply(ads->network(), playback_->record().header.ads);
        }
}

void Session::writeHeader() {
    headerWritten_ = true;
    SessionHeader& h = *header_;
    const eng::Screen& screen = engine_.service<eng::Screen>();
    // These copies, with ads_ below, are the baseline that noteChanges() compares against. The
    // lines go straight to the writer, as the header is what write() makes sure of before its own
    // line.
    screenWidth_ = h.screenWidth = screen.width;
    screenHeight_ = h.screenHeight = screen.height;
    if (auto* ads = engine_.findService<platform::MobileAds>()) h.ads = settingsOf(ads->network());
    ads_ = h.ads;
    writer_->line({"session"});
    writer_->line({"seed", std::to_string(h.seed)});
    writer_->line({"screen", std::to_string(h.screenWidth), std::to_string(h.screenHeight)});
    writer_->line({"host", h.host});
    std::vector<std::string> ads{"ads"};
    for (std::string& w : adSettingsWords(h.ads)) ads.push_back(std::move(w));
    writer_->line(ads);
    writer_->line({"device", h.device});
    for (const auto& [key, value] : h.store) writer_->line({"store", key, std::to_string(value)});
    writer_->line({"begin"});
}

void Session::write(const std::vector<std::string>& words) {
    // A session that plays back has no writer, so the taps may call this freely in either mode.
    if (!writer_ || finished_) return;
    if (!headerWritten_) writeHeader();
    writer_->line(words);
}

// Writes only what differs from the last values written: going from 1280x720 to 1600x900 gives one
// "screen 1600 900" and nothing more until the next change. The header must be written first, or
// there is no baseline.
void Session::noteChanges() {
    const eng::Screen& screen = engine_.service<eng::Screen>();
    if (screen.width != screenWidth_ || screen.height != screenHeight_) {
        screenWidth_ = screen.width;
        screenHeight_ = screen.height;
        write({"screen", std::to_string(screenWidth_), std::to_string(screenHeight_)});
    }
    if (auto* ads = engine_.findService<platform::MobileAds>()) {
        const AdSettings now = settingsOf(ads->network());
        if (!(now == ads_)) {
            ads_ = now;
            std::vector<std::string> words{"adsettings"};
            for (std::string& w : adSettingsWords(now)) words.push_back(std::move(w));
            write(words);
        }
    }
}

// The game controllers' state, recorded before each frame and fed back before it. Today the
// pads come in as window events, which are recorded with the others; when the input keeps a
// gamepad state fed by other means (polled rather than sent as events), record it here as a
// "pad" item of its own and set it again while playing back.
void Session::padState() {}

void Session::feed(const Feed& f) {
    switch (f.kind) {
        case Feed::Kind::WindowEvent:
            if (!router_) router_ = std::make_unique<EventRouter>(engine_);
            // The router returns false when the event ends the game. quit_ then makes playedOut()
            // true and spares finish() its check for frames left over.
            if (!router_->handle(f.event)) quit_ = true;
            break;
        case Feed::Kind::Screen: {
            eng::Screen& screen = engine_.service<eng::Screen>();
            screen.width = f.width;
            screen.height = f.height;
            break;
        }
        case Feed::Kind::AdClosed:
            if (auto* ads = engine_.findService<platform::MobileAds>()) ads->network().closeShown();
            break;
        case Feed::Kind::AdSettings:
            if (auto* ads = engine_.findService<platform::MobileAds>()) apply(ads->network(), f.ads);
            break;
    }
}

void Session::frame(double seconds, bool wallClock) {
    hookServices();
    // frame_ is the last frame begun and n the one about to run, counted from 1. What the record
    // holds before frame n is fed first, so that the frame already sees it.
    const long long n = frame_ + 1;
    if (playback_) {
        for (const Feed* f : playback_->feedsBefore(n)) feed(*f);
        padState();
        // Past the end of the record the caller's time step stays in use and the divergence is
        // noted.
        if (const std::optional<double> recorded = playback_->frameSeconds(n)) seconds = *recorded;
        else diverge(fmt::format("the record ends after frame {}", n - 1));
    } else if (writer_ && !finished_) {
        // The engine runs on the rounded step as well, not just the record. A measured
        // 0.0166667321 becomes 0.016667 in both, so a replay advances by exactly the same amount.
        if (wallClock) seconds = std::round(seconds * 1e6) / 1e6;
        if (!headerWritten_) writeHeader();
        noteChanges();
        padState();
        // The frame line goes out before the engine runs, so calls, messages and ad events from
        // within the frame land after it and are read back as belonging to it.
        writer_->frame(seconds);
    }
    // Must be set before the engine runs, since the taps look up messages and deliveries under
    // frame_.
    frame_ = n;
    engine_.frame(seconds);
    if (progress_) progress_->frame(engine_);
    // The presenter returns false to stop the replay; the exception leaves the runner and is
    // caught in runReplay.
    if (presenter_ && !presenter_->show(engine_, seconds)) throw ReplayStopped{};
}

void Session::windowEvent(const SDL_Event& event) {
    if (!writer_ || finished_) return;
    std::optional<std::vector<std::string>> words = encodeWindowEvent(event);
    // Events the codec has no words for are left out of the record.
    if (!words) return;
    if (!headerWritten_) writeHeader();
    // A size or ad change that came before this event has to stand before it in the record too.
    noteChanges();
    words->insert(words->begin(), "ev");
    write(*words);
}

void Session::storeRefused(long long write, const std::string& message) {
    // The parameter hides the method of the same name, hence this->.
    this->write({"storefail", std::to_string(write), message});
}

bool Session::playedOut() const { return !playback_ || quit_ || frame_ >= playback_->frames(); }

// Only the first divergence is kept, as later ones tend to follow from it.
void Session::diverge(std::string what) {
    if (!playback_ || divergence_->has_value()) return;
    *divergence_ = Divergence{frame_, std::move(what)};
}

// Runs once, though the destructor calls it again. A session without a single frame still gets its
// header and "end 0", so it keeps its place among the record's sessions.
void Session::finish() {
    if (finished_) return;
    if (writer_) {
        if (!headerWritten_) writeHeader();
        writer_->endSession();
    }
    finished_ = true;
    if (playback_ && !quit_) {
        // Missing frames are reported ahead of unmade calls, which a run cut short would leave
        // over anyway.
        if (frame_ < playback_->frames())
            diverge(fmt::format("the run ended after frame {}, the record goes on to frame {}", frame_, playback_->frames()));
        else if (playback_->callsLeft() > 0)
            diverge(fmt::format("the run ended with {} recorded host calls not made", playback_->callsLeft()));
    }
}

std::optional<platform::HostOutcome> Session::answer(std::string_view method, std::span<const std::string>) {
    if (live()) return std::nullopt;
    std::string found;
    std::optional<platform::HostOutcome> outcome = playback_->nextCall(method, found);
    // nextCall fills found with what the record has at this point, for the message. No outcome
    // goes back to the host here, just as for a live session.
    if (!outcome) diverge(fmt::format("the game called {} where the record has {}", method, found));
    return outcome;
}

void Session::ended(std::string_view method, const platform::HostOutcome& outcome, bool reachedBackend) {
    // Only calls that reached the backend are written, giving "call SetEmail" or "call ShowVideo
    // fail" with the text. The watch hears of every call, including those answered from the
    // record.
    if (reachedBackend) {
        std::vector<std::string> words{"call", std::string(method)};
        if (outcome.failed) words.insert(words.end(), {"fail", outcome.failure});
        write(words);
    }
    if (watch_) watch_->hostCallEnded(outcome);
}

bool Session::replaceMessages(std::vector<platform::HostMessage>& due) {
    if (live()) return false;
    // Messages are looked up by frame number, so an engine frame run without stepFrame would shift
    // all that follow. Comparing the two counts notices this.
    if (engine_.time().frameCount() != static_cast<std::uint64_t>(frame_))
        diverge("a frame ran that the session did not count");
    due = playback_->messagesOf(frame_);
    // True means that the list was replaced, even when the record has nothing for this frame;
    // messages that were due otherwise are dropped.
    return true;
}

void Session::deliveringMessage(const platform::HostMessage& m) { write({"msg", m.object, m.operation, m.value}); }

bool Session::replaceDeliveries(std::vector<platform::AdDelivery>& due) {
    if (live()) return false;
    due = playback_->deliveriesOf(frame_);
    return true;
}

void Session::missing(std::uint64_t event) {
    diverge(fmt::format("the ad network has no event {} of that kind waiting", event));
}

// Only a load has a result to write: event 7 gives "ad 7 fill" or "ad 7 nofill", any other kind
// just "ad 7".
void Session::deliveringEvent(std::uint64_t event, bool load, bool fill) {
    std::vector<std::string> words{"ad", std::to_string(event)};
    if (load) words.push_back(fill ? "fill" : "nofill");
    write(words);
}

void Session::playerClosed() { write({"adclose"}); }

// Frames have to be run through here for a session to count them; an engine without one simply
// runs the frame.
void stepFrame(eng::Engine& engine, double seconds, bool wallClock) {
    if (Session* session = Session::of(engine)) session->frame(seconds, wallClock);
    else engine.frame(seconds);
}

void noteWindowEvent(eng::Engine& engine, const SDL_Event& event) {
    if (Session* session = Session::of(engine)) session->windowEvent(event);
}

}  // namespace app::replay
