/*
 * Turns JSON scene documents into staged objects that are not yet in the world, and live objects
 * back into such documents. Files are parsed by simdjson first and by nlohmann when that fails;
 * both results pass through thin node views into one staging template, which makes the objects,
 * links parents, and then fills in transforms, components and fields. A fault leaves as an
 * AssetError naming the place, and the objects staged so far are released with their owner.
 * Writing gives each object an id and leaves out default values, relying on staging to supply them
 * again.
 */
#include "engine/scene/scene_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/registry/type_registry.h"

#include <simdjson.h>

namespace eng {

using nlohmann::json;

// Returns the first object in file order that has no parent, and null for an empty list. It does
// not look for further roots; callers that need exactly one check that themselves.
GameObject* StagedObjects::root() const {
    for (const auto& o : objects)
        if (!o->transform().parent()) return o.get();
    return nullptr;
}

namespace {

// The document builder of json::parse, keeping where the parser gave up: a number out of range
// (1e400) comes as an out_of_range error without a position of its own.
class PositionedDom : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // The false turns off the base class's own throwing, so that a fault arrives in parse_error
    // below and can be recorded.
    explicit PositionedDom(json& result) : json_sax_dom_parser(result, false) {}
    // Hides the base class's method of the same name; sax_parse is a template over the handler's
    // type and so calls this one. Returning false stops the parse.
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        failed = true;
        end = position;
        last = token;
        // Only syntax errors are of type parse_error; a number out of range comes as another
        // exception type, and parseJsonFile then has to add the position itself.
        isSyntax = dynamic_cast<const json::parse_error*>(&e) != nullptr;
        message = e.what();
        // Drop the "[json.exception...] " prefix.
        if (const auto pos = message.find("] "); pos != std::string::npos) message = message.substr(pos + 2);
        return false;
    }
    bool failed = false;
    bool isSyntax = false;
    // The offset the parser had reached, just behind the token in `last`.
    std::size_t end = 0;
    std::string last;
    std::string message;
};

}  // namespace

std::string textPosition(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return fmt::format("line {}, column {}", line, offset - lineStart + 1);
}

json parseJsonFile(const std::string& text, const std::string& file) {
    json result;
    PositionedDom dom(result);
    try {
        json::sax_parse(text, &dom);
    } catch (const json::exception& e) {
        // The builder reports its faults itself; anything else the library throws still names the file.
        throw AssetError(fmt::format("{}: bad JSON: {}", file, e.what()));
    }
    // After a fault `result` is not a usable document, so the flag has to be checked before
    // returning it.
    if (!dom.failed) return result;
    // A syntax error's message carries the parser's line and column already.
    if (dom.isSyntax) throw AssetError(file + ": bad JSON: " + dom.message);
    // Steps back from the end of the token to its start. For {"a": 1e400} the end is 11 and the
    // token has 5 characters, so the start is 6, which textPosition shows as column 7. The test
    // keeps the unsigned subtraction from wrapping.
    const std::size_t start = dom.end >= dom.last.size() ? dom.end - dom.last.size() : 0;
    throw AssetError(fmt::format("{}: bad JSON: at {}: {}", file, textPosition(text, start), dom.message));
}

json readJsonFile(const std::string& path) {
    // Read in binary, so that offsets in fault messages match the bytes of the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseJsonFile(text.str(), path);
}

namespace {

// Read-only views of a parsed document, so that one staging routine serves both readers: the
// fast one (simdjson) for files and the library's document (nlohmann) for documents built in
// memory and for files the fast reader refuses. Both show an object's members as std::map does,
// in byte order of the keys with the last of equal keys, so both take the same faults first.
struct TreeNode {
    // Not owned: the document must outlive the node and the views that text() returns.
    const json* j;

