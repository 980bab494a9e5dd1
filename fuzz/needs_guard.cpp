/*
 * Learns from the repository's own scene files which component types go together, then tells
 * whether a given scene falls short of that. objectTypes() indexes a scene's objects by id, and
 * eachField() walks its components; both the learning in needs() and the check in lacksANeed() are
 * built on these two. The table is keyed "Type.field", with "Type." standing for the object that
 * carries the component. Each further example can only narrow what a key demands. Both walks take
 * JSON of any shape once isScene() has passed it, skipping entries of the wrong type.
 */
#include "fuzz/needs_guard.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz/support.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Types = std::set<std::string>;

// Until seen is set, the empty sets mean "no example yet" and not "nothing needed".
struct Need {
    bool alwaysObject = true;  // every value seen names an object of its file
    bool seen = false;
    Types types;               // component types every referred-to object carries
    Types below;               // ... or carries in itself and the objects below it
};

struct Carried {
    Types own;
    Types below;  // own and those of every object below
};

// The objects of a scene by id, with their component types.
std::map<std::string, Carried> objectTypes(const json& doc) {
    // Precondition for this and eachField(): isScene(doc) holds, as indexing a const json by a
    // missing key is undefined.
    std::map<std::string, Carried> out;
    std::map<std::string, std::string> parents;
    for (const json& o : doc["objects"]) {
        if (!o.is_object() || !o.contains("id") || !o["id"].is_string()) continue;
        const std::string id = o["id"].get<std::string>();
        // Objects that share an id share one entry: their component types are merged, and the last
        // parent given wins.
        Carried& carried = out[id];
        if (auto c = o.find("components"); c != o.end() && c->is_array())
            for (const json& component : *c)
                if (component.is_object() && component.contains("type") && component["type"].is_string())
                    carried.own.insert(component["type"].get<std::string>());
        if (auto p = o.find("parent"); p != o.end() && p->is_string()) parents[id] = p->get<std::string>();
    }
    // Each object pushes its own types into itself and every ancestor. With C under B under A, C's
    // types land in the below sets of C, B and A, so below always includes own.
    for (const auto& [id, carried] : out) {
        // Up the parent chain, at most as many steps as there are objects (chains may loop).
        std::string at = id;
        // In a loop such as A under B under A the extra rounds insert types already there, which
        // changes nothing.
        for (std::size_t n = 0; n <= out.size(); ++n) {
            auto up = out.find(at);
            // A parent id that names no object of the scene ends the chain.
            if (up == out.end()) break;
            up->second.below.insert(carried.own.begin(), carried.own.end());
            auto parent = parents.find(at);
            if (parent == parents.end()) break;
            at = parent->second;
        }
    }
    return out;
}

Types common(const Types& a, const Types& b) {
    Types kept;
    // Needs both ranges sorted, which std::set guarantees.
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(kept, kept.end()));
    return kept;
}

// Each (component type, field) pair's values in a scene: the values as they are.
template <class Visit>
void eachField(const json& doc, Visit visit) {
    for (const json& o : doc["objects"]) {
        if (!o.is_object()) continue;
        auto c = o.find("components");
        if (c == o.end() || !c->is_array()) continue;
        for (const json& component : *c) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
            const std::string type = component["type"].get<std::string>();
            visit(type, component, o.contains("id") && o["id"].is_string() ? o["id"].get<std::string>() : std::string());
        }
    }
}

bool isScene(const json& doc) { return doc.is_object() && doc.contains("objects") && doc["objects"].is_array(); }

