/*
 * Finds font files by testing a fixed order of places. A file the user named, by setting or
 * environment variable, must exist or the search ends in a WindowError, while the built-in
 * candidates are passed over quietly when absent. An empty path tells the caller that nothing was
 * found.
 */
#include "app/window/font_path.h"

#include <cstdlib>
#include <string>

#include "app/window/window_error.h"

namespace app {

namespace {

std::filesystem::path checked(const std::filesystem::path& file, const char* from) {
    std::error_code ec;
    // The error_code form makes a failed file query return false, so the caller gets a WindowError
    // and not a filesystem_error.
    if (!std::filesystem::is_regular_file(file, ec))
        throw WindowError(std::string("the font file ") + file.string() + " (" + from + ") does not exist");
    return file;
}

}  // namespace

std::filesystem::path findDefaultFont(const std::filesystem::path& setting) {
    return findDefaultFont(setting, {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                     "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
                                     "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"});
}

std::filesystem::path findDefaultFont(const std::filesystem::path& setting,
                                      std::initializer_list<std::filesystem::path> candidates) {
    if (!setting.empty()) return checked(setting, "--font");
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("TRUCKGAME_FONT"); env && *env) return checked(env, "TRUCKGAME_FONT");
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::filesystem::path findNamedFont(const std::filesystem::path& assets, const std::string& name) {
    // A slash could lead out of assets/fonts, and a leading one would replace that folder
    // altogether when the paths are joined.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    for (const char* ext : {".ttf", ".ttc", ".otf"}) {
        const std::filesystem::path file = assets / "fonts" / (name + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

}  // namespace app
