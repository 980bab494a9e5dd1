/*
 * Turns JSON text into staged game objects and live game objects back into JSON. Reading goes from
 * text through the parser to stageObjects, which works in passes because parents and field values
 * may name objects listed later in the document. The id map filled by the first pass serves the
 * parent pass and the field reader. Writing flattens live trees, settles an id for each object
 * first, and then compares each component with a freshly made one to decide which fields to write.
 * Reading stops at the first fault with an AssetError, while linting collects its faults.
 */
#include "engine/scene/scene_file.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/registry/type_registry.h"

namespace eng {

using nlohmann::json;

// Gives null only for an empty list when the objects come from stageObjects: parent loops are
// refused there, so some object has no parent. The pointer is borrowed; the list keeps ownership.
GameObject* StagedObjects::root() const {
    for (const auto& o : objects)
        if (!o->transform().parent()) return o.get();
    return nullptr;
}

json parseJsonFile(const std::string& text, const std::string& file) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        // The parser's message carries the line and column; drop its "[json.exception...]" prefix.
        std::string what = e.what();
        if (const auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
        throw AssetError(file + ": bad JSON: " + what);
    }
}

json readJsonFile(const std::string& path) {
    // Binary mode hands the parser the bytes as stored, with no line-ending translation. An empty
    // file yields empty text, which the parser then refuses as bad JSON.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseJsonFile(text.str(), path);
}

namespace {

// The node must already be known to be an object, since items() would give the indices of an array
// as keys. Refusing unknown keys means a misspelt "postion" stops the load instead of quietly
// leaving the default in place.
void checkKeys(const json& node, std::initializer_list<std::string_view> allowed, const std::string& where) {
    for (const auto& [key, value] : node.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || key == a;
        if (!known) {
            std::string list;
            for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            throw AssetError(fmt::format("{}: unknown key \"{}\" (expected one of: {})", where, key, list));
        }
    }
}

// Only a missing key gives the fallback; a key that is present with null fails the kind check and
// throws. T has to be bool or std::string, because every type other than bool is checked as a
// string.
template <class T>
T optional(const json& node, const char* key, T fallback, std::string_view kind, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw AssetError(fmt::format("{}: \"{}\": expected {}, found {}", where, key, kind, describeJson(*it)));
    } else {
        if (!it->is_string()) throw AssetError(fmt::format("{}: \"{}\": expected {}, found {}", where, key, kind, describeJson(*it)));
    }
    return it->get<T>();
}

// Resolves the object ids met in field values. It keeps a reference and a pointer to the maps, not
// copies, so both must outlive it, and the id map must be complete before the first field is read.
class StagingReader final : public FieldReader {
public:
    StagingReader(const std::unordered_map<std::string, GameObject*>& ids,
                  const std::unordered_map<std::string, GameObject*>* outside)
        : ids_(ids), outside_(outside) {}
    GameObject& object(std::string_view id) override {
        const std::string key(id);
        if (auto it = ids_.find(key); it != ids_.end()) return *it->second;
        // Reached only for ids the document does not define, so a document's own object hides an
        // outside one with the same id. An entry whose Ref tests false ends in the same error as
        // an unknown id.
        if (outside_)
            if (auto it = outside_->find(key); it != outside_->end() && Ref<GameObject>(it->second)) return *it->second;
        throw FieldError(fmt::format("no object with id \"{}\" in this file", id));
    }

private:
    const std::unordered_map<std::string, GameObject*>& ids_;
    const std::unordered_map<std::string, GameObject*>* outside_;
};

glm::vec3 readVec3(const json& node, const char* key, glm::vec3 fallback, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    glm::vec3 v;
    // A vector names no objects, so reading it needs no id lookup and a NullReader is enough.
    NullReader reader;
    try {
        FieldTraits<glm::vec3>::read(*it, v, reader);
    } catch (const FieldError& e) {
        throw AssetError(fmt::format("{}: transform \"{}\": {}", where, key, e.what()));
    }
    return v;
}

}  // namespace

