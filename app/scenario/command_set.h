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

// What an argument must look like.
enum class Form { Any, Int, Count, Number, Bool, IntOrAbsent };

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
// Every command, by name.
std::vector<const CommandSpec*> allCommands();
// True when word starts commands of two words ("expect", "store").
bool isCommandGroup(std::string_view word);
bool fitsForm(const std::string& word, Form form);
const char* formName(Form form);

}  // namespace app
