// Runs the truckgame binary and captures its output and exit status.
#pragma once

#include <initializer_list>
#include <string>

namespace app_test {

struct CommandResult {
    int status = -1;
    std::string output;  // standard output and standard error together
};

CommandResult runShell(const std::string& command);
// s quoted for the shell.
std::string quote(const std::string& s);
// truckgame with these arguments, each quoted for the shell.
CommandResult runTruckgame(std::initializer_list<std::string> args);

}  // namespace app_test
