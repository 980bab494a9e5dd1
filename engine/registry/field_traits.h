// How a field type is read from and written to scene and asset files.
//
// A specialisation of FieldTraits<T> gives: `kind` (a phrase for messages, "a number"), `read`
// (JSON to value, throwing FieldError with what was wrong), `write` (value to JSON) and, for
// fields that refer to scene objects, `target` (the object referred to by the value or by its
// entry i). Lists and fixed arrays of any supported type come for free.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace eng {

using json = nlohmann::json;

class Component;
struct TypeInfo;
template <class T>
const TypeInfo& typeInfoOf();
const std::string& typeNameOf(const TypeInfo& type);

class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Short description of a JSON value for messages: `"abc"`, `12`, `an array of 2`.
std::string describeJson(const json& value);
[[noreturn]] void throwExpected(std::string_view what, const json& found);

// Resolves object ids while a file is read.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // The object with this id in the file being read; throws FieldError when there is none.
    virtual GameObject& object(std::string_view id) = 0;
};

// For values that may not refer to objects (transforms, asset files without objects).
class NullReader final : public FieldReader {
public:
    GameObject& object(std::string_view) override { throw FieldError("object references are not allowed here"); }
};

// Names objects while a file is written.
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    // The id under which object is written; empty json when it lies outside what is written.
    virtual json idOf(const GameObject& object) = 0;
};

template <class T, class = void>
struct FieldTraits;  // unsupported field type: add a specialisation

template <>
struct FieldTraits<bool> {
    static constexpr std::string_view kind = "true or false";
    static void read(const json& j, bool& out, FieldReader&) {
        if (!j.is_boolean()) throwExpected(kind, j);
        out = j.get<bool>();
    }
    static json write(bool v, FieldWriter&) { return v; }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr std::string_view kind = "an integer";
    static void read(const json& j, I& out, FieldReader&) {
        if (!j.is_number_integer()) throwExpected(kind, j);
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) throwExpected("an integer in range", j);
            out = static_cast<I>(v);
            return;
        }
        const auto v = j.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<I>::max())))
            throwExpected("an integer in range", j);
        out = static_cast<I>(v);
    }
    static json write(I v, FieldWriter&) { return v; }
};

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr std::string_view kind = "a number";
    static void read(const json& j, F& out, FieldReader&) {
        if (!j.is_number()) throwExpected(kind, j);
        const double v = j.get<double>();
        if (!std::isfinite(v)) throwExpected("a finite number", j);
        // A double beyond the field's range would become infinity.
        if (std::abs(v) > static_cast<double>(std::numeric_limits<F>::max())) throwExpected("a number in range", j);
        out = static_cast<F>(v);
    }
    static json write(F v, FieldWriter&) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static constexpr std::string_view kind = "a text";
    static void read(const json& j, std::string& out, FieldReader&) {
        if (!j.is_string()) throwExpected(kind, j);
        out = j.get<std::string>();
    }
    static json write(const std::string& v, FieldWriter&) { return v; }
};

namespace detail {
template <class V, int N>
void readFloats(const json& j, V& out, std::string_view kind) {
    if (!j.is_array() || j.size() != N) throwExpected(kind, j);
    for (int i = 0; i < N; ++i) {
        if (!j[i].is_number()) throwExpected(kind, j);
        const double v = j[i].get<double>();
        if (!(std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) throwExpected(kind, j);
        out[i] = static_cast<float>(v);
    }
}
template <class V, int N>
json writeFloats(const V& v) {
    json a = json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
}
}  // namespace detail

template <>
struct FieldTraits<glm::vec2> {
    static constexpr std::string_view kind = "a list of 2 numbers";
    static void read(const json& j, glm::vec2& out, FieldReader&) { detail::readFloats<glm::vec2, 2>(j, out, kind); }
    static json write(const glm::vec2& v, FieldWriter&) { return detail::writeFloats<glm::vec2, 2>(v); }
};
template <>
struct FieldTraits<glm::vec3> {
    static constexpr std::string_view kind = "a list of 3 numbers";
    static void read(const json& j, glm::vec3& out, FieldReader&) { detail::readFloats<glm::vec3, 3>(j, out, kind); }
    static json write(const glm::vec3& v, FieldWriter&) { return detail::writeFloats<glm::vec3, 3>(v); }
};
template <>
struct FieldTraits<glm::vec4> {
    static constexpr std::string_view kind = "a list of 4 numbers";
    static void read(const json& j, glm::vec4& out, FieldReader&) { detail::readFloats<glm::vec4, 4>(j, out, kind); }
    static json write(const glm::vec4& v, FieldWriter&) { return detail::writeFloats<glm::vec4, 4>(v); }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<glm::quat> {
    static constexpr std::string_view kind = "a list of 3 angles in degrees";
    static void read(const json& j, glm::quat& out, FieldReader&) {
        glm::vec3 e;
        detail::readFloats<glm::vec3, 3>(j, e, kind);
        out = quatFromEuler(e);
    }
    static json write(const glm::quat& q, FieldWriter&) { return detail::writeFloats<glm::vec3, 3>(eulerFromQuat(q)); }
};

// A scene object, written as its id; null for none.
template <>
struct FieldTraits<Ref<GameObject>> {
    static constexpr std::string_view kind = "an object id or null";
    static void read(const json& j, Ref<GameObject>& out, FieldReader& reader) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) throwExpected(kind, j);
        out = &reader.object(j.get<std::string>());
    }
    static json write(const Ref<GameObject>& v, FieldWriter& writer) {
        return v ? writer.idOf(*v) : json(nullptr);
    }
    static GameObject* target(const Ref<GameObject>& v) { return v.get(); }
};

