/*
 * Carries values between script words and registered fields, with JSON as the common shape.
 * fieldOf resolves a target and "Type.field" into a slot, which the reading and writing functions
 * then use. To compare, readField and wantedValue each produce JSON, one from the component and
 * one from the word, and sameValue matches them; to set, writeField hands the word's JSON to the
 * field's own reader. A word or name that doesn't fit ends in the scenario's fail, which doesn't
 * return.
 */
#include "app/scenario/field_values.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

#include "app/scenario/scenario.h"
#include "engine/core/game_object.h"
#include "engine/registry/type_registry.h"

namespace app {

namespace {

using eng::json;

// Objects by name, as the transcript and the scripts name them.
struct NameWriter final : eng::FieldWriter {
    // Names need not be unique, so references to two objects with the same name read as equal.
    json idOf(const eng::GameObject& object) override { return object.name(); }
};

// Object references in a value name scenario targets.
struct TargetReader final : eng::FieldReader {
    // Keeps a reference to the scenario, so a reader must not outlive it; writeField makes one for
    // a single read.
    explicit TargetReader(Scenario& scenario) : s(scenario) {}
    eng::GameObject& object(std::string_view id) override { return s.target(std::string(id)); }
    Scenario& s;
};

// Lends FieldTraits an enum type to ask for its kind. The comparison in wantedValue relies on enum
// fields sharing that kind.
enum class AnyEnum {};

template <class T>
bool parsed(const std::string& word, T& value) {
    // Both tests are needed: from_chars reports success for "3abc" after reading the 3, and only
    // the end pointer shows the rest.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace

eng::Component& componentOf(Scenario& s, const std::string& target, const std::string& typeName) {
    const eng::TypeInfo* type = eng::TypeRegistry::instance().find(typeName);
    if (!type || type->kind != eng::TypeInfo::Kind::Component) s.fail(fmt::format("unknown component type {}", quote(typeName)));
    eng::GameObject& object = s.target(target);
    // Type descriptions are compared by address, so only a component of exactly the registered
    // type counts.
    for (const auto& c : object.components())
        if (&c->type() == type && !c->isDestroying()) return *c;
    s.fail(fmt::format("target {}: {} has no {}", target, quote(object.name()), typeName));
}

FieldSlot fieldOf(Scenario& s, const std::string& target, const std::string& typeAndField) {
    const auto dot = typeAndField.find('.');
    // Refuses a missing dot, ".field" and "Type.". The split is at the first dot, so a later one
    // stays in the field name.
    if (dot == std::string::npos || dot == 0 || dot + 1 == typeAndField.size())
        s.fail(fmt::format("expected Type.field, found {}", quote(typeAndField)));
    const std::string typeName = typeAndField.substr(0, dot);
    const std::string fieldName = typeAndField.substr(dot + 1);
    eng::Component& component = componentOf(s, target, typeName);
    const eng::Field* field = component.type().findField(fieldName);
    if (!field) s.fail(fmt::format("{} has no registered field {}", typeName, quote(fieldName)));
    // The slot holds plain pointers and owns nothing, so use it before the component can be
    // destroyed.
    return {&component, field};
}

json readField(const FieldSlot& slot) {
    NameWriter writer;
    return slot.field->write(*slot.component, writer);
}

namespace {

// Being noreturn, it lets the catch block that ends wantedValue do without a return.
[[noreturn]] void unfitFor(Scenario& s, const FieldSlot& slot, std::string_view what, const std::string& word) {
    s.fail(fmt::format("{}.{} takes {}, not {}", slot.component->type().name, slot.field->name, what, quote(word)));
}

}  // namespace

// The field's kind decides how the word is read, so "5" becomes a number for an int field but
// stays text for a string field.
json wantedValue(Scenario& s, const FieldSlot& slot, const std::string& word) {
    const std::string_view kind = slot.field->kind;
    const auto unfit = [&](std::string_view what) { unfitFor(s, slot, what, word); };
    if (kind == eng::FieldTraits<bool>::kind) {
        if (word != "true" && word != "false") unfit("true or false");
        return word == "true";
    }
    if (kind == eng::FieldTraits<std::int32_t>::kind) {
        long long value = 0;
        if (!parsed(word, value)) unfit("an integer");
        return value;
    }
    if (kind == eng::FieldTraits<float>::kind) {
        double value = 0;
        // "nan" and "inf" parse as doubles but have no JSON form, so they are refused here.
        if (!parsed(word, value) || !std::isfinite(value)) unfit("a number");
        return value;
    }
    // Taken whole, so "none" is ordinary text here, unlike in a reference.
    if (kind == eng::FieldTraits<std::string>::kind) return word;
    // References to objects, clips and text resources: a name, or none.
    if (kind.ends_with("or null")) return word == "none" ? json(nullptr) : json(word);
    // An enum may be given by number or by name. Whether the value exists isn't checked here; when
    // setting, that is left to the field's reader.
    if (kind == eng::FieldTraits<AnyEnum>::kind) {
        long long value = 0;
        return parsed(word, value) ? json(value) : json(word);
    }
    try {
        return json::parse(word);
    } catch (const json::exception&) {
        unfitFor(s, slot, fmt::format("{} written as in a scene file (JSON)", kind), word);
    }
}

void writeField(Scenario& s, const FieldSlot& slot, const std::string& word) {
    // Converted before the field is touched, so a word of the wrong kind fails without changing
    // the component.
    const json value = wantedValue(s, slot, word);
    TargetReader reader(s);
    try {
        slot.field->read(*slot.component, value, reader);
    } catch (const eng::FieldError& e) {
        s.fail(fmt::format("{}.{}: {}", slot.component->type().name, slot.field->name, e.what()));
    }
}

bool sameValue(const json& found, const json& wanted) {
    if (found.is_number() && wanted.is_number()) {
        // Two integers must match exactly; an integer against a fraction, such as 1 and 1.0, goes
        // on to the tolerance below.
        if (found.is_number_integer() && wanted.is_number_integer()) return found == wanted;
        // Fields keep floats: a few units in the last place apart count as equal.
        const double a = found.get<double>();
        const double b = wanted.get<double>();
        // The allowance grows with the wanted value but not below 2.5e-7: for 100 it is 0.000025,
        // for 0.3 it is 0.00000025, well above the 0.00000001 that float storage adds.
        return std::abs(a - b) <= 2.5e-7 * std::max(1.0, std::abs(b));
    }
    if (found.is_array() && wanted.is_array()) {
        if (found.size() != wanted.size()) return false;
        for (std::size_t i = 0; i < found.size(); ++i)
            if (!sameValue(found[i], wanted[i])) return false;
        return true;
    }
    if (found.is_object() && wanted.is_object()) {
        // With equal sizes, finding each key of one object in the other proves the key sets equal.
        // contains must come before the lookup, since indexing a const object by a missing key is
        // undefined.
        if (found.size() != wanted.size()) return false;
        for (auto it = found.begin(); it != found.end(); ++it)
            if (!wanted.contains(it.key()) || !sameValue(it.value(), wanted[it.key()])) return false;
        return true;
    }
    // Texts, booleans, nulls and values of different kinds end up here and need plain equality.
    return found == wanted;
}

// The quotes tell a text "none" from a null reference, which prints as a bare none.
std::string describeValue(const json& value) {
    if (value.is_null()) return "none";
    if (value.is_string()) return quote(value.get<std::string>());
    return value.dump();
}

}  // namespace app
