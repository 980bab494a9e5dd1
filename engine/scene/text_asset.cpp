/*
 * Turns a resource name into a pointer to the cached text when a field is read, and back into the
 * name when it is written.
 */
#include "engine/scene/text_asset.h"

#include <fmt/format.h>

#include "engine/core/engine.h"

namespace eng {

TextAsset TextAsset::load(std::string_view name) {
    TextAsset asset;
    if (const std::string* text = resources().text(name)) {
        asset.name_ = std::string(name);
        asset.text_ = text;
    }
    return asset;
}

const std::string& TextAsset::text() const {
    // Static, so that the reference returned for an empty asset stays valid after the call.
    static const std::string none;
    return text_ ? *text_ : none;
}

void FieldTraits<TextAsset>::read(const json& j, TextAsset& out, FieldReader&) {
    if (j.is_null()) {
        out = TextAsset();
        return;
    }
    if (!j.is_string()) throwExpected(kind, j);
    // Loaded into a local first, so an unknown name throws with out unchanged.
    TextAsset asset = TextAsset::load(j.get<std::string>());
    if (!asset) throw FieldError(fmt::format("no text resource \"{}\"", j.get<std::string>()));
    out = std::move(asset);
}

json FieldTraits<TextAsset>::write(const TextAsset& v, FieldWriter&) { return v ? json(v.name()) : json(nullptr); }

}  // namespace eng