StagedObjects stageObjects(World& world, const json& document, const std::string& file,
                           const std::unordered_map<std::string, GameObject*>* outside) {
    if (!document.is_object()) throw AssetError(fmt::format("{}: expected a JSON object, found {}", file, describeJson(document)));
    checkKeys(document, {"objects"}, file);
    auto list = document.find("objects");
    if (list == document.end() || !list->is_array()) throw AssetError(file + ": \"objects\" must be a list of objects");

    // Owns every object until the return, so an exception in a later pass destroys what was built
    // so far. The ids map holds plain pointers to the objects themselves, which stay valid when
    // the owning pointers move.
    StagedObjects staged;
    std::vector<std::string> labels;
    std::unordered_map<std::string, GameObject*> ids;
    staged.objects.reserve(list->size());
    labels.reserve(list->size());
    ids.reserve(list->size());

    // Pass 1: the objects themselves.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& node = (*list)[i];
        // The position, counted from 0, names the object until its id is known: the third entry is
        // "object #2" in messages, then object "truck" once that id has been read.
        std::string where = fmt::format("{}: object #{}", file, i);
        if (!node.is_object()) throw AssetError(fmt::format("{}: expected an object, found {}", where, describeJson(node)));
        const std::string id = optional<std::string>(node, "id", "", "a text", where);
        if (!id.empty()) where = fmt::format("{}: object \"{}\"", file, id);
        checkKeys(node, {"id", "name", "tag", "active", "parent", "transform", "components"}, where);
        auto object = world.stageObject(optional<std::string>(node, "name", "GameObject", "a text", where));
        object->setTag(optional<std::string>(node, "tag", "Untagged", "a text", where));
        world.setActive(*object, optional<bool>(node, "active", true, "true or false", where));
        object->setFileId(id);
        // Objects without an id stay out of the map, so several may omit it, but nothing in the
        // document can then refer to them. A repeated id makes emplace fail, which is reported
        // here.
        if (!id.empty() && !ids.emplace(id, object.get()).second)
            throw AssetError(fmt::format("{}: the id is used by an earlier object too", where));
        // Labels and objects grow together, so index i means the same entry in labels,
        // staged.objects and the JSON list. The later passes depend on that.
        labels.push_back(std::move(where));
        staged.objects.push_back(std::move(object));
    }

    // Pass 2: parents, in file order so that children keep the file's order.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& node = (*list)[i];
        auto it = node.find("parent");
        if (it == node.end() || it->is_null()) continue;
        if (!it->is_string()) throw AssetError(fmt::format("{}: \"parent\": expected an object id, found {}", labels[i], describeJson(*it)));
        // Pass 1 has registered every id, so a parent may be listed after its child. Parents are
        // sought only in this document, never in the outside map.
        auto parent = ids.find(it->get<std::string>());
        if (parent == ids.end()) throw AssetError(fmt::format("{}: \"parent\": no object with id \"{}\" in this file", labels[i], it->get<std::string>()));
        GameObject& child = *staged.objects[i];
        // Walks up from the wanted parent looking for the child. If a names b and b names a, the
        // first link is made, and the second is refused because the walk from a reaches b. An
        // object naming itself is caught at the first step. The walk ends because the links made
        // so far contain no loop.
        for (Transform* t = &parent->second->transform(); t; t = t->parent())
            if (t == &child.transform()) throw AssetError(fmt::format("{}: \"parent\": the parent chain loops back to this object", labels[i]));
        world.reparent(child.transform(), &parent->second->transform(), false);
    }

    // Pass 3: transforms, components, then fields (which may refer to any component).
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& node = (*list)[i];
        GameObject& object = *staged.objects[i];
        if (auto t = node.find("transform"); t != node.end()) {
            if (!t->is_object()) throw AssetError(fmt::format("{}: \"transform\": expected an object, found {}", labels[i], describeJson(*t)));
            checkKeys(*t, {"position", "rotation", "scale"}, labels[i] + ": transform");
            // When "transform" is present all three values are set, each from its key or its
            // default: {"position": [0, 0, 5]} also sets rotation 0 and scale 1.
            object.transform().setLocalPosition(readVec3(*t, "position", glm::vec3(0.0f), labels[i]));
            object.transform().setLocalEulerAngles(readVec3(*t, "rotation", glm::vec3(0.0f), labels[i]));
            object.transform().setLocalScale(readVec3(*t, "scale", glm::vec3(1.0f), labels[i]));
        }
        auto comps = node.find("components");
        if (comps == node.end()) continue;
        if (!comps->is_array()) throw AssetError(fmt::format("{}: \"components\": expected a list, found {}", labels[i], describeJson(*comps)));
        for (std::size_t k = 0; k < comps->size(); ++k) {
            const json& c = (*comps)[k];
            const std::string where = fmt::format("{}: component #{}", labels[i], k);
            if (!c.is_object()) throw AssetError(fmt::format("{}: expected an object, found {}", where, describeJson(c)));
            checkKeys(c, {"type", "enabled", "fields"}, where);
            auto type = c.find("type");
            if (type == c.end() || !type->is_string()) throw AssetError(where + ": \"type\" must name a component type");
            const TypeInfo* info = TypeRegistry::instance().find(type->get<std::string>());
            if (!info || info->kind != TypeInfo::Kind::Component)
                throw AssetError(fmt::format("{}: unknown component type \"{}\"", labels[i], type->get<std::string>()));
            // The factory is called once as a probe and its result dropped, so a type that yields
            // no instance is refused with the object's label before anything is staged for it. The
            // constructor therefore runs an extra time for each entry.
            if (!info->make || !info->make())
                throw AssetError(fmt::format("{}: component type \"{}\" cannot be created", labels[i], info->name));
            Component& component = world.stageComponent(object, *info);
            component.setEnabled(optional<bool>(c, "enabled", true, "true or false", where));
        }
    }
    StagingReader reader(ids, outside);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& node = (*list)[i];
        // The loop above has checked the shape of the list and its entries, so this one reads them
        // without checking again.
        auto comps = node.find("components");
        if (comps == node.end()) continue;
        GameObject& object = *staged.objects[i];
        for (std::size_t k = 0; k < comps->size(); ++k) {
            auto fields = (*comps)[k].find("fields");
            if (fields == (*comps)[k].end()) continue;
            // Pairs entry k with component k. This holds only while each entry stages exactly one
            // component and components() returns them in file order.
            Component& component = *object.components()[k];
            const TypeInfo& type = component.type();
            if (!fields->is_object()) throw AssetError(fmt::format("{}: {}: \"fields\" must be an object", labels[i], type.name));
            for (const auto& [name, value] : fields->items()) {
                const Field* field = type.findField(name);
                if (!field) throw AssetError(fmt::format("{}: {}: unknown field \"{}\"", labels[i], type.name, name));
                try {
                    // A FieldError knows only what is wrong with the value. The place is added
                    // below, giving a message such as: object "truck": Mover.speed: followed by
                    // the reason.
                    field->read(component, value, reader);
                } catch (const FieldError& e) {
                    throw AssetError(fmt::format("{}: {}.{}: {}", labels[i], type.name, name, e.what()));
                }
            }
        }
    }
    return staged;
}

