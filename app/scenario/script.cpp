/*
 * Turns script text into checked commands, one per line that holds any words. Each line is split
 * into words, its command is looked up by two words and then by one, and the remaining words are
 * tested against that command's count and forms. The first fault throws ScriptError with its line
 * number, so the caller gets either the whole script or nothing, and command handlers can index
 * their arguments without checking again.
 */
#include "app/scenario/script.h"

#include "app/scenario/command_set.h"

#include <fmt/format.h>


namespace app {

// Quotes are dropped and do not mark the word afterwards: tip delay "a b" 3 # x gives the four
// words tip, delay, a b and 3. A carriage return counts as a blank, so files with CRLF line ends
// split the same way.
std::vector<std::string> splitWords(std::string_view line, int lineNumber) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A comment starts a line, or is a '#' word of its own ("# note"): "#0" and "#Tag" are
        // arguments (a build index, a tag target).
        if (c == '#' && (words.empty() || i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) break;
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
                    // Besides \n and \t, an escaped character stands for itself, which is how a
                    // quote or a backslash gets into an argument.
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
        // Reached for "" as well, so an empty quoted argument still counts as a word.
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<Command> parseScript(std::string_view text) {
    std::vector<Command> script;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // On a last line without a newline, find returns npos and the minimum turns that into the
        // end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++lineNumber;
        std::vector<std::string> words = splitWords(text.substr(start, end - start), lineNumber);
        start = end + 1;
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        // The longer name has to be tried first: "touch down 1 5 5" would otherwise be taken as
        // "touch" with four arguments. For "touch 5 5" no command "touch 5" exists, and the single
        // word is used.
        const CommandSpec* spec = words.size() >= 2 ? findCommand(words[0] + " " + words[1]) : nullptr;
        const std::size_t nameWords = spec ? 2 : 1;
        if (!spec) spec = findCommand(words[0]);
        if (!spec) {
            // Commands of two words share their first one ("expect log"): name both.
            const bool grouped = words.size() >= 2 && isCommandGroup(words[0]);
            throw ScriptError(lineNumber, fmt::format("unknown command \"{}\"", grouped ? words[0] + " " + words[1] : words[0]));
        }
        const CommandSpec& syntax = *spec;
        Command command{lineNumber, spec->name, {words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end()}};
        const std::size_t n = command.args.size();
        const std::size_t minimum = syntax.required.size();
        // For example, "trigger" has three required forms and one optional, so it takes 3 or 4
        // arguments; a variadic command has no upper limit.
        const std::size_t maximum = syntax.variadic ? SIZE_MAX : minimum + syntax.optional.size();
        if (n < minimum || n > maximum)
            throw ScriptError(lineNumber, fmt::format("wrong number of arguments; usage: {}", syntax.usage));
        for (std::size_t i = 0; i < n; ++i) {
            // Required forms come first, then optional ones; further words of a variadic command
            // may be anything.
            const Form form = i < minimum ? syntax.required[i]
                              : i - minimum < syntax.optional.size() ? syntax.optional[i - minimum]
                                                                     : Form::Any;
            if (!fitsForm(command.args[i], form))
                throw ScriptError(lineNumber, fmt::format("argument {} (\"{}\") must be {}; usage: {}", i + 1,
                                                          command.args[i], formName(form), syntax.usage));
        }
        script.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return script;
}

}  // namespace app
