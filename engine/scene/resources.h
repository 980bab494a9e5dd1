// Assets loaded by name from assets/resources/:
//   NAME.txt   a text asset;
//   NAME.json  an object tree (a document with "objects", instantiated on request), a data
//              asset of a registered type ({"type": "ADList", "fields": {...}}), or plain JSON.
// Loaded assets are cached for the life of the engine: every load by a name returns the same
// text, data or asset object.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/registry/type_registry.h"

namespace eng {

class Engine;
class GameObject;
class Transform;

// Base of data assets: plain data with registered fields, loaded from a resource file.
class DataAsset : public Object {
public:
    const std::string& name() const { return name_; }
    const TypeInfo& type() const { return *type_; }

private:
    friend class Resources;
    std::string name_;
    const TypeInfo* type_ = nullptr;
};

class Resources {
public:
    Resources(Engine& engine, std::filesystem::path folder);

    // Null when there is no such resource (or it is of another kind); a resource that exists but
    // is malformed also writes an error line.
    const std::string* text(std::string_view name);
    const nlohmann::json* data(std::string_view name);
    DataAsset* asset(std::string_view name, const TypeInfo& type);
    template <class T>
    T* asset(std::string_view name) {
        return static_cast<T*>(asset(name, typeInfoOf<T>()));
    }
    // Instantiates the object tree NAME into the active scene (under parent when given) and
    // returns its root, with creation hooks run.
    GameObject* instantiate(std::string_view name, Transform* parent = nullptr);

    // Checks every resource file; returns one message per faulty file.
    std::vector<std::string> validate();
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::optional<std::filesystem::path> pathOf(std::string_view name, std::string_view extension) const;
    const nlohmann::json* document(std::string_view name);
    std::unique_ptr<DataAsset> makeAsset(const nlohmann::json& doc, const TypeInfo* expected, const std::string& file,
                                         std::string_view name);

    Engine& engine_;
    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, nlohmann::json, std::less<>> documents_;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets_;
};

// Instantiates a copy of a live object and everything below it (fields that refer to objects
// inside the copied tree are redirected to the copies).
GameObject& instantiateCopy(GameObject& original, Transform* parent = nullptr);
// Instantiates the object tree a document describes; returns its root.
GameObject& instantiateTree(const nlohmann::json& document, const std::string& label, Transform* parent = nullptr);

}  // namespace eng
