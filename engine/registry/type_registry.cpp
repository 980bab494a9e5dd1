/*
 * Stores the descriptions of component and asset types and answers lookups by name or C++ type.
 * ensure creates an entry keyed by C++ type, and publish makes it findable by name; both maps
 * point into types_, which owns the entries. unmetNeeds applies the needs stored in an entry to
 * one component, while describeJson and throwExpected word the errors for values of the wrong
 * kind.
 */
#include "engine/registry/type_registry.h"

#include <fmt/format.h>

namespace eng {

std::string describeJson(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case json::value_t::string: {
            std::string s = value.dump();
            // The dump includes its quotes: 60 plain letters dump to 62 characters and shorten to
            // 41, made of the opening quote, 36 letters, three dots and a closing quote.
            return s.size() > 40 ? s.substr(0, 37) + "...\"" : s;
        }
        case json::value_t::array: return fmt::format("a list of {}", value.size());
        case json::value_t::object: return "an object";
        case json::value_t::binary: return "binary data";
        case json::value_t::discarded: return "nothing";
        default: return value.dump();
    }
}

void throwExpected(std::string_view what, const json& found) {
    throw FieldError(fmt::format("expected {}, found {}", what, describeJson(found)));
}

const Field* TypeInfo::findField(std::string_view field) const {
    for (const Field& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const Operation* TypeInfo::findOperation(std::string_view op, ArgKind arg) const {
    for (const Operation& o : operations)
        if (o.name == op && o.arg == arg) return &o;
    return nullptr;
}

std::vector<const Operation*> TypeInfo::overloads(std::string_view op) const {
    std::vector<const Operation*> found;
    for (const Operation& o : operations)
        if (o.name == op) found.push_back(&o);
    return found;
}

std::vector<std::string> TypeInfo::unmetNeeds(const Component& component) const {
    std::vector<std::string> faults;
    for (const Need& n : ownNeeds) {
        std::vector<std::string> found;
        n.check(&component.gameObject(), "", found);
        for (std::string& f : found) faults.push_back(name + ": " + f);
    }
    for (const Field& f : fields) {
        if (f.needs.empty()) continue;
        const auto count = f.entries(component);
        const auto entry = [&](std::optional<std::size_t> i) { return f.target(component, i); };
        for (const Need& n : f.needs) {
            std::vector<std::string> found;
            n.checkField(component, f.name, count, entry, found);
            // The line from checkField already starts with the field name, so a dot joins it to
            // the type: "Manager" and "TipPanel: not set" give "Manager.TipPanel: not set".
            for (std::string& line : found) faults.push_back(name + "." + line);
        }
    }
    return faults;
}

TypeRegistry& TypeRegistry::instance() {
    // Built on first use, so registrations run by static initialisers in other source files find
    // it ready whatever their order.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byCpp_.find(type);
    return it == byCpp_.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::ensure(std::type_index type, std::string fallbackName) {
    if (auto it = byCpp_.find(type); it != byCpp_.end()) return *it->second;
    // A deque keeps its elements in place when it grows at the end; the pointers in both maps and
    // the references typeInfoOf caches depend on that.
    TypeInfo& info = types_.emplace_back(std::move(fallbackName), type);
    byCpp_.emplace(type, &info);
    return info;
}

void TypeRegistry::publish(TypeInfo& type, std::string name) {
    // Publishing the same type again under its own name is accepted. The clash test comes before
    // any change, so a duplicate name leaves the registry as it was.
    if (auto it = byName_.find(name); it != byName_.end() && it->second != &type)
        throw std::logic_error("two component types registered as " + name);
    type.name = std::move(name);
    type.registered = true;
    // The parameter has been moved from by now, so the key is read from type.name.
    byName_[type.name] = &type;
}

void TypeRegistry::addStatic(StaticOperation op) { statics_.push_back(std::move(op)); }

std::vector<const StaticOperation*> TypeRegistry::findStatic(std::string_view type, std::string_view name) const {
    std::vector<const StaticOperation*> found;
    for (const StaticOperation& s : statics_)
        if (s.type == type && s.name == name) found.push_back(&s);
    return found;
}

std::vector<const TypeInfo*> TypeRegistry::types() const {
    std::vector<const TypeInfo*> list;
    for (const TypeInfo& t : types_)
        if (t.registered) list.push_back(&t);
    return list;
}

}  // namespace eng
