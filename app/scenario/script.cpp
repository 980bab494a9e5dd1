#include "app/scenario/script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace app {

std::vector<std::string> splitWords(std::string_view line, int lineNumber) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size()) {
                    const char e = line[i++];
                    word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    word += d;
                }
            }
            if (!closed) throw ScriptError(lineNumber, "unterminated quoted argument");
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                throw ScriptError(lineNumber, "a quoted argument must be followed by a space");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

namespace {

enum class Form { Any, Int, Count, Number, Bool, IntOrAbsent };

struct Syntax {
    int words;             // words naming the command (1 or 2)
    std::vector<Form> required;
    std::vector<Form> optional;
    bool variadic = false;  // further arguments of any form
    const char* usage;
};

const std::map<std::string, Syntax>& commands() {
    static const std::map<std::string, Syntax> table = {
        {"load", {1, {Form::Any}, {}, false, "load SCENE | load #INDEX"}},
        {"frames", {1, {Form::Count}, {Form::Number}, false, "frames N [DT]"}},
        {"seconds", {1, {Form::Number}, {}, false, "seconds S"}},
        {"timescale", {1, {Form::Number}, {}, false, "timescale F"}},
        {"call", {1, {Form::Any}, {}, true, "call TARGET OPERATION [ARG] | call Type.OPERATION [ARG...]"}},
        {"store set", {2, {Form::Any, Form::Int}, {}, false, "store set KEY N"}},
        {"store clear", {2, {}, {}, false, "store clear"}},
        {"seed", {1, {Form::Count}, {}, false, "seed N"}},
        {"expect log", {2, {Form::Any}, {}, false, "expect log \"TEXT\""}},
        {"expect nolog", {2, {Form::Any}, {}, false, "expect nolog \"TEXT\""}},
        {"expect error", {2, {Form::Any}, {}, false, "expect error \"TEXT\""}},
        {"expect store", {2, {Form::Any, Form::IntOrAbsent}, {}, false, "expect store KEY N|absent"}},
        {"expect active", {2, {Form::Any, Form::Bool}, {}, false, "expect active TARGET true|false"}},
        {"expect timescale", {2, {Form::Number}, {}, false, "expect timescale F"}},
        {"expect scene", {2, {Form::Any}, {}, false, "expect scene NAME"}},
        {"expect count", {2, {Form::Any, Form::Count}, {}, false, "expect count NAME N"}},
    };
    return table;
}

bool fits(const std::string& word, Form form) {
    auto integer = [&](long long& v) {
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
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

}  // namespace

std::vector<Command> parseScript(std::string_view text) {
    std::vector<Command> script;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++lineNumber;
        std::vector<std::string> words = splitWords(text.substr(start, end - start), lineNumber);
        start = end + 1;
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        const auto& table = commands();
        auto it = table.end();
        if (words.size() >= 2) it = table.find(words[0] + " " + words[1]);
        if (it == table.end()) it = table.find(words[0]);
        if (it == table.end()) {
            const bool twoWords = words.size() >= 2 && (words[0] == "store" || words[0] == "expect");
            throw ScriptError(lineNumber, fmt::format("unknown command \"{}\"", twoWords ? words[0] + " " + words[1] : words[0]));
        }
        const Syntax& syntax = it->second;
        Command command{lineNumber, it->first, {words.begin() + syntax.words, words.end()}};
        const std::size_t n = command.args.size();
        const std::size_t minimum = syntax.required.size();
        const std::size_t maximum = syntax.variadic ? SIZE_MAX : minimum + syntax.optional.size();
        if (n < minimum || n > maximum)
            throw ScriptError(lineNumber, fmt::format("wrong number of arguments; usage: {}", syntax.usage));
        for (std::size_t i = 0; i < n; ++i) {
            const Form form = i < minimum ? syntax.required[i]
                              : i - minimum < syntax.optional.size() ? syntax.optional[i - minimum]
                                                                     : Form::Any;
            if (!fits(command.args[i], form))
                throw ScriptError(lineNumber, fmt::format("argument {} (\"{}\") must be {}; usage: {}", i + 1,
                                                          command.args[i], formName(form), syntax.usage));
        }
        script.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return script;
}

}  // namespace app
