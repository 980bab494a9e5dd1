/*
 * Finds the default paths from environment variables, read again on each call, and switches an
 * engine's host backend. A variable set to an empty string counts as unset.
 */
#include "app/options.h"

#include <cstdlib>

#include "platform/host/host.h"

namespace app {

std::filesystem::path defaultAssets() {
    if (const char* env = std::getenv("TRUCKGAME_ASSETS"); env && *env) return env;
    return TRUCK_DEFAULT_ASSETS;
}

void useHost(eng::Engine& engine, HostMode mode) {
    platform::Host& host = platform::Host::of(engine);
    if (mode == HostMode::Sim) host.useSimulator();
    else host.useNone();
}

std::filesystem::path defaultStorePath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "truckgame" / "progress.db";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "truckgame" / "progress.db";
    // With neither variable set, the relative path puts the file in the current working directory.
    return "truckgame-progress.db";
}

}  // namespace app