    bool isObject() const { return j->is_object(); }
    bool isArray() const { return j->is_array(); }
    bool isString() const { return j->is_string(); }
    bool isBool() const { return j->is_boolean(); }
    bool isNull() const { return j->is_null(); }
    bool isNumber() const { return j->is_number(); }
    std::string_view text() const { return j->get_ref<const std::string&>(); }
    bool boolean() const { return j->get<bool>(); }
    double number() const { return j->get<double>(); }
    // Gives nothing for a missing key. A key that is present with a null value still gives a node,
    // so callers can tell the two apart.
    std::optional<TreeNode> find(const char* key) const {
        auto it = j->find(key);
        if (it == j->end()) return std::nullopt;
        return TreeNode{&*it};
    }
    template <class F>
    void forEachItem(F&& f) const {
        for (const auto& [key, value] : j->items()) f(std::string_view(key), TreeNode{&value});
    }
    template <class F>
    void forEachElement(F&& f) const {
        std::size_t i = 0;
        for (const json& e : *j) f(i++, TreeNode{&e});
    }
    std::size_t size() const { return j->size(); }
    const json& value() const { return *j; }
};

// The value of an element already known to be of the kind asked for.
simdjson::dom::object objectOf(simdjson::dom::element e) {
    simdjson::dom::object o;
    if (e.get_object().get(o) != simdjson::SUCCESS) return {};
    return o;
}
simdjson::dom::array arrayOf(simdjson::dom::element e) {
    simdjson::dom::array a;
    if (e.get_array().get(a) != simdjson::SUCCESS) return {};
    return a;
}
// Falls back to T's zero value when the element is of another kind, so callers check the kind
// first.
template <class T>
T scalarOf(simdjson::dom::element e) {
    T v{};
    if (e.get<T>().get(v) != simdjson::SUCCESS) return T{};
    return v;
}

json toJson(simdjson::dom::element e) {
    using simdjson::dom::element_type;
    switch (e.type()) {
        case element_type::ARRAY: {
            json a = json::array();
            for (simdjson::dom::element x : arrayOf(e)) a.push_back(toJson(x));
            return a;
        }
        case element_type::OBJECT: {
            json o = json::object();
            // Assigning by key lets a later equal key replace the earlier one, which is what the
            // other parser does as well.
            for (simdjson::dom::key_value_pair kv : objectOf(e)) o[std::string(kv.key)] = toJson(kv.value);
            return o;
        }
        case element_type::INT64: {
            // As the library's own parser: a value that is not negative is unsigned.
            const std::int64_t v = scalarOf<std::int64_t>(e);
            // simdjson reports 5 as a signed integer. Converted here, 5 is stored as unsigned and
            // -5 as signed, so a field reader sees the same number kinds from both parsers.
            return v < 0 ? json(v) : json(static_cast<std::uint64_t>(v));
        }
        case element_type::UINT64: return json(scalarOf<std::uint64_t>(e));
        case element_type::DOUBLE: return json(scalarOf<double>(e));
        case element_type::STRING: return json(std::string(scalarOf<std::string_view>(e)));
        case element_type::BOOL: return json(scalarOf<bool>(e));
        case element_type::NULL_VALUE: break;
    }
    return json(nullptr);
}

struct FastNode {
    // A view into the parser's memory: it ends when that parser parses again, which is why a
    // nested stageFile call must not share the reader.
    simdjson::dom::element e;

