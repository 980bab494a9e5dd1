// The type registry: every component and data-asset type with its factory, the fields that
// files may set and the operations callable by name.
//
// One registration per type, in its .cpp file:
//
//     ENG_REGISTER(Mover);
//     void Mover::reflect(eng::TypeBuilder<Mover>& t) {
//         t.field("speed", &Mover::speed).field("target", &Mover::target).op("Jump", &Mover::Jump);
//     }
//
// What a component needs of the objects its fields name is declared after the field with
// `.needs(...)` (needs.h); loads and `truckgame check` hold scenes to it.
//
// Operations take no argument or one bool, integer, enum, float or text argument; they serve
// button bindings, delayed self-calls, engine messages and the scenario runner. Static
// operations (any of those argument types, up to three) are registered under "Type.Name".
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/field_traits.h"
#include "engine/registry/needs.h"
#include "engine/registry/value.h"
#include "engine/util/type_name.h"

namespace eng {

class DataAsset;

struct Operation {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object&, const Arg&)> call;
    // For text operations: the call straight from a string_view (engine messages), which makes
    // no Arg and, for string_view parameters, no string.
    std::function<void(Object&, std::string_view)> callText;
};

struct Field {
    std::string name;
    std::string_view kind;
    std::function<void(Object&, const json&, FieldReader&)> read;
    std::function<json(const Object&, FieldWriter&)> write;
    // The scene object this field (entry `index` of a list field) refers to; null when none or
    // when the field holds no references.
    std::function<GameObject*(const Object&, std::optional<std::size_t> index)> target;
    // The number of entries of a list field of references; nullopt for other fields.
    std::function<std::optional<std::size_t>(const Object&)> entries;
    // What the component needs of the objects this field names (see needs.h).
    std::vector<Need> needs;
};

struct StaticOperation {
    std::string type;
    std::string name;
    std::vector<ArgKind> params;
    std::function<void(std::span<const Arg>)> call;
};

struct TypeInfo {
    enum class Kind { Component, Asset };

    TypeInfo(std::string typeName, std::type_index type) : name(std::move(typeName)), cppType(type) {}

    std::string name;
    std::type_index cppType;
    Kind kind = Kind::Component;
    bool registered = false;    // registered by name (types used only from code are not)
    bool hasFrameHook = false;  // overrides onFrame, so the frame loop schedules it
    bool hasPointerDownHook = false;  // overrides onPointerDown: pointer-downs stop at it
    std::function<std::unique_ptr<Object>()> make;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    // Checks of a whole component as a scene holds it that its code copes without (a selector
    // with nothing to select, say), for `truckgame check`: each fault is one line. Loading does
    // not run them; what the code cannot do without is a need (below and Field::needs).
    std::vector<std::function<void(const Object&, std::vector<std::string>&)>> lints;
    // What the component needs of its own object (a component on it, a child).
    std::vector<Need> ownNeeds;

    const Field* findField(std::string_view field) const;
    // The overload of `op` that takes `arg`; with ArgKind::None given, the one without
    // argument; null when there is none.
    const Operation* findOperation(std::string_view op, ArgKind arg) const;
    // Every overload named `op`.
    std::vector<const Operation*> overloads(std::string_view op) const;
    // The needs of `component` (of this type) that its objects do not meet, one line each:
    // "Type.field: what is wrong", or "Type: what is wrong" for its own object.
    std::vector<std::string> unmetNeeds(const Component& component) const;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    TypeInfo& ensure(std::type_index type, std::string fallbackName);
    void publish(TypeInfo& type, std::string name);

    void addStatic(StaticOperation op);
    // Overloads of "Type.Name".
    std::vector<const StaticOperation*> findStatic(std::string_view type, std::string_view name) const;
    // Every registered type, in registration order.
    std::vector<const TypeInfo*> types() const;

private:
    std::deque<TypeInfo> types_;
    std::unordered_map<std::type_index, TypeInfo*> byCpp_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::deque<StaticOperation> statics_;
};

