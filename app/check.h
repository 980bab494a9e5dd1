// `truckgame check`: validates the build list, every scene and every resource file.
#pragma once

#include <filesystem>
#include <ostream>

namespace app {

// Prints one line per fault and a summary; returns 0 when everything is valid, else 2.
int runCheck(const std::filesystem::path& assets, std::ostream& out);

}  // namespace app
