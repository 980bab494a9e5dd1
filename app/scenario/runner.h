// Runs scenario scripts headless against a fresh engine per script and prints the transcript:
// one event a line ("log: ...", "error: ...", "scene: ...", "store: ...", "host: ...",
// "ads: ...") in the order the events happen, and the runner's own notes and failures as
// "scenario:LINE: ...".
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/replay/record_format.h"
#include "app/scenario/script.h"

namespace eng {
class Engine;
}

namespace app {

enum class Outcome { Passed = 0, Failed = 1, Bad = 2 };

struct RunOptions {
    std::filesystem::path assets;
    std::optional<std::filesystem::path> store;  // default: a fresh in-memory store per script
    std::uint64_t seed = 0;
    HostMode host = HostMode::None;  // the host backend each script starts with
    std::shared_ptr<replay::Sessions> sessions;  // recording, playing back, the report; null: none
};

class Scenario;

// The transcript lines of the channels other than "log" and "error" ("host", "ads", ...) since
// the start of the script, with a mark per channel that expect commands move on; and every
// line of every channel as printed ("host: ShowADOnPlay()"), with a mark of its own, for
// expectations on the order of events across channels.
struct ChannelLines {
    std::map<std::string, std::vector<std::string>, std::less<>> lines;
    std::map<std::string, std::size_t, std::less<>> marks;
    std::vector<std::string> transcript;
    std::size_t transcriptMark = 0;
};

// A line equal to text in lines after mark; the match becomes the mark. `what` names the
// lines in the failure ("log line", "host line").
void expectAfterMark(Scenario& s, const std::vector<std::string>& lines, std::size_t& mark, std::string_view what,
                     const std::string& text);

// expect CHANNEL "TEXT": a line TEXT of the channel after the mark; the match becomes the mark.
void expectChannelLine(Scenario& s, const std::string& channel, const std::string& text);
// expect noCHANNEL "TEXT": no such line after the mark.
void expectNoChannelLine(Scenario& s, const std::string& channel, const std::string& text);

// Whether the script asks for the engine's edit mode (its first command is "edit").
bool startsInEditMode(const std::vector<Command>& script);
// Runs already parsed commands on engine; `file` names the script in notes.
Outcome runCommands(eng::Engine& engine, const std::vector<Command>& script, const std::string& file, std::ostream& out);
// Reads, checks and runs one script file in an engine of its own.
Outcome runScenarioFile(const std::filesystem::path& file, const RunOptions& options, std::ostream& out);
// A script file's text, or why it cannot be read (a directory, a file that cannot be read).
replay::ScriptSource readScenario(const std::filesystem::path& file);
// Checks and runs a script as read, in an engine of its own.
Outcome runScenario(const replay::ScriptSource& script, const RunOptions& options, std::ostream& out);

}  // namespace app
