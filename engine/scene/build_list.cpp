/*
 * Reads the ordered scene list of the build and answers lookups by name and by index. Loading
 * stops with an AssetError at the first fault, so a loaded list holds only distinct, non-empty
 * plain names. A name's place in the JSON array is its build index.
 */
#include "engine/scene/build_list.h"

#include <fmt/format.h>

#include <set>

#include "engine/registry/field_traits.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/scene_file.h"

namespace eng {

BuildList BuildList::load(const std::filesystem::path& assets) {
    const std::filesystem::path path = assets / "build.json";
    const std::string file = path.string();
    const nlohmann::json doc = readJsonFile(file);
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        throw AssetError(file + ": expected an object with a \"scenes\" list");
    for (const auto& [key, value] : doc.items())
        if (key != "scenes") throw AssetError(fmt::format("{}: unknown key \"{}\" (expected: scenes)", file, key));
    BuildList list;
    list.assets_ = assets;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < doc["scenes"].size(); ++i) {
        const auto& entry = doc["scenes"][i];
        if (!entry.is_string() || entry.get<std::string>().empty())
            throw AssetError(fmt::format("{}: scene #{}: expected a scene name, found {}", file, i, describeJson(entry)));
        const std::string name = entry.get<std::string>();
        // fileOf puts the name into a path, so separators and dot names, which could lead out of
        // the scenes folder, are refused.
        if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." || name == "..")
            throw AssetError(fmt::format("{}: scene #{}: \"{}\" is not a plain file name", file, i, name));
        // With a repeated name, indexOf could only ever find the first of the two.
        if (!seen.insert(name).second) throw AssetError(fmt::format("{}: scene \"{}\" is listed twice", file, name));
        list.scenes_.push_back(name);
    }
    return list;
}

std::optional<int> BuildList::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

// Gives null for a negative index or one past the end; otherwise the pointer refers into this list
// and must not outlive it.
const std::string* BuildList::nameAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < scenes_.size() ? &scenes_[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

// Only composes the path; neither the list nor the disk is consulted.
std::filesystem::path BuildList::fileOf(std::string_view name) const {
    return assets_ / "scenes" / (std::string(name) + ".json");
}

}  // namespace eng