    using Type = simdjson::dom::element_type;
    bool isObject() const { return e.type() == Type::OBJECT; }
    bool isArray() const { return e.type() == Type::ARRAY; }
    bool isString() const { return e.type() == Type::STRING; }
    bool isBool() const { return e.type() == Type::BOOL; }
    bool isNull() const { return e.type() == Type::NULL_VALUE; }
    bool isNumber() const { return e.type() == Type::INT64 || e.type() == Type::UINT64 || e.type() == Type::DOUBLE; }
    std::string_view text() const { return scalarOf<std::string_view>(e); }
    bool boolean() const { return scalarOf<bool>(e); }
    // simdjson converts whole numbers on request, so 3 is read as 3.0 and isNumber can admit all
    // three number kinds.
    double number() const { return scalarOf<double>(e); }
    std::optional<FastNode> find(std::string_view key) const {
        // Keys are short: compared in line, which is quicker here than a call to memcmp.
        auto same = [key](std::string_view k) {
            if (k.size() != key.size()) return false;
            for (std::size_t i = 0; i < k.size(); ++i)
                if (k[i] != key[i]) return false;
            return true;
        };
        std::optional<FastNode> found;
        // Runs through all members instead of stopping at the first match, because the last of
        // equal keys counts: {"a": 1, "a": 2} gives 2.
        for (simdjson::dom::key_value_pair kv : objectOf(e))
            if (same(kv.key)) found = FastNode{kv.value};
        return found;
    }
    template <class F>
    void forEachItem(F&& f) const {
        // Objects of scene files are small: sort them in place, on the stack when they fit.
        using Item = std::pair<std::string_view, simdjson::dom::element>;
        std::array<Item, 16> local;
        // Used only above 16 members; smaller objects are sorted without allocating.
        std::vector<Item> large;
        const simdjson::dom::object object = objectOf(e);
        const std::size_t n = object.size();
        Item* items = local.data();
        if (n > local.size()) {
            large.resize(n);
            items = large.data();
        }
        std::size_t count = 0;
        for (simdjson::dom::key_value_pair kv : object) items[count++] = {kv.key, kv.value};
        auto byKey = [](const Item& a, const Item& b) { return a.first < b.first; };
        // Both sorts must be stable. Equal keys then stay in file order, and the last of a run is
        // the last one in the file.
        if (count <= local.size()) {
            // Insertion sort: stable, in place, and quickest for a handful of keys.
            for (std::size_t i = 1; i < count; ++i)
                for (std::size_t j = i; j > 0 && byKey(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
        } else {
            std::stable_sort(items, items + count, byKey);
        }
        // Calls f only at the end of each run of equal keys. Members b, a = 1, a = 2 are sorted to
        // a = 1, a = 2, b, and f sees a = 2 and then b.
        for (std::size_t i = 0; i < count; ++i)
            if (i + 1 == count || items[i + 1].first != items[i].first) f(items[i].first, FastNode{items[i].second});
    }
    template <class F>
    void forEachElement(F&& f) const {
        std::size_t i = 0;
        for (simdjson::dom::element x : arrayOf(e)) f(i++, FastNode{x});
    }
    std::size_t size() const { return arrayOf(e).size(); }
    // Builds a separate document of everything below this node. That costs allocations the views
    // avoid, so it is used for field values, unusual vectors and fault texts.
    json value() const { return toJson(e); }
};

std::string describe(const TreeNode& node) { return describeJson(*node.j); }
std::string describe(const FastNode& node) { return describeJson(node.value()); }

// Where in a file a fault lies, put into words only when there is a fault.
struct Where {
    // The file name is a reference and `id` a view, so a Where must not outlive the strings behind
    // them.
    const std::string& file;
    std::size_t object;
    std::string_view id;
    // Index in the component list, counted from 0; -1 means the fault concerns the object itself.
    std::ptrdiff_t component = -1;
    std::string_view part = {};
    // An object with an id is shown as: object "door": component #2. One without an id is shown by
    // its index from 0, as object #3.
    std::string str() const {
        std::string s = id.empty() ? fmt::format("{}: object #{}", file, object) : fmt::format("{}: object \"{}\"", file, id);
        if (component >= 0) s += fmt::format(": component #{}", component);
        s += part;
        return s;
    }
};

// `where` is a callable, so the location text is put together only for a fault. Members come in
// byte order of their keys, so of several unknown keys the first in that order is reported.
template <class Node>
void checkKeys(const Node& node, std::initializer_list<std::string_view> allowed, const auto& where) {
    node.forEachItem([&](std::string_view key, const Node&) {
        bool known = false;
        for (std::string_view a : allowed) known = known || key == a;
        if (!known) {
            std::string list;
            for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            throw AssetError(fmt::format("{}: unknown key \"{}\" (expected one of: {})", where(), key, list));
        }
    });
}

// Only a missing key gives the fallback. A key with a value of another kind is a fault, null
// included: "active": null is refused, not read as true.
template <class T, class Node>
T optional(const Node& node, const char* key, T fallback, std::string_view kind, const Where& where) {
    auto it = node.find(key);
    if (!it) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->isBool()) throw AssetError(fmt::format("{}: \"{}\": expected {}, found {}", where.str(), key, kind, describe(*it)));
        return it->boolean();
    } else {
        if (!it->isString()) throw AssetError(fmt::format("{}: \"{}\": expected {}, found {}", where.str(), key, kind, describe(*it)));
        // Copies the text into T, so the result no longer depends on the document.
        return T(it->text());
    }
}

// The ids of one file's objects: open addressing over the ids' text, which the staged objects
// keep (each object stays where it is until the staging ends).
class IdIndex {
public:
    // Takes the first power of two from 16 on that is at least twice the count: 8 ids get 16
    // slots, 9 get 32. The mask in probe needs a power of two, and the spare half guarantees the
    // empty slot that ends a search. Adding more ids than announced would break that.
    explicit IdIndex(std::size_t count) {
        std::size_t capacity = 16;
        while (capacity < 2 * count) capacity *= 2;
        slots_.resize(capacity);
    }
    // False when an earlier object has the id.
    bool add(std::string_view id, GameObject* object) {
        const std::size_t hash = std::hash<std::string_view>{}(id);
        Slot* slot = probe(id, hash);
        if (slot->object) return false;
        *slot = {hash, id, object};
        return true;
    }
    // An unknown id ends at an empty slot, whose object is null. The const_cast only lets probe be
    // shared with add; probe itself changes nothing.
    GameObject* find(std::string_view id) const {
        return const_cast<IdIndex*>(this)->probe(id, std::hash<std::string_view>{}(id))->object;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        std::string_view id;
        GameObject* object = nullptr;
    };
    // The slot holding id, or the empty one where it would go (the table is never more than half full).
    Slot* probe(std::string_view id, std::size_t hash) {
        const std::size_t mask = slots_.size() - 1;
        // Starts at the hash's low bits and steps on, wrapping at the end: with 16 slots a hash of
        // 35 starts at slot 3 and tries 4 next if that is taken by another id.
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (!slot.object || (slot.hash == hash && slot.id == id)) return &slot;
        }
    }
    std::vector<Slot> slots_;
};

