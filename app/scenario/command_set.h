// The commands a scenario script may use. Each module of the runner registers its own:
//
//     static const app::CommandRegistrar registrar({
//         {"timescale", {app::Form::Number}, {}, false, "timescale F",
//          [](app::Scenario& s, const app::Args& a) { ... }},
//     });
//
// The parser checks every line against these forms before a script runs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Scenario;
using Args = std::vector<std::string>;

// What an argument must look like. The bounded forms keep a script from asking for more work
// than it can mean (a billion frames, a frame of 1e300 s) and from overflowing what follows.
enum class Form {
    Any,
    Int,
    Count,
    Number,
    Bool,
    IntOrAbsent,
    Repeats,       // a whole number from 0 to kMaxRepeats: frames, trigger calls
    FrameSeconds,  // a number from 0 to kMaxFrameSeconds: the length of one frame
    RunSeconds,    // a number from 0 to kMaxRunSeconds: a stretch of 1/60 s frames
    TimeScale,     // a number from 0 to the largest float: what the engine's clock accepts
};

inline constexpr long long kMaxRepeats = 1'000'000;  // 4.6 hours of 1/60 s frames
inline constexpr double kMaxFrameSeconds = 3600.0;   // an hour in one frame ("frames 1 300" is common)
inline constexpr double kMaxRunSeconds = 10'000.0;   // 600,000 frames of 1/60 s

struct CommandSpec {
    std::string name;  // one or two words: "load", "expect log"
    std::vector<Form> required;
    std::vector<Form> optional;
    bool variadic = false;  // further arguments of any form
    std::string usage;
    std::function<void(Scenario&, const Args&)> run;
};

class CommandRegistrar {
public:
    CommandRegistrar(std::initializer_list<CommandSpec> specs);
};

const CommandSpec* findCommand(std::string_view name);
// What `--commands` prints after the list: targets, bounds, edit mode.
std::string commandNotes();
// Every command, by name.
std::vector<const CommandSpec*> allCommands();
// True when word starts commands of two words ("expect", "store").
bool isCommandGroup(std::string_view word);
bool fitsForm(const std::string& word, Form form);
std::string formName(Form form);

}  // namespace app
