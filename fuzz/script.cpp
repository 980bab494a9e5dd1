// Scenario scripts, parsed only: the parser checks every line (command, number and form of
// arguments) before anything runs, and a bad script must be a ScriptError naming its line.
// Running scripts is left out on purpose: the runner's commands drive the whole game.
#include <cstddef>
#include <cstdint>

#include "app/scenario/command_set.h"
#include "app/scenario/script.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    try {
        int last = 0;
        for (const app::Command& command : app::parseScript(text)) {
            // Commands come in line order, each a known one.
            if (command.line <= last || !app::findCommand(command.name)) __builtin_trap();
            last = command.line;
        }
    } catch (const app::ScriptError& e) {
        if (e.line() < 1) __builtin_trap();
    }
    return 0;
}
