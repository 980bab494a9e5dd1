#include "platform/device/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <string>

extern char** environ;

namespace platform {

bool Device::isWebAddress(std::string_view address) {
    auto startsWith = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // No control characters or spaces: what goes out is one plain address.
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

void Device::openUrl(std::string_view address) {
    engine_.console().emit("url", address);
    if (!opensOnDesktop_ || address.empty()) return;
    if (!isWebAddress(address)) {
        engine_.console().error("url not opened: only http and https addresses go to the desktop");
        return;
    }
    std::string target(address);
    char program[] = "xdg-open";
    char* argv[] = {program, target.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        engine_.console().error("url not opened: xdg-open could not be started");
        return;
    }
    // xdg-open hands the address over and exits; reap it so no zombie is left.
    int status = 0;
    ::waitpid(pid, &status, 0);
}

}  // namespace platform