class StagingReader final : public FieldReader {
public:
    StagingReader(const IdIndex& ids, const std::unordered_map<std::string, GameObject*>* outside)
        : ids_(ids), outside_(outside) {}
    // The file's own ids win over outside ones. An outside object is accepted only while a Ref to
    // it still tests true. The fault is a FieldError without a place; stage catches it and adds
    // file, object and field.
    GameObject& object(std::string_view id) override {
        if (GameObject* found = ids_.find(id)) return *found;
        if (outside_)
            if (auto it = outside_->find(std::string(id)); it != outside_->end() && Ref<GameObject>(it->second)) return *it->second;
        throw FieldError(fmt::format("no object with id \"{}\" in this file", id));
    }

private:
    const IdIndex& ids_;
    const std::unordered_map<std::string, GameObject*>* outside_;
};

// A missing key gives the fallback, while a key that is present must hold a readable vector. Three
// plain numbers are converted directly.
template <class Node>
glm::vec3 readVec3(const Node& transform, const char* key, glm::vec3 fallback, const Where& where) {
    auto it = transform.find(key);
    if (!it) return fallback;
    glm::vec3 v;
    // The common case without a document value; anything else goes through the field reader,
    // which words the fault.
    if (it->isArray() && it->size() == 3) {
        bool plain = true;
        int i = 0;
        it->forEachElement([&](std::size_t, const Node& x) {
            // A value that is not a number becomes infinity here and so fails the range test on
            // the next line.
            const double d = x.isNumber() ? x.number() : HUGE_VAL;
            // Written as a negation so that a NaN fails too. A number such as 1e39, beyond the
            // largest float of about 3.4e38, is also left to the field reader.
            if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) plain = false;
            else v[i] = static_cast<float>(d);
            // Counts refused elements as well, so i stays in step with the element's place.
            ++i;
        });
        if (plain) return v;
    }
    NullReader reader;
    try {
        FieldTraits<glm::vec3>::read(it->value(), v, reader);
    } catch (const FieldError& e) {
        throw AssetError(fmt::format("{}: transform \"{}\": {}", where.str(), key, e.what()));
    }
    return v;
}

