/*
 * Holds the table of scenario commands, filled by registrars in the command modules and read by
 * the lookup functions here. Each table entry pairs a command's full name, one word or two, with
 * its forms, usage and function. The form checks at the end judge one argument at a time: fitsForm
 * decides whether a word is acceptable, and formName gives the matching phrase for a message.
 * Registration has to be over before a lookup can be complete, which holds for registrars that are
 * constants at namespace scope.
 */
#include "app/scenario/command_set.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/time.h"

namespace app {

namespace {
// A static inside the function is built on first use, so a registrar in another source file finds
// a ready map whatever the order of static initialization. std::less<> lets find take a
// string_view without building a string.
std::map<std::string, CommandSpec, std::less<>>& table() {
    static std::map<std::string, CommandSpec, std::less<>> commands;
    return commands;
}
}  // namespace

// Constructed during static initialization, a registrar that throws here ends the program at
// startup, so two modules can't share a command name unnoticed.
CommandRegistrar::CommandRegistrar(std::initializer_list<CommandSpec> specs) {
    for (const CommandSpec& spec : specs)
        if (!table().emplace(spec.name, spec).second) throw std::logic_error("scenario command registered twice: " + spec.name);
}

// The pointer stays valid while more commands register, since map entries don't move and nothing
// here erases them.
const CommandSpec* findCommand(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

// The limits are formatted in from the constants, so the text follows when they change. The step
// count is a quotient plus 0.5 before the cast, because the cast truncates and a quotient of
// 4.9999 would otherwise print as 4.
std::string commandNotes() {
    return fmt::format(
        "\n"
        "Targets: NAME (the first object of that name), A/B (child B of A, a path of any depth),\n"
        "  @Type (the first object active in the hierarchy that carries a component of that type,\n"
        "  else the first inactive one), #Tag (the first object with that tag), @Type.field and\n"
        "  @Type.field[I] (the object that field, or entry I of that list field, of @Type's component\n"
        "  refers to). The search covers the loaded scenes and kept objects, in the order added.\n"
        "Field values: numbers, texts and true|false as they are, a reference as the object's name\n"
        "  (setting: any target) or none, other kinds as JSON as in a scene file.\n"
        "Bounds: frames N up to {} frames of DT up to {} s; seconds S up to {}; trigger N up to {}.\n"
        "Time: timescale F takes a number from 0 up (a negative one is refused). A frame's physics\n"
        "  catches up at most {} s of scaled time ({} steps of {} s); the rest of a longer frame (a\n"
        "  large DT or time scale) is dropped from the physics clock, while frame hooks, timers and\n"
        "  routines see the whole scaled delta.\n"
        "expect line matches \"CHANNEL: TEXT\" over every channel in order, with a mark of its own;\n"
        "  expect noline looks for none after that mark.\n"
        "edit, as the first command, runs the script in edit mode: no frames, and attach runs the\n"
        "  editor attach hook.\n",
        kMaxRepeats, kMaxFrameSeconds, kMaxRunSeconds, kMaxRepeats, eng::Time::kMaxFixedCatchUp,
        static_cast<int>(eng::Time::kMaxFixedCatchUp / eng::Time::kFixedStep + 0.5), eng::Time::kFixedStep);
}

std::vector<const CommandSpec*> allCommands() {
    std::vector<const CommandSpec*> all;
    // The loop variable is a reference, so these pointers lead into the table and not to copies
    // that die with the loop.
    for (const auto& [name, spec] : table()) all.push_back(&spec);
    return all;
}

// The added space keeps "time" from passing as a group because of "timescale". For "store" the
// first key not below "store " begins with that prefix, as "store clear" does; if that key doesn't
// begin with it, no key does.
bool isCommandGroup(std::string_view word) {
    const std::string prefix = std::string(word) + " ";
    auto it = table().lower_bound(prefix);
    return it != table().end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

bool fitsForm(const std::string& word, Form form) {
    // The whole word must be used up: "12x" stops at the x and is refused, as are an empty word
    // and a number beyond long long.
    auto integer = [&](long long& v) {
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        return ec == std::errc() && end == word.data() + word.size();
    };
    // from_chars also reads "inf" and "nan", so finiteness needs a test of its own.
    auto number = [&](double& d) {
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), d);
        return ec == std::errc() && end == word.data() + word.size() && std::isfinite(d);
    };
    long long v = 0;
    double d = 0;
    switch (form) {
        case Form::Any: return true;
        // Staying within 32 bits lets a command such as store set cast the number without changing
        // it.
        case Form::Int: return integer(v) && v >= INT32_MIN && v <= INT32_MAX;
        case Form::Count: return integer(v) && v >= 0;
        case Form::IntOrAbsent: return word == "absent" || (integer(v) && v >= INT32_MIN && v <= INT32_MAX);
        case Form::Bool: return word == "true" || word == "false";
        case Form::Number: return number(d);
        case Form::Repeats: return integer(v) && v >= 0 && v <= kMaxRepeats;
        case Form::FrameSeconds: return number(d) && d >= 0.0 && d <= kMaxFrameSeconds;
        case Form::RunSeconds: return number(d) && d >= 0.0 && d <= kMaxRunSeconds;
        // The upper bound matters because the timescale command casts to float, which is undefined
        // for a double outside float's range.
        case Form::TimeScale: return number(d) && d >= 0.0 && d <= std::numeric_limits<float>::max();
    }
    return false;
}

// Form::Any takes the default, and so would a new form without a case here, so add its phrase
// along with its check in fitsForm.
std::string formName(Form form) {
    switch (form) {
        case Form::Int: return "an integer";
        case Form::Count: return "a whole number of at least 0";
        case Form::Number: return "a number";
        case Form::Bool: return "true or false";
        case Form::IntOrAbsent: return "an integer or absent";
        case Form::Repeats: return fmt::format("a whole number from 0 to {}", kMaxRepeats);
        case Form::FrameSeconds: return fmt::format("a number of seconds from 0 to {}", kMaxFrameSeconds);
        case Form::RunSeconds: return fmt::format("a number of seconds from 0 to {}", kMaxRunSeconds);
        case Form::TimeScale: return fmt::format("a time scale from 0 to {}", std::numeric_limits<float>::max());
        default: return "a word";
    }
}

}  // namespace app
