/*
 * Turns a script's text into a run and an Outcome. runScenario parses the text, builds an engine
 * for it and hands both to runCommands, which runs the commands in order against one Scenario. A
 * console sink fills the line lists as commands cause events, and the expect helpers search those
 * lists from a mark, so a match depends on the order of events. A missed expectation is counted
 * and the script goes on, while a ScenarioError ends it as Bad.
 */
#include "app/scenario/runner.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/play_engine.h"
#include "app/replay/sessions.h"
#include "app/scenario/command_set.h"
#include "app/scenario/scenario.h"
#include "app/scenario/targets.h"
#include "engine/core/engine.h"

namespace app {

// fail throws, so the dereference is reached only with an object found, and callers need no null
// check.
eng::GameObject& Scenario::target(const std::string& spec) {
    TargetResult result = resolveTarget(engine_.world(), spec);
    if (!result.object) fail(fmt::format("target {}: {}", spec, result.problem));
    return *result.object;
}

// Does not throw on a miss: the script runs on, and the failure count makes the outcome Failed at
// the end.
void Scenario::expect(bool held, const std::string& expected, const std::string& found) {
    ++expectations_;
    if (held) return;
    ++failures_;
    note(fmt::format("expected {}, found {}", expected, found));
}

void Scenario::note(const std::string& text) { out_ << "scenario:" << line_ << ": " << text << '\n'; }

// The result of from_chars is not looked at: a word that does not start with a number gives 0, so
// the check of the argument's form has to come first. Parsing does not depend on the locale.
double toNumber(const std::string& word) {
    double value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

long long toInteger(const std::string& word) {
    long long value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

std::string quote(std::string_view text) { return "\"" + eng::escapeLine(text) + "\""; }

// On a match the mark moves just past the line. With lines A, B, A and mark 0, expecting B sets
// the mark to 2, and expecting A then matches index 2 and sets it to 3. On a miss the mark stays,
// so the next expectation searches the same lines.
void expectAfterMark(Scenario& s, const std::vector<std::string>& lines, std::size_t& mark, std::string_view what,
                     const std::string& text) {
    for (std::size_t i = mark; i < lines.size(); ++i) {
        if (lines[i] == text) {
            mark = i + 1;
            s.expect(true, "", "");
            return;
        }
    }
    s.expect(false, fmt::format("a {} {} after the last match", what, quote(text)),
             mark < lines.size() ? fmt::format("{} others, the last {}", lines.size() - mark, quote(lines.back())) : "none");
}

void expectChannelLine(Scenario& s, const std::string& channel, const std::string& text) {
    ChannelLines& channels = s.state<ChannelLines>();
    // For a channel that has printed nothing, the map lookups create an empty list and a mark of
    // 0, which makes this an ordinary miss.
    expectAfterMark(s, channels.lines[channel], channels.marks[channel], channel + " line", text);
}

void expectNoChannelLine(Scenario& s, const std::string& channel, const std::string& text) {
    ChannelLines& channels = s.state<ChannelLines>();
    const std::vector<std::string>& lines = channels.lines[channel];
    bool seen = false;
    // The mark is only read, so a later expectation can still match the lines looked at here.
    for (std::size_t i = channels.marks[channel]; i < lines.size(); ++i) seen = seen || lines[i] == text;
    s.expect(!seen, fmt::format("no {} line {}", channel, quote(text)), "one");
}

Outcome runCommands(eng::Engine& engine, const std::vector<Command>& script, const std::string& file, std::ostream& out) {
    Scenario scenario(engine, out);
    ChannelLines& channels = scenario.state<ChannelLines>();
    // Printed lines are escaped to stay on one line each, but the stored ones keep the raw text,
    // and expectations compare against that.
    const int sink = engine.console().addSink([&](std::string_view channel, std::string_view text) {
        out << channel << ": " << eng::escapeLine(text) << '\n';
        channels.transcript.push_back(fmt::format("{}: {}", channel, text));
        if (channel == "log") scenario.lines(false).emplace_back(text);
        else if (channel == "error") scenario.lines(true).emplace_back(text);
        else channels.lines[std::string(channel)].emplace_back(text);
    });
    Outcome outcome = Outcome::Passed;
    for (const Command& command : script) {
        scenario.setLine(command.line);
        try {
            findCommand(command.name)->run(scenario, command.args);
        } catch (const ScenarioError& e) {
            scenario.note(e.message);
            out << "scenario: " << file << ": stopped, the script is bad\n";
            outcome = Outcome::Bad;
            break;
        }
    }
    // A bad script gets here too, since the break leaves only the loop. The sink refers to locals
    // of this function, which end with it.
    engine.console().removeSink(sink);
    if (outcome == Outcome::Bad) return outcome;
    // A store file that refused a write did not keep what the script did: that fails the run.
    const UnsavedProgress unsaved = unsavedProgress(engine.prefs());
    // With 5 expectations, 0 failed and a refused write, the summary says FAILED with "0 failed",
    // and the line after it gives the reason.
    const bool failed = scenario.failures() > 0 || unsaved;
    out << fmt::format("scenario: {}: {} ({} expectations, {} failed)\n", file, failed ? "FAILED" : "passed",
                       scenario.expectations(), scenario.failures());
    if (unsaved) out << "scenario: " << file << ": " << unsaved.describe() << '\n';
    return failed ? Outcome::Failed : Outcome::Passed;
}

replay::ScriptSource readScenario(const std::filesystem::path& file) {
    // An unset text marks a script that could not be read; an empty file has a text, the empty
    // string, and goes on to the parser.
    replay::ScriptSource source{file.string(), std::nullopt, {}};
    std::error_code ec;
    // With the error code overload a failed lookup does not throw but counts as no directory,
    // leaving the open below to report the problem.
    if (std::filesystem::is_directory(file, ec)) {
        source.problem = "is a directory, not a script";
        return source;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        source.problem = "cannot be read";
        return source;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        source.problem = "cannot be read";
        return source;
    }
    source.text = std::move(text);
    return source;
}

Outcome runScenarioFile(const std::filesystem::path& file, const RunOptions& options, std::ostream& out) {
    return runScenario(readScenario(file), options, out);
}

Outcome runScenario(const replay::ScriptSource& source, const RunOptions& options, std::ostream& out) {
    const std::string& name = source.name;
    // Comes before the text is checked, so unreadable scripts are noted as well.
    if (options.sessions) options.sessions->noteScript(source);
    if (!source.text) {
        out << "scenario: " << name << ": " << source.problem << '\n';
        return Outcome::Bad;
    }
    const std::string& text = *source.text;
    std::vector<Command> script;
    try {
        script = parseScript(text);
        // The engine's mode is chosen before the first command runs.
        for (std::size_t i = 1; i < script.size(); ++i)
            if (script[i].name == "edit") throw ScriptError(script[i].line, "edit must be the first command of the script");
    } catch (const ScriptError& e) {
        out << "scenario:" << e.line() << ": " << name << ": " << e.what() << '\n';
        return Outcome::Bad;
    }
    out << "scenario: " << name << '\n';
    try {
        eng::EngineOptions engineOptions;
        engineOptions.assets = options.assets;
        engineOptions.seed = options.seed;
        engineOptions.mode = startsInEditMode(script) ? eng::World::Mode::Edit : eng::World::Mode::Play;
        // Opens nothing until called. With sessions, the opener is passed to prepare; without them
        // it is called only if a store path is given.
        auto openStore = [&] { return options.store ? eng::openSqliteStore(*options.store) : eng::openMemoryStore(); };
        if (options.sessions) options.sessions->prepare(engineOptions, openStore, name);
        else if (options.store) engineOptions.store = openStore();
        // The options are moved in here, so mode, seed and store must be set before this line.
        eng::Engine engine(std::move(engineOptions));
        useHost(engine, options.host);
        if (options.sessions) options.sessions->attach(engine);
        return runCommands(engine, script, name, out);
    } catch (const std::exception& e) {
        out << "scenario: " << name << ": " << e.what() << '\n';
        return Outcome::Bad;
    }
}

}  // namespace app