// Keeps staged.objects[i] as the object of nodes[i] through all passes; the later passes find
// their object by that index. Each entry therefore either makes an object or ends the staging with
// a throw.
template <class Node>
StagedObjects stage(World& world, const Node& document, const std::string& file,
                    const std::unordered_map<std::string, GameObject*>* outside) {
    if (!document.isObject()) throw AssetError(fmt::format("{}: expected a JSON object, found {}", file, describe(document)));
    checkKeys(document, {"objects"}, [&] { return file; });
    auto list = document.find("objects");
    if (!list || !list->isArray()) throw AssetError(file + ": \"objects\" must be a list of objects");

    // The elements are gathered once so that the passes can go by index. They are views, so the
    // document has to stay in place until the end.
    std::vector<Node> nodes;
    nodes.reserve(list->size());
    list->forEachElement([&](std::size_t, const Node& node) { nodes.push_back(node); });

    StagedObjects staged;
    IdIndex ids(nodes.size());
    // Whether a type makes components at all, asked once per type (each ask makes one).
    std::unordered_map<const TypeInfo*, bool> makes;
    auto canMake = [&](const TypeInfo& type) {
        auto [it, added] = makes.emplace(&type, false);
        // The second half of the condition makes an instance and drops it at once, to see whether
        // the factory really returns one. The answer is remembered, so a type used a hundred times
        // is tried once.
        if (added) it->second = type.make && type.make();
        return it->second;
    };
    staged.objects.reserve(nodes.size());
    // Takes the id from the staged object, so it works only once object i has been added to the
    // list.
    auto where = [&](std::size_t i) { return Where{file, i, staged.objects[i]->fileId()}; };

    // Pass 1: the objects themselves.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        // Until the id has been read, the index is all there is to name the object by.
        const Where unnamed{file, i, {}};
        if (!node.isObject()) throw AssetError(fmt::format("{}: expected an object, found {}", unnamed.str(), describe(node)));
        std::string id = optional<std::string>(node, "id", "", "a text", unnamed);
        const Where named{file, i, id};
        checkKeys(node, {"id", "name", "tag", "active", "parent", "transform", "components"}, [&] { return named.str(); });
        auto object = world.stageObject(optional<std::string>(node, "name", "GameObject", "a text", named));
        object->setTag(optional<std::string>(node, "tag", "Untagged", "a text", named));
        world.setActive(*object, optional<bool>(node, "active", true, "true or false", named));
        // Empties `id`, which `named` only views, so `named` must not be used from here on. Later
        // faults use where(i), which reads the id from the object.
        object->setFileId(std::move(id));
        GameObject& made = *object;
        staged.objects.push_back(std::move(object));
        // Objects without an id are not indexed, so many may lack one; no parent entry or field
        // can then refer to them. The index views the text kept in the object, which is why the id
        // is added after it was moved there.
        if (!made.fileId().empty() && !ids.add(made.fileId(), &made))
            throw AssetError(fmt::format("{}: the id is used by an earlier object too", where(i).str()));
    }

    // Pass 2: parents, in file order so that children keep the file's order.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        auto it = nodes[i].find("parent");
        // A missing parent and an explicit null both leave the object a root.
        if (!it || it->isNull()) continue;
        if (!it->isString()) throw AssetError(fmt::format("{}: \"parent\": expected an object id, found {}", where(i).str(), describe(*it)));
        GameObject* parent = ids.find(it->text());
        if (!parent) throw AssetError(fmt::format("{}: \"parent\": no object with id \"{}\" in this file", where(i).str(), it->text()));
        GameObject& child = *staged.objects[i];
        // Climbs from the wanted parent to its root. The links made so far contain no loop, so the
        // climb ends. If a is already under b and b now names a, the climb meets a and then b, the
        // child itself, and is refused; an object naming itself is caught at the first step.
        for (Transform* t = &parent->transform(); t; t = t->parent())
            if (t == &child.transform()) throw AssetError(fmt::format("{}: \"parent\": the parent chain loops back to this object", where(i).str()));
        world.reparent(child.transform(), &parent->transform(), false);
    }

    // Pass 3: transforms, components, then fields (which may refer to any component).
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        GameObject& object = *staged.objects[i];
        const Where label = where(i);
        // Without a "transform" the object keeps the transform it was staged with. Within one,
        // missing keys mean position 0, rotation 0 and scale 1.
        if (auto t = node.find("transform")) {
            if (!t->isObject()) throw AssetError(fmt::format("{}: \"transform\": expected an object, found {}", label.str(), describe(*t)));
            checkKeys(*t, {"position", "rotation", "scale"}, [&] { return label.str() + ": transform"; });
            object.transform().setLocalPosition(readVec3(*t, "position", glm::vec3(0.0f), label));
            object.transform().setLocalEulerAngles(readVec3(*t, "rotation", glm::vec3(0.0f), label));
            object.transform().setLocalScale(readVec3(*t, "scale", glm::vec3(1.0f), label));
        }
        auto comps = node.find("components");
        if (!comps) continue;
        if (!comps->isArray()) throw AssetError(fmt::format("{}: \"components\": expected a list, found {}", label.str(), describe(*comps)));
        comps->forEachElement([&](std::size_t k, const Node& c) {
            Where at = label;
            at.component = static_cast<std::ptrdiff_t>(k);
            if (!c.isObject()) throw AssetError(fmt::format("{}: expected an object, found {}", at.str(), describe(c)));
            checkKeys(c, {"type", "enabled", "fields"}, [&] { return at.str(); });
            auto type = c.find("type");
            if (!type || !type->isString()) throw AssetError(at.str() + ": \"type\" must name a component type");
            const TypeInfo* info = TypeRegistry::instance().find(type->text());
            if (!info || info->kind != TypeInfo::Kind::Component)
                throw AssetError(fmt::format("{}: unknown component type \"{}\"", label.str(), type->text()));
            // Asked before staging, so that a type without a working factory is refused with its
            // name and stageComponent is not called for it.
            if (!canMake(*info))
                throw AssetError(fmt::format("{}: component type \"{}\" cannot be created", label.str(), info->name));
            Component& component = world.stageComponent(object, *info);
            component.setEnabled(optional<bool>(c, "enabled", true, "true or false", at));
        });
    }
    // Fields are read in a loop of their own because a field of the first object may refer to a
    // component of the last one, which has to exist by then.
    StagingReader reader(ids, outside);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        auto comps = nodes[i].find("components");
        if (!comps) continue;
        GameObject& object = *staged.objects[i];
        comps->forEachElement([&](std::size_t k, const Node& c) {
            auto fields = c.find("fields");
            if (!fields) return;
            // Relies on entry k of the list having become component k. The loop above keeps to
            // this by refusing a bad entry instead of skipping it; a skipped one would shift the
            // fields of all that follow.
            Component& component = *object.components()[k];
            const TypeInfo& type = component.type();
            if (!fields->isObject()) throw AssetError(fmt::format("{}: {}: \"fields\" must be an object", where(i).str(), type.name));
            fields->forEachItem([&](std::string_view name, const Node& value) {
                const Field* field = type.findField(name);
                if (!field) throw AssetError(fmt::format("{}: {}: unknown field \"{}\"", where(i).str(), type.name, name));
                try {
                    // Field readers take the library's document, so the value is converted first
                    // when it comes from the fast parser.
                    field->read(component, value.value(), reader);
                } catch (const FieldError& e) {
                    throw AssetError(fmt::format("{}: {}.{}: {}", where(i).str(), type.name, name, e.what()));
                } catch (const json::exception& e) {
                    // A reader that took a value for what it is not still names the field.
                    throw AssetError(fmt::format("{}: {}.{}: {}", where(i).str(), type.name, name, e.what()));
                }
            });
        });
    }
    return staged;
}

}  // namespace