// A component, written as the id of its object: the object's first component of type C.
template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr std::string_view kind = "an object id or null";
    static void read(const json& j, Ref<C>& out, FieldReader& reader) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) throwExpected(kind, j);
        GameObject& object = reader.object(j.get<std::string>());
        C* component = object.getComponent<C>();
        if (!component)
            throw FieldError("object \"" + j.get<std::string>() + "\" has no " + typeNameOf(typeInfoOf<C>()) +
                             " component");
        out = component;
    }
    static json write(const Ref<C>& v, FieldWriter& writer) {
        return v ? writer.idOf(v->gameObject()) : json(nullptr);
    }
    static GameObject* target(const Ref<C>& v) { return v ? &v->gameObject() : nullptr; }
};

template <class E>
struct EnumNames;  // specialise with `static constexpr std::array names{...}` for named enum fields

// Enumerations: written as the member name when EnumNames<E> is given, else as the number.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr std::string_view kind = "an enumeration member";
    static void read(const json& j, E& out, FieldReader&) {
        if (j.is_number_integer()) {
            // Only values the enumeration's type can hold.
            std::underlying_type_t<E> value{};
            NullReader none;
            FieldTraits<std::underlying_type_t<E>>::read(j, value, none);
            out = static_cast<E>(value);
            return;
        }
        if constexpr (requires { EnumNames<E>::names; }) {
            if (j.is_string()) {
                const auto& names = EnumNames<E>::names;
                for (std::size_t i = 0; i < names.size(); ++i) {
                    if (names[i] == j.get<std::string>()) {
                        out = static_cast<E>(i);
                        return;
                    }
                }
            }
        }
        throwExpected(kind, j);
    }
    static json write(E v, FieldWriter&) {
        if constexpr (requires { EnumNames<E>::names; }) {
            const auto i = static_cast<std::size_t>(v);
            if (i < EnumNames<E>::names.size()) return std::string(EnumNames<E>::names[i]);
        }
        return static_cast<std::int64_t>(v);
    }
};

template <class X>
struct FieldTraits<std::vector<X>> {
    static constexpr std::string_view kind = "a list";
    static void read(const json& j, std::vector<X>& out, FieldReader& reader) {
        if (!j.is_array()) throwExpected(kind, j);
        std::vector<X> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) readEntry(j[i], values[i], i, reader);
        out = std::move(values);
    }
    static json write(const std::vector<X>& v, FieldWriter& writer) {
        json a = json::array();
        for (const X& x : v) a.push_back(FieldTraits<X>::write(x, writer));
        return a;
    }
    static GameObject* target(const std::vector<X>& v, std::size_t i)
        requires requires(const X& x) { FieldTraits<X>::target(x); }
    {
        return i < v.size() ? FieldTraits<X>::target(v[i]) : nullptr;
    }
    static void readEntry(const json& j, X& out, std::size_t i, FieldReader& reader) {
        try {
            FieldTraits<X>::read(j, out, reader);
        } catch (const FieldError& e) {
            throw FieldError("entry " + std::to_string(i) + ": " + e.what());
        }
    }
};

// Fixed-size arrays accept a shorter list (the rest keeps its defaults) but not a longer one.
template <class X, std::size_t N>
struct FieldTraits<std::array<X, N>> {
    static constexpr std::string_view kind = "a list";
    static void read(const json& j, std::array<X, N>& out, FieldReader& reader) {
        if (!j.is_array()) throwExpected(kind, j);
        if (j.size() > N) throwExpected("a list of at most " + std::to_string(N) + " entries", j);
        std::array<X, N> values = out;
        for (std::size_t i = 0; i < j.size(); ++i) FieldTraits<std::vector<X>>::readEntry(j[i], values[i], i, reader);
        out = values;
    }
    static json write(const std::array<X, N>& v, FieldWriter& writer) {
        json a = json::array();
        for (const X& x : v) a.push_back(FieldTraits<X>::write(x, writer));
        return a;
    }
    static GameObject* target(const std::array<X, N>& v, std::size_t i)
        requires requires(const X& x) { FieldTraits<X>::target(x); }
    {
        return i < N ? FieldTraits<X>::target(v[i]) : nullptr;
    }
};

}  // namespace eng
