// The button roles of the catalogue and the advertisement calls of a click component.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/registry/field_traits.h"

// A button's role; the value is the index of the role's row in the catalogue.
enum class ADType : std::int32_t {
    OV都弹广告按钮 = 0,    // ShowOV()
    OPPO广告的按钮 = 1,    // ShowOPPO()
    VIVO广告的按钮 = 2,    // ShowVIVO()
    测试原生的按钮 = 3,    // ShowTestNative()
    测试插屏的按钮 = 4,    // ShowTestTable()
    游戏操作的按钮 = 5,    // ShowADOnPlay(), no default advertisement
    激励广告的按钮 = 6,    // nothing, no default advertisement
    不接广告的按钮 = 7,    // nothing, no default advertisement
    更新列表的按钮 = 8,    // the watcher looks for new controls
};

inline constexpr int kADTypeCount = 9;

// The host method a click component calls: the member name is sent unchanged.
enum class ADClass : std::int32_t {
    ShowTestNative = 0,
    ShowTestTable = 1,
    ShowADOnPlay = 2,
    ShowADOnAnyWhere = 3,
    ShowOPPO = 4,
    ShowVIVO = 5,
    ShowOV = 6,
};

template <>
struct eng::EnumNames<ADType> {
    static constexpr std::array<std::string_view, kADTypeCount> names{
        "OV都弹广告按钮", "OPPO广告的按钮", "VIVO广告的按钮", "测试原生的按钮", "测试插屏的按钮",
        "游戏操作的按钮", "激励广告的按钮", "不接广告的按钮", "更新列表的按钮"};
};

template <>
struct eng::EnumNames<ADClass> {
    static constexpr std::array<std::string_view, 7> names{"ShowTestNative", "ShowTestTable", "ShowADOnPlay",
                                                          "ShowADOnAnyWhere", "ShowOPPO", "ShowVIVO", "ShowOV"};
};

// The member name of a value; empty for a value outside the enumeration.
template <class E>
std::string_view memberName(E value) {
    const auto i = static_cast<std::size_t>(value);
    return i < eng::EnumNames<E>::names.size() ? eng::EnumNames<E>::names[i] : std::string_view();
}