// `file` serves only as the label in fault messages here, so documents built in memory can pass a
// description instead of a path.
StagedObjects stageObjects(World& world, const json& document, const std::string& file,
                           const std::unordered_map<std::string, GameObject*>* outside) {
    return stage(world, TreeNode{&document}, file, outside);
}

namespace {

// The file's text with the padding the fast parser reads past the end, and the parser; both keep
// their memory from one file to the next, so loading a scene allocates nothing of its size.
struct FastReader {
    // Grows to the largest file read so far and is not shrunk, so its size says nothing about the
    // current file; the length is passed separately.
    std::string text;
    simdjson::dom::parser parser;
    bool busy = false;
};

// Reports failure only by its result, with no message, since the caller then reads the file again
// by the ordinary route. `size` is the length of the file without the padding.
bool readPadded(const std::string& path, std::string& text, std::size_t& size) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool read = std::fseek(f, 0, SEEK_END) == 0;
    const long length = read ? std::ftell(f) : -1;
    read = read && length >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (read) {
        size = static_cast<std::size_t>(length);
        // The buffer only grows. After a shorter file it still holds bytes of an earlier one
        // behind `size`, which the parser is told not to count as content.
        if (text.size() < size + simdjson::SIMDJSON_PADDING) text.resize(size + simdjson::SIMDJSON_PADDING);
        read = std::fread(text.data(), 1, size, f) == size;
    }
    std::fclose(f);
    return read;
}

}  // namespace