inline const std::string& typeNameOf(const TypeInfo& type) { return type.name; }

namespace detail {

template <class T>
std::unique_ptr<Object> makeObject() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) return std::make_unique<T>();
    else return nullptr;
}

template <class T>
void describeType(TypeInfo& info) {
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind = TypeInfo::Kind::Component;
        info.hasFrameHook = !std::is_same_v<decltype(&T::onFrame), void (Component::*)()>;
        info.hasPointerDownHook =
            !std::is_same_v<decltype(&T::onPointerDown), void (Component::*)(const PointerEvent&)>;
    } else {
        info.kind = TypeInfo::Kind::Asset;
    }
    info.make = &makeObject<T>;
}

template <class C, class R, class... A>
std::function<void(Object&, const Arg&)> bindMember(R (C::*fn)(A...)) {
    return [fn](Object& target, const Arg& arg) {
        C& self = static_cast<C&>(target);
        if constexpr (sizeof...(A) == 0) (self.*fn)();
        else (self.*fn)(argAs<A...>(arg));
    };
}

// Text operations called with a string_view: only parameters of other string types copy it.
template <class C, class R, class... A>
std::function<void(Object&, std::string_view)> bindText(R (C::*fn)(A...)) {
    if constexpr (sizeof...(A) == 1 && ((argKindOf<A>() == ArgKind::Text) && ...)) {
        return [fn](Object& target, std::string_view text) {
            if constexpr ((std::is_same_v<std::remove_cvref_t<A>, std::string_view> && ...))
                (static_cast<C&>(target).*fn)(text);
            else
                (static_cast<C&>(target).*fn)(std::string(text));
        };
    } else {
        return nullptr;
    }
}

template <class... A, std::size_t... I>
void callStatic(void (*fn)(A...), [[maybe_unused]] std::span<const Arg> args, std::index_sequence<I...>) {
    fn(argAs<A>(args[I])...);
}

}  // namespace detail

