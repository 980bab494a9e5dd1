// A text resource held by a field: the text asset NAME (assets/resources/NAME.txt) of the
// running engine, or none. The text itself stays in the engine's resource cache, so holding one
// copies nothing.
//
// In scene files such a field is written as the resource's name, or null for none; a name
// without a text resource is refused when the scene loads.
#pragma once

#include <string>
#include <string_view>

#include "engine/registry/field_traits.h"

namespace eng {

class TextAsset {
public:
    TextAsset() = default;

    // The text resource NAME of the running engine; none when there is no such resource.
    static TextAsset load(std::string_view name);

    explicit operator bool() const { return text_ != nullptr; }
    const std::string& name() const { return name_; }
    // The whole text, exactly as the file holds it; empty for none.
    const std::string& text() const;

private:
    std::string name_;
    const std::string* text_ = nullptr;  // in the engine's resource cache, which lives as long as the engine
};

template <>
struct FieldTraits<TextAsset> {
    static constexpr std::string_view kind = "a text resource name or null";
    static void read(const json& j, TextAsset& out, FieldReader& reader);
    static json write(const TextAsset& v, FieldWriter& writer);
};

}  // namespace eng