StagedObjects stageFile(World& world, const std::string& path,
                        const std::unordered_map<std::string, GameObject*>* outside) {
    // While the shared reader is in use (a staging begun from within another), one of its own.
    thread_local FastReader shared;
    std::optional<FastReader> own;
    // A component factory or field reader that stages another file would otherwise overwrite the
    // text and parsed tree that the outer call's nodes still view.
    FastReader& reader = shared.busy ? own.emplace() : shared;
    reader.busy = true;
    // Clears the mark on each way out, throws included. If it stayed set, later calls on this
    // thread would each build a reader of their own.
    struct Release {
        FastReader& r;
        ~Release() { r.busy = false; }
    } release{reader};
    std::size_t size = 0;
    // What cannot be read this way is read the ordinary way, which words the fault.
    if (!readPadded(path, reader.text, size)) return stageObjects(world, readJsonFile(path), path, outside);
    simdjson::dom::element root;
    // Passes both the length and the full buffer size, which shows the parser that the padding is
    // there, so it need not copy the text.
    const simdjson::padded_string_view text(reader.text.data(), size, reader.text.size());
    if (reader.parser.parse(text).get(root) != simdjson::SUCCESS) {
        // The library's parser words the fault with its line and column, and takes the little the
        // fast one leaves out (integers beyond 64 bits, nesting deeper than 1,024).
        return stageObjects(world, parseJsonFile(std::string(reader.text.data(), size), path), path, outside);
    }
    // The staging is finished before `release` frees the reader, and the staged objects keep no
    // views into it.
    return stage(world, FastNode{root}, path, outside);
}

// Uses the same wording as the staging faults, so later checks name an object in the same way.
std::string objectLabel(const std::string& file, std::size_t index, const GameObject& object) {
    return Where{file, index, object.fileId()}.str();
}

// Runs the checks registered with each component's type and puts object and type in front of what
// they report. It gathers all messages instead of stopping at the first.
std::vector<std::string> lintObjects(const StagedObjects& staged, const std::string& file) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < staged.objects.size(); ++i) {
        const GameObject& object = *staged.objects[i];
        const std::string where = objectLabel(file, i, object);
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
    // An object in the written set gives its id. Any other gives null when no outside table was
    // passed, and otherwise an id of its own in that table, so a second reference to it yields the
    // same id.
    json idOf(const GameObject& object) override {
        if (auto it = ids_.find(&object); it != ids_.end()) return it->second;
        if (!outside_) return nullptr;
        auto [it, added] = outside_->emplace(&object, "");
        // The entry is already in the table when its size is taken, so the numbers start at "@1".
        if (added) it->second = "@" + std::to_string(outside_->size());
        return it->second;
    }

private:
    std::unordered_map<const GameObject*, std::string> ids_;
    ExternalIds* outside_;
};

