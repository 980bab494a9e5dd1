/*
 * Runs a command line through the shell, gathering everything it prints before closing the pipe
 * for the exit code; truckgame runs take the same path once binary and arguments are quoted.
 */
#include "app/run_truckgame.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace app_test {

CommandResult runShell(const std::string& command) {
    CommandResult result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // A shell ended by a signal has no exit code and reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string quote(const std::string& s) {
    std::string out = "'";
    // A quote closes, escapes and reopens the string: a'b becomes 'a'\''b'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

CommandResult runTruckgame(std::initializer_list<std::string> args) {
    std::string command = quote(TRUCK_BINARY);
    for (const std::string& a : args) command += " " + quote(a);
    return runShell(command);
}

}  // namespace app_test
