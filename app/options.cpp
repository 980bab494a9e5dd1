/*
 * Settles what the command line left open from the environment and built-in defaults, and connects
 * the chosen host. main calls prepareHost early to report a fault; makePlayEngine then calls
 * useHost on its new engine.
 */
#include "app/options.h"

#include <cstdlib>

#include "platform/host/host.h"
#include "platform/host/jni/java_host.h"

namespace app {

std::filesystem::path defaultAssets() {
    if (const char* env = std::getenv("TRUCKGAME_ASSETS"); env && *env) return env;
    return TRUCK_DEFAULT_ASSETS;
}

// Any other name gives None without complaint, so names must be checked before, as main does.
HostMode hostModeNamed(const std::string& name) {
    return name == "sim" ? HostMode::Sim : name == "jni" ? HostMode::Jni : HostMode::None;
}

std::string prepareHost(HostMode mode) { return mode == HostMode::Jni ? platform::startJavaHost() : std::string(); }

void useHost(eng::Engine& engine, HostMode mode) {
    platform::Host& host = platform::Host::of(engine);
    if (mode == HostMode::Sim) {
        host.useSimulator();
    } else if (mode == HostMode::Jni) {
        // Asked again so that a caller who skipped prepareHost gets the reason as an exception.
        if (const std::string why = prepareHost(mode); !why.empty()) throw platform::HostError(why);
        host.useBackend(platform::makeJavaHost());
    } else {
        host.useNone();
    }
}

std::filesystem::path defaultStorePath() {
    // An empty variable counts as unset. With neither set, the file lands in the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "truckgame" / "progress.db";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "truckgame" / "progress.db";
    return "truckgame-progress.db";
}

}  // namespace app
