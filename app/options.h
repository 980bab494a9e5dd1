// Command-line settings shared by the front ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::filesystem::path assets;                // folder with build.json, scenes/, resources/
    std::optional<std::filesystem::path> store;  // progress database; unset: the default for the mode
    std::optional<std::uint64_t> seed;
    long long frames = 600;                      // headless play length in 1/60 s frames
};

// The assets folder when none is given: $TRUCKGAME_ASSETS, else the project's own assets/.
std::filesystem::path defaultAssets();
// The progress database when none is given: $XDG_DATA_HOME/truckgame/progress.db, else
// ~/.local/share/truckgame/progress.db.
std::filesystem::path defaultStorePath();

}  // namespace app
