/*
 * Hands out the files of one folder by name as text, plain JSON, typed data assets or live object
 * trees. The JSON kinds all start from one cached document, and its top-level keys decide which
 * kind it is. The caches are maps whose entries do not move, so a returned pointer survives later
 * loads. Failed loads are not cached; an AssetError becomes a console line and a null result,
 * while validate collects such messages without touching the caches. The two free functions stage
 * a whole tree first and commit it to the world last, so a refused tree leaves nothing behind in
 * it.
 */
#include "engine/scene/resources.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_needs.h"

namespace eng {

using nlohmann::json;

namespace {

// Both separators are refused whatever the platform, so "ui/title" finds nothing even if such a
// subfolder exists.
bool plainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

// The "objects" key decides first: a document with both "objects" and "type" counts as an object
// tree. One with neither, or one that is no object at all such as [1, 2], is plain data.
bool isObjectTree(const json& doc) { return doc.is_object() && doc.contains("objects"); }
bool isTypedAsset(const json& doc) { return doc.is_object() && doc.contains("type") && !doc.contains("objects"); }

}  // namespace

Resources::Resources(Engine& engine, std::filesystem::path folder) : engine_(engine), folder_(std::move(folder)) {}

std::optional<std::filesystem::path> Resources::pathOf(std::string_view name, std::string_view extension) const {
    // Names come from code and data; keep them inside the resource folder.
    if (!plainName(name) || folder_.empty()) return std::nullopt;
    // The extension is appended, not swapped in, so dots in the name stay: "level.1" becomes
    // "level.1.json".
    std::filesystem::path path = folder_ / (std::string(name) + std::string(extension));
    // With an error code the check does not throw; a path that cannot be examined counts as not
    // there.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

const std::string* Resources::text(std::string_view name) {
    if (auto it = texts_.find(name); it != texts_.end()) return &it->second;
    auto path = pathOf(name, ".txt");
    if (!path) return nullptr;
    // Binary mode keeps the bytes as they are in the file, line ends included.
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        engine_.console().error(path->string() + ": cannot be read");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return &texts_.emplace(std::string(name), text.str()).first->second;
}

// Returns a document of whichever kind, so each caller checks the kind itself. The file is parsed
// before anything enters the map: a malformed one leaves no entry, and asking again reads it and
// writes the error line again.
const json* Resources::document(std::string_view name) {
    if (auto it = documents_.find(name); it != documents_.end()) return &it->second;
    auto path = pathOf(name, ".json");
    if (!path) return nullptr;
    try {
        return &documents_.emplace(std::string(name), readJsonFile(path->string())).first->second;
    } catch (const AssetError& e) {
        engine_.console().error(e.what());
        return nullptr;
    }
}

const json* Resources::data(std::string_view name) {
    const json* doc = document(name);
    return doc && !isObjectTree(*doc) && !isTypedAsset(*doc) ? doc : nullptr;
}

// The caller must have checked isTypedAsset, because doc["type"] on a const document requires the
// key to exist. A null `expected` accepts every data asset type, which is how validate calls it.
std::unique_ptr<DataAsset> Resources::makeAsset(const json& doc, const TypeInfo* expected, const std::string& file,
                                                std::string_view name) {
    for (const auto& [key, value] : doc.items())
        if (key != "type" && key != "fields")
            throw AssetError(fmt::format("{}: unknown key \"{}\" (expected one of: type, fields)", file, key));
    if (!doc["type"].is_string()) throw AssetError(file + ": \"type\" must name a data asset type");
    const std::string typeName = doc["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type || type->kind != TypeInfo::Kind::Asset) throw AssetError(fmt::format("{}: unknown data asset type \"{}\"", file, typeName));
    // Types match by the address of their TypeInfo, so a type derived from the expected one is
    // refused too.
    if (expected && type != expected)
        throw AssetError(fmt::format("{}: is a {}, not a {}", file, typeName, expected->name));
    std::unique_ptr<Object> made = type->make ? type->make() : nullptr;
    // A type without a factory ends here as well, since the cast of a null pointer is null. Until
    // the cast has succeeded `made` keeps ownership, so the throw frees the object.
    if (!dynamic_cast<DataAsset*>(made.get())) throw AssetError(fmt::format("{}: type \"{}\" cannot be created as a data asset", file, typeName));
    std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(made.release()));
    asset->name_ = std::string(name);
    asset->type_ = type;
    // Fields the file leaves out keep the values the factory gave them.
    if (auto fields = doc.find("fields"); fields != doc.end()) {
        if (!fields->is_object()) throw AssetError(file + ": \"fields\" must be an object");
        NullReader reader;
        for (const auto& [key, value] : fields->items()) {
            const Field* field = type->findField(key);
            if (!field) throw AssetError(fmt::format("{}: {}: unknown field \"{}\"", file, typeName, key));
            try {
                field->read(*asset, value, reader);
            } catch (const FieldError& e) {
                throw AssetError(fmt::format("{}: {}.{}: {}", file, typeName, key, e.what()));
            } catch (const json::exception& e) {
                throw AssetError(fmt::format("{}: {}.{}: {}", file, typeName, key, e.what()));
            }
        }
    }
    return asset;
}

