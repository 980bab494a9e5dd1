// Command-line settings shared by the front ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class Engine;
}
namespace app::replay {
class Sessions;
}

namespace app {

// What stands behind the host activity: nothing (every call fails, as on a desktop), the
// simulator (every method implemented, answers after 1 s), or the Java host on a Java VM.
enum class HostMode { None, Sim, Jni };

struct Options {
    std::filesystem::path assets;                // folder with build.json, scenes/, resources/
    std::optional<std::filesystem::path> store;  // progress database; unset: the default for the mode
    std::optional<std::uint64_t> seed;
    long long frames = 600;                      // headless play length in 1/60 s frames
    std::optional<HostMode> host;                // unset: the default for the mode
    std::shared_ptr<replay::Sessions> sessions;  // recording, playing back, the report; null: none
};

// The assets folder when none is given: $TRUCKGAME_ASSETS, else the project's own assets/.
std::filesystem::path defaultAssets();
// "none", "sim" or "jni".
HostMode hostModeNamed(const std::string& name);
// Brings up what the mode needs once per process (the Java VM for jni): empty when ready, else
// one line saying why not.
std::string prepareHost(HostMode mode);
// Puts the host backend of `mode` in force on engine.
void useHost(eng::Engine& engine, HostMode mode);

// The progress database when none is given: $XDG_DATA_HOME/truckgame/progress.db, else
// ~/.local/share/truckgame/progress.db.
std::filesystem::path defaultStorePath();

}  // namespace app
