// The scenes of the build, in build order (index 0 is the start-up scene): assets/build.json,
//   { "scenes": ["Startup", "Pelorin_MainMenu", ...] }
// Scene NAME lives in assets/scenes/NAME.json.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class BuildList {
public:
    BuildList() = default;
    // Reads assets/build.json; throws AssetError when it is missing or malformed.
    static BuildList load(const std::filesystem::path& assets);

    const std::vector<std::string>& scenes() const { return scenes_; }
    std::optional<int> indexOf(std::string_view name) const;
    const std::string* nameAt(int index) const;
    std::filesystem::path fileOf(std::string_view name) const;
    const std::filesystem::path& assets() const { return assets_; }

private:
    std::filesystem::path assets_;
    std::vector<std::string> scenes_;
};

}  // namespace eng
