/*
 * Carries a run from its setup to its closing notes, with one prepare() and attach() pair per
 * engine. prepare() settles the seed and store and parks the session's header or record in a
 * member; attach() hands that to the engine's Session and empties the member. A pair must
 * therefore be complete before the next prepare(), which would overwrite what is parked.
 */
#include "app/replay/sessions.h"

#include <fmt/format.h>

#include <random>

#include "app/replay/assets_hash.h"
#include "app/replay/presenter.h"
#include "app/replay/progress.h"
#include "app/replay/record_writer.h"
#include "app/replay/session_store.h"
#include "app/report/session_watch.h"

namespace app::replay {

std::shared_ptr<Sessions> Sessions::recording(const std::filesystem::path& file, const std::filesystem::path& assets,
                                              const RunInfo& run) {
    // The constructor is private, out of reach of std::make_shared, hence the plain new.
    std::shared_ptr<Sessions> s(new Sessions());
    s->writer_ = std::make_unique<RecordWriter>(file, hashAssets(assets), run);
    s->name_ = file.string();
    return s;
}

std::shared_ptr<Sessions> Sessions::replaying(Recording recording, std::string name) {
    std::shared_ptr<Sessions> s(new Sessions());
    s->replay_ = std::move(recording);
    s->name_ = std::move(name);
    return s;
}

std::shared_ptr<Sessions> Sessions::plain() { return std::shared_ptr<Sessions>(new Sessions()); }

// Defined here because the header only declares RecordWriter and ReplayProgress, and unique_ptr
// needs the whole type to delete one.
Sessions::~Sessions() = default;

void Sessions::keepReport(std::string title) { reportTitle_ = std::move(title); }

void Sessions::showProgress(std::ostream& out, bool terminal) {
    if (!replay_) return;
    long long frames = 0;
    double seconds = 0.0;
    for (const SessionRecord& s : replay_->sessions)
        for (const FrameRun& run : s.frames) {
            frames += run.count;
            // A FrameRun stands for count frames of one length: 60 frames of 0.25 s add 60 to
            // frames and 15 to seconds.
            seconds += run.seconds * static_cast<double>(run.count);
        }
    progress_ = std::make_unique<ReplayProgress>(out, terminal, frames, seconds);
}

void Sessions::prepare(eng::EngineOptions& options, const std::function<std::unique_ptr<eng::Store>()>& open,
                       const std::string& name) {
    scriptName_ = name;
    if (replay_) {
        if (next_ >= replay_->sessions.size())
            throw RecordError(fmt::format("{} holds {} sessions; the run asks for more", name_, replay_->sessions.size()));
        // Points into replay_, so the recorded sessions must stay where they are until attach()
        // has used it.
        played_ = &replay_->sessions[next_++];
        options.seed = played_->header.seed;
        options.store = replayStore(played_->header.store, played_->storeRefusals);
        return;
    }
    std::unique_ptr<eng::Store> store = open();
    if (!writer_) {
        options.store = std::move(store);
        return;
    }
    // A run without a seed of its own gets one here, so that the record can give it again.
    if (!options.seed) {
        std::random_device device;
        // Two 32-bit draws make the 64-bit seed. The cast comes first because shifting a 32-bit
        // value by 32 is undefined.
        options.seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    // While recording, this only counts sessions, for the note in finish().
    ++next_;
    SessionHeader header;
    header.seed = *options.seed;
    // Read before the engine gets the store, so that the header holds what the session started
    // from.
    header.store = store->entries();
    header_ = std::move(header);
    // The callback keeps this, so the Sessions object must outlive the store. current_ is null
    // until attach() and again once the session is gone, hence the test.
    options.store = recordingStore(std::move(store), [this](long long write, const std::string& message) {
        if (current_) current_->storeRefused(write, message);
    });
}

void Sessions::noteScript(const ScriptSource& script) {
    if (!writer_) return;
    if (script.text) writer_->line({"script", script.name, *script.text});
    else writer_->line({"script", script.name, "unreadable", script.problem});
}

void Sessions::attach(eng::Engine& engine) {
    Session& session = engine.service<Session>();
    current_ = &session;
    session.whenGone([this] { current_ = nullptr; });
    if (writer_ && header_) {
        session.record(*writer_, std::move(*header_));
        header_.reset();
    } else if (played_) {
        // The session keeps a pointer to this slot. A deque leaves earlier elements in place when
        // it grows at the end; a vector could move them.
        session.replay(*played_, divergences_.emplace_back());
        played_ = nullptr;
    }
    if (reportTitle_) {
        // Held by pointer, so the log given to the watch stays put when logs_ grows.
        auto& log = logs_.emplace_back(std::make_unique<report::SessionLog>());
        log->title = scriptName_.empty() ? *reportTitle_ : fmt::format("{} {}", *reportTitle_, scriptName_);
        session.watch(std::make_unique<report::SessionWatch>(engine, *log));
    }
    if (presenter_) {
        presenter_->attach(engine);
        session.show(presenter_);
    }
    session.report(progress_.get());
}

bool Sessions::finish(std::ostream& note) {
    if (finished_) return true;
    finished_ = true;
    bool fine = true;
    if (writer_) {
        try {
            const std::uintmax_t bytes = writer_->close();
            note << fmt::format("truckgame: recorded {} in {} ({} bytes)\n",
                                next_ == 1 ? std::string("the run") : fmt::format("{} sessions", next_), name_, bytes);
        } catch (const RecordError& e) {
            note << "truckgame: " << e.what() << '\n';
            fine = false;
        }
    }
    if (progress_) progress_->done();
    for (std::size_t i = 0; i < divergences_.size(); ++i) {
        // An empty slot is a session that kept to its record. If only the second of three
        // diverged, the note says "(session 2)"; a lone session gets no number.
        if (!divergences_[i]) continue;
        fine = false;
        const std::string which = divergences_.size() > 1 ? fmt::format(" (session {})", i + 1) : std::string();
        note << fmt::format("truckgame: the replay went another way than {}{} at frame {}: {}\n", name_, which,
                            divergences_[i]->frame, divergences_[i]->what);
    }
    return fine;
}

}  // namespace app::replay