// Compares each component with a tolerance of 1e-6, so rounding noise such as 1e-7 in an angle
// still counts as the default and is left out of the file.
bool nearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-6f)));
}

json vec(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

}  // namespace

// The objects are listed and all given ids before any field is written, because a field may refer
// to an object that comes later in the list.
json writeObjects(const std::vector<GameObject*>& roots, ExternalIds* outside) {
    std::vector<const GameObject*> all;
    auto collect = [&](auto& self, const GameObject& o) -> void {
        // Leaves out everything below an object that is being destroyed, too, since its children
        // are not visited.
        if (o.isDestroying()) return;
        // A parent is listed before its children and these in their present order, which staging
        // restores because it links parents in file order.
        all.push_back(&o);
        for (const Transform* child : o.transform().children()) self(self, child->gameObject());
    };
    for (const GameObject* root : roots) collect(collect, *root);

    // Keep the ids objects were loaded with; name the rest o1, o2, ... avoiding clashes.
    std::set<std::string> taken;
    std::unordered_map<const GameObject*, std::string> ids;
    // The first object with an id keeps it. When a second one has the same id, the insertion fails
    // and it gets a new name below.
    for (const GameObject* o : all)
        if (!o->fileId().empty() && taken.insert(o->fileId()).second) ids[o] = o->fileId();
    std::size_t next = 1;
    for (const GameObject* o : all) {
        if (ids.count(o)) continue;
        std::string id;
        // All kept ids were gathered beforehand, so a new name cannot clash with one found further
        // down: if "o2" is kept, the unnamed objects become o1, o3 and so on.
        do id = "o" + std::to_string(next++);
        while (taken.count(id));
        taken.insert(id);
        ids[o] = id;
    }
    // The writer gets its own copy of the ids, so the map must be complete at this point; the
    // original is still used below.
    IdWriter writer(ids, outside);

    // Field values of a freshly made component, per type, to leave defaults out.
    std::unordered_map<const TypeInfo*, json> defaults;
    auto defaultsOf = [&](const TypeInfo& type) -> const json& {
        auto it = defaults.find(&type);
        if (it != defaults.end()) return it->second;
        json values = json::object();
        std::unique_ptr<Object> fresh = type.make ? type.make() : nullptr;
        // Has no ids and no outside table, so every object reference in a fresh component is
        // written as null, the value that an unset one gives below as well.
        IdWriter none({}, nullptr);
        if (fresh)
            for (const Field& f : type.fields) values[f.name] = f.write(*fresh, none);
        // Entries of an unordered_map stay in place when others are added, so the returned
        // reference holds. A type without a factory gets an empty object here, and all its fields
        // are then written.
        return defaults.emplace(&type, std::move(values)).first->second;
    };

    json objects = json::array();
    for (const GameObject* o : all) {
        json node = json::object();
        node["id"] = ids[o];
        node["name"] = o->name();
        if (o->tag() != "Untagged") node["tag"] = o->tag();
        if (!o->activeSelf()) node["active"] = false;
        // The parent is named only when it is written too. A chosen root that hangs under some
        // other object in the world comes out as a root, since staging would refuse an unknown
        // parent id.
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
            // Staging finds a component type by name in the registry, so an entry of an
            // unregistered type could not be read back.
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
                // Writes a field only when it differs from a fresh component's: with a default of
                // 5, a value of 5 is left out and 7 is written. Reading restores the rest, because
                // staging makes a fresh component first. Changing a default in code therefore
                // changes what such files mean.
                if (d == base.end() || *d != value) fields[f.name] = std::move(value);
            }
            if (!fields.empty()) entry["fields"] = std::move(fields);
            components.push_back(std::move(entry));
        }
        node["components"] = std::move(components);
        objects.push_back(std::move(node));
    }
    // The inner pair begins with a string, so the library builds an object with the one key that
    // staging accepts at the top level, not a list.
    return json{{"objects", std::move(objects)}};
}

}  // namespace eng