std::vector<std::string> lintObjects(const StagedObjects& staged, const std::string& file) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < staged.objects.size(); ++i) {
        const GameObject& object = *staged.objects[i];
        // Follows the same naming as the staging messages, so a lint fault and a load error point
        // to an object in the same way.
        const std::string where = object.fileId().empty() ? fmt::format("{}: object #{}", file, i)
                                                          : fmt::format("{}: object \"{}\"", file, object.fileId());
        for (const auto& c : object.components()) {
            std::vector<std::string> found;
            for (const auto& lint : c->type().lints) lint(*c, found);
            for (const std::string& fault : found) faults.push_back(fmt::format("{}: {}: {}", where, c->type().name, fault));
        }
    }
    return faults;
}

// ---- writing -----------------------------------------------------------------------------

namespace {

class IdWriter final : public FieldWriter {
public:
    IdWriter(std::unordered_map<const GameObject*, std::string> ids, ExternalIds* outside)
        : ids_(std::move(ids)), outside_(outside) {}
    // An object in the written set gives its own id. Any other gives null without an outside map,
    // or else an "@N" id that stays the same for each further reference to it.
    json idOf(const GameObject& object) override {
        if (auto it = ids_.find(&object); it != ids_.end()) return it->second;
        if (!outside_) return nullptr;
        auto [it, added] = outside_->emplace(&object, "");
        // The size is taken after the insertion, so an empty map gives "@1" first and "@2" for the
        // next new object. A map that arrives with three entries continues at "@4".
        if (added) it->second = "@" + std::to_string(outside_->size());
        return it->second;
    }

private:
    std::unordered_map<const GameObject*, std::string> ids_;
    ExternalIds* outside_;
};

// The margin applies to each axis separately and keeps rounding noise out of the document:
// 0.0000005 counts as equal to 0, while 0.00001 is written.
bool nearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-6f)));
}

json vec(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

}  // namespace

