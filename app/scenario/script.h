// Scenario scripts: one command a line, arguments separated by spaces, a double-quoted argument
// may hold spaces (and the escapes \" \\ \n). A comment starts a line with '#', or follows a
// command as a word "#" of its own ("frames 3  # settle"); "#0" and "#Tag" are arguments. The whole script is
// checked before it runs: an unknown command or a wrong number or form of arguments is a
// ScriptError with its line number.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Command {
    int line = 0;
    std::string name;               // "load", "frames", "expect log", "store set", ...
    std::vector<std::string> args;  // after the command words
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Splits one line into words; throws ScriptError for an unterminated quote.
std::vector<std::string> splitWords(std::string_view line, int lineNumber);
std::vector<Command> parseScript(std::string_view text);

}  // namespace app
