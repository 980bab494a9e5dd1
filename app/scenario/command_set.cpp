/*
 * Keeps one table of commands for the whole program, keyed by full name; registrars fill it and
 * the lookups read it. Two-word names hold a single space, which lets a group be found by its
 * prefix. The form functions judge only a word's shape and hand back no value.
 */
#include "app/scenario/command_set.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace app {

namespace {
// Made on first use, because registrars in different source files run in no fixed order during
// static initialisation and a plain global might not exist yet.
std::map<std::string, CommandSpec, std::less<>>& table() {
    static std::map<std::string, CommandSpec, std::less<>> commands;
    return commands;
}
}  // namespace

// A name may be registered once only. For a static registrar the exception cannot be caught, so a
// duplicate ends the program at start-up.
CommandRegistrar::CommandRegistrar(std::initializer_list<CommandSpec> specs) {
    for (const CommandSpec& spec : specs)
        if (!table().emplace(spec.name, spec).second) throw std::logic_error("scenario command registered twice: " + spec.name);
}

const CommandSpec* findCommand(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

std::vector<const CommandSpec*> allCommands() {
    std::vector<const CommandSpec*> all;
    // std::map keeps its entries in place, so these pointers stay good when more commands are
    // added.
    for (const auto& [name, spec] : table()) all.push_back(&spec);
    return all;
}

bool isCommandGroup(std::string_view word) {
    const std::string prefix = std::string(word) + " ";
    // Names are sorted, so the first one not below "expect " shows whether the group exists. The
    // space keeps the one-word "load" from counting as a group.
    auto it = table().lower_bound(prefix);
    return it != table().end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

bool fitsForm(const std::string& word, Form form) {
    auto integer = [&](long long& v) {
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        // The whole word must be used up: "12x" parses as 12 but stops at the x.
        return ec == std::errc() && end == word.data() + word.size();
    };
    long long v = 0;
    switch (form) {
        case Form::Any: return true;
        case Form::Int: return integer(v) && v >= INT32_MIN && v <= INT32_MAX;
        case Form::Count: return integer(v) && v >= 0;
        case Form::IntOrAbsent: return word == "absent" || (integer(v) && v >= INT32_MIN && v <= INT32_MAX);
        case Form::Bool: return word == "true" || word == "false";
        case Form::Number: {
            double d = 0;
            const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), d);
            // from_chars also reads "inf" and "nan", which isfinite turns away.
            return ec == std::errc() && end == word.data() + word.size() && std::isfinite(d);
        }
    }
    return false;
}

const char* formName(Form form) {
    switch (form) {
        case Form::Int: return "an integer";
        case Form::Count: return "a whole number of at least 0";
        case Form::Number: return "a number";
        case Form::Bool: return "true or false";
        case Form::IntOrAbsent: return "an integer or absent";
        default: return "a word";
    }
}

}  // namespace app
