#include "app/scenario/runner.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/scenario/targets.h"
#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"

namespace app {

namespace {

// A fault of the script found while running it (unknown target, operation or scene).
struct RunError {
    std::string message;
};

double number(const std::string& word) {
    double value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

long long integer(const std::string& word) {
    long long value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

std::string quote(std::string_view text) { return "\"" + eng::escapeLine(text) + "\""; }

class Runner {
public:
    Runner(eng::Engine& engine, std::string file, std::ostream& out) : engine_(engine), file_(std::move(file)), out_(out) {
        sink_ = engine_.console().addSink([this](std::string_view channel, std::string_view text) {
            out_ << channel << ": " << eng::escapeLine(text) << '\n';
            if (channel == "log") logs_.emplace_back(text);
            if (channel == "error") errors_.emplace_back(text);
        });
    }
    ~Runner() { engine_.console().removeSink(sink_); }

    Outcome run(const std::vector<Command>& script) {
        for (const Command& command : script) {
            line_ = command.line;
            try {
                execute(command);
            } catch (const RunError& e) {
                note(e.message);
                out_ << "scenario: " << file_ << ": stopped, the script is bad\n";
                return Outcome::Bad;
            }
        }
        out_ << fmt::format("scenario: {}: {} ({} expectations, {} failed)\n", file_, failures_ ? "FAILED" : "passed",
                            expectations_, failures_);
        return failures_ ? Outcome::Failed : Outcome::Passed;
    }

private:
    void note(const std::string& text) { out_ << "scenario:" << line_ << ": " << text << '\n'; }

    void expect(bool held, const std::string& expected, const std::string& found) {
        ++expectations_;
        if (held) return;
        ++failures_;
        note(fmt::format("expected {}, found {}", expected, found));
    }

    eng::GameObject& target(const std::string& spec) {
        TargetResult result = resolveTarget(engine_.world(), spec);
        if (!result.object) throw RunError{fmt::format("target {}: {}", spec, result.problem)};
        return *result.object;
    }

    void runFrames(long long count, double delta) {
        for (long long i = 0; i < count; ++i) engine_.frame(delta);
    }

    void execute(const Command& c) {
        const auto& a = c.args;
        if (c.name == "load") {
            const bool ok = a[0].size() > 1 && a[0][0] == '#' ? loadIndex(a[0]) : engine_.scenes().loadNow(a[0]);
            if (!ok) throw RunError{"load " + a[0] + " failed"};
        } else if (c.name == "frames") {
            const double delta = a.size() > 1 ? number(a[1]) : 1.0 / 60.0;
            if (delta < 0) throw RunError{"frames: DT must not be negative"};
            runFrames(integer(a[0]), delta);
        } else if (c.name == "seconds") {
            const double seconds = number(a[0]);
            if (seconds < 0) throw RunError{"seconds: S must not be negative"};
            // Whole 1/60 s frames until at least S seconds have passed.
            runFrames(static_cast<long long>(std::ceil(seconds * 60.0 - 1e-9)), 1.0 / 60.0);
        } else if (c.name == "timescale") {
            try {
                engine_.time().setTimeScale(static_cast<float>(number(a[0])));
            } catch (const std::invalid_argument& e) {
                throw RunError{e.what()};
            }
        } else if (c.name == "call") {
            call(a);
        } else if (c.name == "store set") {
            engine_.prefs().setInt(a[0], static_cast<std::int32_t>(integer(a[1])));
        } else if (c.name == "store clear") {
            engine_.prefs().deleteAll();
        } else if (c.name == "seed") {
            engine_.random().seed(static_cast<std::uint64_t>(integer(a[0])));
        } else if (c.name == "expect log") {
            expectLine(logs_, logMark_, a[0], "log line");
        } else if (c.name == "expect error") {
            expectLine(errors_, errorMark_, a[0], "error line");
        } else if (c.name == "expect nolog") {
            bool seen = false;
            for (std::size_t i = logMark_; i < logs_.size(); ++i) seen = seen || logs_[i] == a[0];
            expect(!seen, "no log line " + quote(a[0]), "one");
        } else if (c.name == "expect store") {
            const bool has = engine_.prefs().hasKey(a[0]);
            const std::string found = has ? std::to_string(engine_.prefs().getInt(a[0], 0)) : "absent";
            expect(found == (a[1] == "absent" ? a[1] : std::to_string(integer(a[1]))), a[0] + " = " + a[1], found);
        } else if (c.name == "expect active") {
            const bool active = target(a[0]).activeInHierarchy();
            expect(active == (a[1] == "true"), a[0] + " active " + a[1], active ? "true" : "false");
        } else if (c.name == "expect timescale") {
            const float scale = engine_.time().timeScale();
            expect(std::abs(scale - number(a[0])) < 1e-6, "time scale " + a[0], fmt::format("{}", scale));
        } else if (c.name == "expect scene") {
            const std::string& name = engine_.scenes().activeScene().name;
            expect(name == a[0], "scene " + quote(a[0]), quote(name));
        } else if (c.name == "expect count") {
            const auto count = engine_.world().findAll(a[0]).size();
            expect(static_cast<long long>(count) == integer(a[1]), fmt::format("{} objects named {}", a[1], quote(a[0])),
                   std::to_string(count));
        } else {
            throw RunError{"command \"" + c.name + "\" is not available in this build"};
        }
    }

    bool loadIndex(const std::string& word) {
        const std::string digits = word.substr(1);
        int index = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (ec != std::errc() || end != digits.data() + digits.size()) throw RunError{"load " + word + ": bad build index"};
        return engine_.scenes().loadNow(index);
    }

    void expectLine(const std::vector<std::string>& lines, std::size_t& mark, const std::string& text, const char* what) {
        for (std::size_t i = mark; i < lines.size(); ++i) {
            if (lines[i] == text) {
                mark = i + 1;
                expect(true, "", "");
                return;
            }
        }
        const std::string last = lines.empty() ? "none" : quote(lines.back());
        expect(false, fmt::format("a {} {} after the last match", what, quote(text)),
               mark < lines.size() ? fmt::format("{} others, the last {}", lines.size() - mark, last) : "none");
    }

    // call TARGET OPERATION [ARG] or call Type.OPERATION [ARG...]
    void call(const std::vector<std::string>& a) {
        const std::string& head = a[0];
        const auto dot = head.find('.');
        if (head[0] != '@' && head[0] != '#' && dot != std::string::npos) {
            auto overloads = eng::TypeRegistry::instance().findStatic(head.substr(0, dot), head.substr(dot + 1));
            if (!overloads.empty()) return callStatic(head, overloads, {a.begin() + 1, a.end()});
        }
        if (a.size() < 2 || a.size() > 3) throw RunError{"usage: call TARGET OPERATION [ARG] | call Type.OPERATION [ARG...]"};
        eng::GameObject& object = target(head);
        const std::string& operation = a[1];
        for (const auto& component : object.components()) {
            if (component->isDestroying()) continue;
            auto overloads = component->type().overloads(operation);
            if (overloads.empty()) continue;
            const eng::Operation* chosen = nullptr;
            eng::Arg arg;
            for (const eng::Operation* op : overloads) {
                if (a.size() == 2 ? op->arg == eng::ArgKind::None
                                  : op->arg != eng::ArgKind::None && eng::parseArg(a[2], op->arg, arg)) {
                    chosen = op;
                    break;
                }
            }
            if (!chosen)
                throw RunError{fmt::format("{}.{} takes {}", component->type().name, operation,
                                           eng::argKindName(overloads.front()->arg))};
            eng::Component& target = *component;
            engine_.world().dispatch(target, operation, [&] { chosen->call(target, arg); });
            return;
        }
        throw RunError{fmt::format("no component of {} has an operation {}", quote(object.name()), operation)};
    }

    void callStatic(const std::string& name, const std::vector<const eng::StaticOperation*>& overloads,
                    const std::vector<std::string>& words) {
        for (const eng::StaticOperation* op : overloads) {
            if (op->params.size() != words.size()) continue;
            std::vector<eng::Arg> args(words.size());
            bool fits = true;
            for (std::size_t i = 0; i < words.size() && fits; ++i) fits = eng::parseArg(words[i], op->params[i], args[i]);
            if (!fits) continue;
            try {
                op->call(args);
            } catch (const std::exception& e) {
                engine_.console().error(fmt::format("{} failed: {}", name, e.what()));
            }
            return;
        }
        throw RunError{fmt::format("no form of {} takes these {} arguments", name, words.size())};
    }

    eng::Engine& engine_;
    std::string file_;
    std::ostream& out_;
    int sink_ = 0;
    int line_ = 0;
    std::vector<std::string> logs_;
    std::vector<std::string> errors_;
    std::size_t logMark_ = 0;
    std::size_t errorMark_ = 0;
    int expectations_ = 0;
    int failures_ = 0;
};

}  // namespace

Outcome runCommands(eng::Engine& engine, const std::vector<Command>& script, const std::string& file, std::ostream& out) {
    return Runner(engine, file, out).run(script);
}

Outcome runScenarioFile(const std::filesystem::path& file, const RunOptions& options, std::ostream& out) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out << "scenario: " << name << ": cannot be read\n";
        return Outcome::Bad;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<Command> script;
    try {
        script = parseScript(text.str());
    } catch (const ScriptError& e) {
        out << "scenario:" << e.line() << ": " << name << ": " << e.what() << '\n';
        return Outcome::Bad;
    }
    out << "scenario: " << name << '\n';
    try {
        eng::EngineOptions engineOptions;
        engineOptions.assets = options.assets;
        engineOptions.seed = options.seed;
        if (options.store) engineOptions.store = eng::openSqliteStore(*options.store);
        eng::Engine engine(std::move(engineOptions));
        return runCommands(engine, script, name, out);
    } catch (const std::exception& e) {
        out << "scenario: " << name << ": " << e.what() << '\n';
        return Outcome::Bad;
    }
}

}  // namespace app