// Looks the type up, creating an unnamed entry for types used only from code.
template <class T>
const TypeInfo& typeInfoOf() {
    static TypeInfo& info = [] () -> TypeInfo& {
        TypeInfo& entry = TypeRegistry::instance().ensure(typeid(T), demangle(typeid(T)));
        if (!entry.make) detail::describeType<T>(entry);
        return entry;
    }();
    return info;
}

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class F>
    TypeBuilder& field(std::string name, F C::*member) {
        return field(std::move(name), member, [](const F&) {});
    }

    // A field whose values from files must also pass `check`, which throws FieldError with
    // what is wrong ("a size must not be negative").
    template <class C, class F, class Check>
    TypeBuilder& field(std::string name, F C::*member, Check check) {
        static_assert(std::is_base_of_v<C, T>);
        Field f;
        f.name = std::move(name);
        f.kind = FieldTraits<F>::kind;
        f.read = [member, check](Object& o, const json& j, FieldReader& r) {
            F value = static_cast<T&>(o).*member;
            FieldTraits<F>::read(j, value, r);
            check(std::as_const(value));
            static_cast<T&>(o).*member = std::move(value);
        };
        f.write = [member](const Object& o, FieldWriter& w) {
            return FieldTraits<F>::write(static_cast<const T&>(o).*member, w);
        };
        f.target = [member](const Object& o, std::optional<std::size_t> index) -> GameObject* {
            const F& value = static_cast<const T&>(o).*member;
            if constexpr (requires { FieldTraits<F>::target(value, std::size_t{}); }) {
                return index ? FieldTraits<F>::target(value, *index) : nullptr;
            } else if constexpr (requires { FieldTraits<F>::target(value); }) {
                return index ? nullptr : FieldTraits<F>::target(value);
            } else {
                return nullptr;
            }
        };
        f.entries = [member](const Object& o) -> std::optional<std::size_t> {
            const F& value = static_cast<const T&>(o).*member;
            if constexpr (requires { FieldTraits<F>::target(value, std::size_t{}); value.size(); }) return value.size();
            else return std::nullopt;
        };
        lastField_ = replaceOrAdd(info_.fields, std::move(f));
        return *this;
    }

    // What the component needs of the objects named by the field registered last: checked when
    // a scene loads, before any hook, and by `truckgame check` (see needs.h).
    TypeBuilder& needs(Need need) {
        info_.fields.at(lastField_).needs.push_back(std::move(need));
        return *this;
    }

    // The same for a field registered earlier (by a shared or base registration).
    TypeBuilder& needs(std::string_view field, Need need) {
        for (Field& f : info_.fields)
            if (f.name == field) {
                f.needs.push_back(std::move(need));
                return *this;
            }
        throw std::logic_error(info_.name + ": no field \"" + std::string(field) + "\" to attach a need to");
    }

    // What the component needs of its own object.
    TypeBuilder& ownNeeds(Need need) {
        info_.ownNeeds.push_back(std::move(need));
        return *this;
    }

    template <class C, class R, class... A>
    TypeBuilder& op(std::string name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(sizeof...(A) <= 1, "operations callable by name take at most one argument");
        Operation o;
        o.name = std::move(name);
        if constexpr (sizeof...(A) == 1) o.arg = argKindOf<A...>();
        o.call = detail::bindMember<C>(fn);
        if constexpr (sizeof...(A) == 1) o.callText = detail::bindText<C>(fn);
        for (auto& existing : info_.operations) {
            if (existing.name == o.name && existing.arg == o.arg) {
                existing = std::move(o);
                return *this;
            }
        }
        info_.operations.push_back(std::move(o));
        return *this;
    }

    template <class... A>
    TypeBuilder& staticOp(std::string name, void (*fn)(A...)) {
        static_assert(sizeof...(A) <= 4, "static operations take at most four arguments");
        StaticOperation s;
        s.type = info_.name;
        s.name = std::move(name);
        s.params = {argKindOf<A>()...};
        s.call = [fn](std::span<const Arg> args) { detail::callStatic(fn, args, std::index_sequence_for<A...>{}); };
        TypeRegistry::instance().addStatic(std::move(s));
        return *this;
    }

    // A check of the component as a scene configures it; `check` returns the faults found,
    // one line each ("trucksStartPositons has 9 entries, one per level needs 10").
    template <class Check>
    TypeBuilder& lint(Check check) {
        info_.lints.push_back([check](const Object& o, std::vector<std::string>& faults) {
            for (std::string& fault : check(static_cast<const T&>(o))) faults.push_back(std::move(fault));
        });
        return *this;
    }

    // Takes over the fields and operations of a registered base type.
    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo& b = typeInfoOf<B>();
        for (const Field& f : b.fields) replaceOrAdd(info_.fields, f);
        for (const Operation& o : b.operations) info_.operations.push_back(o);
        for (const auto& l : b.lints) info_.lints.push_back(l);
        for (const Need& n : b.ownNeeds) info_.ownNeeds.push_back(n);
        return *this;
    }

private:
    static std::size_t replaceOrAdd(std::vector<Field>& fields, Field f) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].name == f.name) {
                fields[i] = std::move(f);
                return i;
            }
        }
        fields.push_back(std::move(f));
        return fields.size() - 1;
    }

    TypeInfo& info_;
    std::size_t lastField_ = 0;
};

template <class T>
const TypeInfo& registerType(std::string name) {
    TypeInfo& info = const_cast<TypeInfo&>(typeInfoOf<T>());
    TypeRegistry::instance().publish(info, std::move(name));
    TypeBuilder<T> builder(info);
    if constexpr (requires { T::reflect(builder); }) T::reflect(builder);
    return info;
}

}  // namespace eng

// Registers T under its own name; T may define `static void reflect(eng::TypeBuilder<T>&)`.
#define ENG_REGISTER(T) \
    [[maybe_unused]] static const ::eng::TypeInfo& engRegistered_##T = ::eng::registerType<T>(#T)
