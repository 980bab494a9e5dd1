// What a run does besides playing: it records what comes into the game from outside in a replay
// file (--record), or plays such a file back (--replay), and keeps what the session report needs
// (--report). One per run; each engine the run makes is one session of it (a scenario run makes
// one per script, the other runs one).
//
// The front ends make their engines through prepare() and attach():
//
//     eng::EngineOptions e;  ...
//     sessions.prepare(e, [&] { return eng::openSqliteStore(path); });  // seed and store
//     auto engine = std::make_unique<eng::Engine>(std::move(e));
//     app::useHost(*engine, mode);
//     sessions.attach(*engine);                                          // before any frame
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/replay/record_format.h"
#include "app/replay/session.h"
#include "app/report/session_log.h"
#include "engine/core/engine.h"

namespace app::replay {

class RecordWriter;
class FramePresenter;
class ReplayProgress;

class Sessions {
public:
    // Recording a run of that kind into file, on the assets of `assets`. Throws RecordError when
    // the file cannot be written.
    static std::shared_ptr<Sessions> recording(const std::filesystem::path& file, const std::filesystem::path& assets,
                                               const RunInfo& run);
    // Playing recording (read from `name`) back.
    static std::shared_ptr<Sessions> replaying(Recording recording, std::string name);
    // Neither: only the report.
    static std::shared_ptr<Sessions> plain();
    ~Sessions();

    // Keep what the report needs, titling each session `title` (and its script's name).
    void keepReport(std::string title);
    void showIn(FramePresenter* presenter) { presenter_ = presenter; }
    // Progress of a replay on `out`; a bar when it is a terminal.
    void showProgress(std::ostream& out, bool terminal);

    bool isRecording() const { return writer_ != nullptr; }
    bool isReplaying() const { return replay_.has_value(); }
    const Recording& recorded() const { return *replay_; }

    // A scenario run: a script as it was read, before its session.
    void noteScript(const ScriptSource& script);
    // Before an engine is made: its seed and its store. `open` opens the run's own store (not
    // while playing back); `name` names the session in the report (a script). Throws
    // RecordError when a replay has no more sessions.
    void prepare(eng::EngineOptions& options, const std::function<std::unique_ptr<eng::Store>()>& open,
                 const std::string& name = {});
    // After: the session's link to the engine, before its first scene or frame.
    void attach(eng::Engine& engine);

    // The end of the run, with its notes on `note`: the record's size, or how a replay went
    // another way than its record. False when the record could not be written whole or a
    // replay diverged.
    bool finish(std::ostream& note);
    const std::vector<std::unique_ptr<report::SessionLog>>& logs() const { return logs_; }

private:
    Sessions() = default;

    std::unique_ptr<RecordWriter> writer_;
    std::optional<Recording> replay_;
    std::string name_;
    std::size_t next_ = 0;  // the next session to prepare
    std::optional<SessionHeader> header_;  // recording: prepared, not yet attached
    const SessionRecord* played_ = nullptr;  // replaying: prepared, not yet attached
    std::deque<std::optional<Divergence>> divergences_;  // one per session played back
    Session* current_ = nullptr;  // the engine's session while it lives
    std::optional<std::string> reportTitle_;
    std::string scriptName_;  // of the session prepared
    std::vector<std::unique_ptr<report::SessionLog>> logs_;
    FramePresenter* presenter_ = nullptr;
    std::unique_ptr<ReplayProgress> progress_;
    bool finished_ = false;
};

}  // namespace app::replay
