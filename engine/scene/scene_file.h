// Scene files and object trees: JSON in, staged objects out; live objects back to JSON.
//
//   { "objects": [
//       { "id": "truck", "name": "Truck", "tag": "Player", "active": true, "parent": "root",
//         "transform": { "position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//         "components": [ { "type": "Mover", "enabled": true, "fields": { "speed": 2 } } ] } ] }
//
// Every key but "objects" and an object's "components" is optional; absent values take their
// defaults (name "GameObject", tag "Untagged", active, identity transform, enabled, the
// component's own field values). References name object ids of the same file. Children keep
// the order in which the file lists them. The writer writes only what differs from defaults.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/scene/asset_error.h"

namespace eng {

class World;

struct StagedObjects {
    std::vector<std::unique_ptr<GameObject>> objects;  // in file order
    GameObject* root() const;                          // the first object without a parent
};

// Builds the objects a document describes without running any hook. Throws AssetError naming
// `file` on the first fault; nothing is left behind then. Ids not defined in the document are
// looked up in `outside` when given.
StagedObjects stageObjects(World& world, const nlohmann::json& document, const std::string& file,
                           const std::unordered_map<std::string, GameObject*>* outside = nullptr);

// Reads a scene or object-tree file and stages its objects, as stageObjects does with the
// file's document, with the same faults in the same words; the file is read with a faster parser
// that builds no document.
StagedObjects stageFile(World& world, const std::string& path,
                        const std::unordered_map<std::string, GameObject*>* outside = nullptr);

// Runs the lints of every component of staged objects; one line per fault, naming the file,
// the object and the component type.
std::vector<std::string> lintObjects(const StagedObjects& staged, const std::string& file);

// How a fault names the staged object at `index` of `file`: by its id, or by its place when it has none.
std::string objectLabel(const std::string& file, std::size_t index, const GameObject& object);

// Parses file text as JSON, or throws AssetError naming the file with the line and column
// where the text stops being JSON or holds a number out of range.
nlohmann::json parseJsonFile(const std::string& text, const std::string& file);
// "line L, column C" (both from 1) of a byte offset into text.
std::string textPosition(std::string_view text, std::size_t offset);
// Reads a file and parses it; throws AssetError when it cannot be read or parsed.
nlohmann::json readJsonFile(const std::string& path);

// Objects referred to from a written tree but not part of it, with the ids used for them.
using ExternalIds = std::unordered_map<const GameObject*, std::string>;

// The objects of roots and everything below them, as a document stageObjects accepts.
// References to objects outside are written as null, or, when `outside` is given, under ids
// of the form "@N" collected there.
nlohmann::json writeObjects(const std::vector<GameObject*>& roots, ExternalIds* outside = nullptr);

}  // namespace eng
