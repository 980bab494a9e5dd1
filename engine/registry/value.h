// Arguments of operations callable by name: none, or one bool, int, float or text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace eng {

enum class ArgKind { None, Bool, Int, Float, Text };

std::string_view argKindName(ArgKind kind);

using Arg = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

// Parses text as an argument of the given kind ("true"/"false", decimal integers, decimal
// numbers, any text). Returns false when the text does not fit.
bool parseArg(std::string_view text, ArgKind kind, Arg& out);
std::string formatArg(const Arg& arg);

template <class A>
constexpr ArgKind argKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view> ||
                       std::is_same_v<D, const char*>)
        return ArgKind::Text;
    else static_assert(sizeof(D) == 0, "operations take bool, integer, enum, float or text arguments");
}

// Converts a parsed argument to the parameter type A. The kind was checked beforehand.
template <class A>
decltype(auto) argAs(const Arg& arg) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return std::get<bool>(arg);
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) return static_cast<D>(std::get<std::int32_t>(arg));
    else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(std::get<float>(arg));
    else if constexpr (std::is_same_v<D, std::string_view>) return std::string_view(std::get<std::string>(arg));
    else if constexpr (std::is_same_v<D, const char*>) return std::get<std::string>(arg).c_str();
    else return static_cast<const std::string&>(std::get<std::string>(arg));
}

}  // namespace eng