const std::map<std::string, Need>& needs() {
    // Built on the first call and kept, so the scene files are read once per process.
    static const std::map<std::string, Need> table = [] {
        std::map<std::string, Need> out;
        std::vector<fs::path> files;
        const fs::path root = shippedAssets().parent_path();
        // These two folders must exist, since directory_iterator throws on a missing one; the
        // subfolders of a test suite are optional and therefore tested first. Only files directly
        // inside a folder are taken.
        for (const fs::path& dir : {root / "assets" / "scenes", root / "assets" / "resources"})
            for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
        for (const auto& suite : fs::directory_iterator(root / "tests" / "assets"))
            for (const char* sub : {"scenes", "resources"})
                if (fs::is_directory(suite.path() / sub))
                    for (const auto& e : fs::directory_iterator(suite.path() / sub)) files.push_back(e.path());
        for (const fs::path& file : files) {
            if (file.extension() != ".json") continue;
            std::ifstream in(file);
            // With exceptions off, broken JSON gives a discarded value, which isScene() turns down
            // because it is not an object.
            const json doc = json::parse(in, nullptr, false);
            if (!isScene(doc)) continue;
            const auto objects = objectTypes(doc);
            eachField(doc, [&](const std::string& type, const json& component, const std::string& id) {
                // What the object carrying the component holds, under the key "Type." (no field).
                if (auto self = objects.find(id); self != objects.end()) {
                    Need& need = out[type + "."];
                    // The first example is copied and later ones intersected: {A, B, C} followed
                    // by {A, C} leaves {A, C}. Intersecting from the start would keep the set
                    // empty for good.
                    need.types = need.seen ? common(need.types, self->second.own) : self->second.own;
                    need.below = need.seen ? common(need.below, self->second.below) : self->second.below;
                    need.seen = true;
                }
                auto fields = component.find("fields");
                if (fields == component.end() || !fields->is_object()) return;
                for (const auto& [name, value] : fields->items()) {
                    Need& need = out[type + "." + name];
                    auto target = value.is_string() ? objects.find(value.get<std::string>()) : objects.end();
                    // A single value that is not the id of an object in its own file, be it null,
                    // a number or other text, rules the field out for good, whatever the other
                    // scenes hold.
                    if (target == objects.end()) {
                        need.alwaysObject = false;
                        continue;
                    }
                    need.types = need.seen ? common(need.types, target->second.own) : target->second.own;
                    need.below = need.seen ? common(need.below, target->second.below) : target->second.below;
                    need.seen = true;
                }
            });
        }
        return out;
    }();
    return table;
}

}  // namespace

bool lacksANeed(const json& doc) {
    if (!isScene(doc)) return false;
    const auto objects = objectTypes(doc);
    bool lacking = false;
    eachField(doc, [&](const std::string& type, const json& component, const std::string& id) {
        const json* fields = component.contains("fields") && component["fields"].is_object() ? &component["fields"] : nullptr;
        // A component type that no learnt scene uses has no keys here and so demands nothing.
        for (const auto& [key, need] : needs()) {
            // Once something is lacking, the remaining keys and components are passed over, so a
            // later match cannot reset the result.
            if (!need.alwaysObject || !need.seen || lacking) continue;
            // The dot is part of the comparison, so type "Button" does not pick up the keys of
            // "ButtonGroup".
            if (key.compare(0, type.size() + 1, type + ".") != 0) continue;
            const std::string field = key.substr(type.size() + 1);
            // Stays at end when the field is left out, is not a string or names no object of this
            // scene; each of these counts as lacking.
            auto target = objects.end();
            if (field.empty()) target = objects.find(id);
            else if (fields)
                if (auto value = fields->find(field); value != fields->end() && value->is_string())
                    target = objects.find(value->get<std::string>());
            if (target == objects.end()) {
                lacking = true;
                continue;
            }
            const Carried& carried = target->second;
            // Extra types do no harm: for a need of {A, C}, an object with {A, B, C} passes and
            // one with {A, B} does not. The below test accepts a type found on the object or on
            // any descendant.
            lacking = !std::includes(carried.own.begin(), carried.own.end(), need.types.begin(), need.types.end()) ||
                      !std::includes(carried.below.begin(), carried.below.end(), need.below.begin(), need.below.end());
        }
    });
    return lacking;
}

}  // namespace fuzz