// The cache is keyed by name alone. Once a name is loaded as one type, asking for it as another
// returns null quietly, while a first load with the wrong type goes through makeAsset and writes
// an error line.
DataAsset* Resources::asset(std::string_view name, const TypeInfo& type) {
    if (auto it = assets_.find(name); it != assets_.end())
        return it->second && &it->second->type() == &type ? it->second.get() : nullptr;
    const json* doc = document(name);
    if (!doc || !isTypedAsset(*doc)) return nullptr;
    try {
        auto made = makeAsset(*doc, &type, pathOf(name, ".json")->string(), name);
        return assets_.emplace(std::string(name), std::move(made)).first->second.get();
    } catch (const AssetError& e) {
        engine_.console().error(e.what());
        return nullptr;
    }
}

// Only the document is cached; two calls with one name build two separate trees from it.
GameObject* Resources::instantiate(std::string_view name, Transform* parent) {
    const json* doc = document(name);
    if (!doc || !isObjectTree(*doc)) return nullptr;
    try {
        return &instantiateTree(*doc, pathOf(name, ".json")->string(), parent);
    } catch (const AssetError& e) {
        engine_.console().error(e.what());
        return nullptr;
    }
}

std::vector<std::string> Resources::validate() {
    std::vector<std::string> faults;
    std::error_code ec;
    if (folder_.empty() || !std::filesystem::is_directory(folder_, ec)) return faults;
    std::vector<std::filesystem::path> files;
    // Names beginning with a dot are passed over. A subfolder is an entry like the rest, so one
    // called "ui" is reported as not a resource.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.path().filename().string()[0] != '.') files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the messages the same order on each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string file = path.string();
        const std::string ext = path.extension().string();
        if (ext == ".txt") continue;
        if (ext != ".json") {
            faults.push_back(file + ": not a resource (resources are .txt or .json files)");
            continue;
        }
        try {
            const json doc = readJsonFile(file);
            if (isObjectTree(doc)) {
                // The tree is staged but not committed, and is dropped at the end of this block.
                StagedObjects staged = stageObjects(engine_.world(), doc, file);
                std::size_t roots = 0;
                for (const auto& o : staged.objects) roots += o->transform().parent() ? 0 : 1;
                // An empty list fails too, with "found 0"; three objects of which one has a parent
                // give "found 2".
                if (roots != 1) throw AssetError(fmt::format("{}: an object tree needs exactly one root object, found {}", file, roots));
                for (std::string& fault : unmetNeeds(staged, file)) faults.push_back(std::move(fault));
            } else if (isTypedAsset(doc)) {
                makeAsset(doc, nullptr, file, path.stem().string());
            }
        } catch (const AssetError& e) {
            faults.push_back(e.what());
        }
    }
    return faults;
}

GameObject& instantiateTree(const json& document, const std::string& label, Transform* parent) {
    World& world = World::current();
    StagedObjects staged = stageObjects(world, document, label);
    GameObject* root = staged.root();
    if (!root) throw AssetError(label + ": the object tree is empty");
    for (const auto& o : staged.objects)
        if (o.get() != root && !o->transform().parent())
            throw AssetError(label + ": an object tree needs exactly one root object");
    // This has to come before the commit: it is the last check that can still refuse the tree
    // while it is outside the world.
    refuseUnmetNeeds(staged, label);
    if (parent) world.reparent(root->transform(), parent, false);
    world.commit(std::move(staged.objects), world.defaultScene());
    // The move above handed over the owning pointers, not the objects, so `root` still points at
    // the same object.
    return *root;
}

// Copies by writing the original to a document and staging that document, so what a copy takes
// over is what writeObjects writes.
GameObject& instantiateCopy(GameObject& original, Transform* parent) {
    // References to objects outside the copied tree keep pointing at those objects.
    ExternalIds outside;
    const json document = writeObjects({&original}, &outside);
    std::unordered_map<std::string, GameObject*> resolve;
    // Turns the writer's table round, from object-to-id into id-to-object, so that an id such as
    // "@1" in the document leads the reader back to the live outside object.
    for (const auto& [object, id] : outside) resolve.emplace(id, const_cast<GameObject*>(object));
    World& world = World::current();
    StagedObjects staged = stageObjects(world, document, "copy of \"" + original.name() + "\"", &resolve);
    GameObject& root = *staged.root();
    // The copy starts where the original is, in world space.
    root.transform().setLocalPosition(original.transform().position());
    // World values can go into the local setters only while the root has no parent, so the
    // reparenting below must come after all three.
    root.transform().setLocalRotation(original.transform().rotation());
    root.transform().setLocalScale(original.transform().lossyScale());
    // The ids were needed to link the staged objects to each other. Cleared, the copies do not
    // share ids with their originals, and writeObjects names them afresh.
    for (const auto& o : staged.objects) o->setFileId("");
    if (parent) world.reparent(root.transform(), parent, true);
    world.commit(std::move(staged.objects), world.defaultScene());
    return root;
}

}  // namespace eng