json writeObjects(const std::vector<GameObject*>& roots, ExternalIds* outside) {
    std::vector<const GameObject*> all;
    // Lists each parent before its children and children in their current order, which is the
    // order stageObjects attaches them in again. The lambda receives itself as an argument in
    // order to recurse.
    auto collect = [&](auto& self, const GameObject& o) -> void {
        // Leaves out the whole subtree. References to these objects are then treated as references
        // to the outside.
        if (o.isDestroying()) return;
        all.push_back(&o);
        for (const Transform* child : o.transform().children()) self(self, child->gameObject());
    };
    // No root may lie below another, or the shared objects would be collected twice under one id.
    for (const GameObject* root : roots) collect(collect, *root);

    // Keep the ids objects were loaded with; name the rest o1, o2, ... avoiding clashes.
    std::set<std::string> taken;
    // When two objects carry the same file id, as copies may, the first in the list keeps it and
    // the other falls through to a generated one.
    std::unordered_map<const GameObject*, std::string> ids;
    for (const GameObject* o : all)
        if (!o->fileId().empty() && taken.insert(o->fileId()).second) ids[o] = o->fileId();
    std::size_t next = 1;
    for (const GameObject* o : all) {
        if (ids.count(o)) continue;
        std::string id;
        // The kept ids are all in taken by now, so a generated id cannot clash with one further
        // down the list. If "o1" is kept by some object, the first unnamed one becomes "o2".
        do id = "o" + std::to_string(next++);
        while (taken.count(id));
        taken.insert(id);
        ids[o] = id;
    }
    // Takes a copy of the map, so every id must be settled before this point.
    IdWriter writer(ids, outside);

    // Field values of a freshly made component, per type, to leave defaults out.
    std::unordered_map<const TypeInfo*, json> defaults;
    // Makes one sample component per type and reuses its values. The returned reference survives
    // later insertions, because an unordered_map does not move its elements when it grows.
    auto defaultsOf = [&](const TypeInfo& type) -> const json& {
        auto it = defaults.find(&type);
        if (it != defaults.end()) return it->second;
        json values = json::object();
        // A type that yields no instance gets an empty set of defaults, so every one of its fields
        // is written.
        std::unique_ptr<Object> fresh = type.make ? type.make() : nullptr;
        IdWriter none({}, nullptr);
        if (fresh)
            for (const Field& f : type.fields) values[f.name] = f.write(*fresh, none);
        return defaults.emplace(&type, std::move(values)).first->second;
    };

    json objects = json::array();
    for (const GameObject* o : all) {
        json node = json::object();
        node["id"] = ids[o];
        node["name"] = o->name();
        if (o->tag() != "Untagged") node["tag"] = o->tag();
        if (!o->activeSelf()) node["active"] = false;
        // A parent outside the written set is left out, so the top of a copied subtree becomes a
        // root in the document.
        if (const Transform* parent = o->transform().parent(); parent && ids.count(&parent->gameObject()))
            node["parent"] = ids[&parent->gameObject()];
        json transform = json::object();
        const Transform& t = o->transform();
        if (!nearlyEqual(t.localPosition(), glm::vec3(0.0f))) transform["position"] = vec(t.localPosition());
        const glm::vec3 euler = t.localEulerAngles();
        if (!nearlyEqual(euler, glm::vec3(0.0f))) transform["rotation"] = vec(euler);
        if (!nearlyEqual(t.localScale(), glm::vec3(1.0f))) transform["scale"] = vec(t.localScale());
        if (!transform.empty()) node["transform"] = std::move(transform);
        json components = json::array();
        for (const auto& c : o->components()) {
            if (c->isDestroying()) continue;
            const TypeInfo& type = c->type();
            // The reader finds component types through the registry, so such an entry could not be
            // loaded again; failing here reports it while the object is still at hand.
            if (!type.registered)
                throw AssetError(fmt::format("object \"{}\": component type {} is not registered and cannot be written",
                                             o->name(), type.name));
            json entry = json::object();
            entry["type"] = type.name;
            if (!c->enabled()) entry["enabled"] = false;
            const json& base = defaultsOf(type);
            json fields = json::object();
            for (const Field& f : type.fields) {
                json value = f.write(*c, writer);
                auto d = base.find(f.name);
                // Compares the JSON forms: with a default speed of 2, a speed of 2 is dropped and
                // 3 is written. A dropped field takes whatever default the type has at load time,
                // so changing a default in code also changes objects already saved.
                if (d == base.end() || *d != value) fields[f.name] = std::move(value);
            }
            if (!fields.empty()) entry["fields"] = std::move(fields);
            components.push_back(std::move(entry));
        }
        node["components"] = std::move(components);
        objects.push_back(std::move(node));
    }
    // The inner braces form a pair that starts with a string, which the library takes as an object
    // with one key, not as an array.
    return json{{"objects", std::move(objects)}};
}

}  // namespace eng
