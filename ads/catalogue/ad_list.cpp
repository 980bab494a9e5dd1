/*
 * Builds the button catalogue and converts it to and from JSON. The rule behind all of it is that
 * a row's index equals the numeric value of its ADType; the constructor, the lookup and the reader
 * keep to it. Reading is strict about row count, entry type and keys, and an error inside a row
 * names that row.
 */
#include "ads/catalogue/ad_list.h"

#include <string>

ENG_REGISTER(ADList);

ADList::ADList() {
    按钮列表.reserve(kADTypeCount);
    for (int i = 0; i < kADTypeCount; ++i) 按钮列表.emplace_back(static_cast<ADType>(i));
}

BtnList* ADList::row(ADType type) {
    // A negative value turns into a huge index, so the one bound check covers both ends: -1 and 9
    // both give null.
    const auto i = static_cast<std::size_t>(type);
    return i < 按钮列表.size() ? &按钮列表[i] : nullptr;
}

void ADList::reflect(eng::TypeBuilder<ADList>& t) {
    t.field("关闭Log", &ADList::关闭Log)
        .field("打印按钮名字", &ADList::打印按钮名字)
        .field("接口Log", &ADList::接口Log)
        .field("按钮列表", &ADList::按钮列表);
}

namespace eng {

void FieldTraits<std::vector<BtnList>>::read(const json& j, std::vector<BtnList>& out, FieldReader& reader) {
    if (!j.is_array()) throwExpected(kind, j);
    if (j.size() != kADTypeCount)
        throw FieldError("needs " + std::to_string(kADTypeCount) + " rows, one per button role, found " +
                         std::to_string(j.size()));
    std::vector<BtnList> rows;
    rows.reserve(kADTypeCount);
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string where = "row " + std::to_string(i) + ": ";
        const json& entry = j[i];
        if (!entry.is_object()) throw FieldError(where + "expected an object, found " + describeJson(entry));
        // The role comes from the position; a missing key leaves the role's default name or an
        // empty list.
        BtnList& row = rows.emplace_back(static_cast<ADType>(i));
        for (const auto& [key, value] : entry.items()) {
            if (key != "name" && key != "按钮列表")
                throw FieldError(where + "unknown key \"" + key + "\" (expected one of: name, 按钮列表)");
            try {
                if (key == "name") FieldTraits<std::string>::read(value, row.name, reader);
                else FieldTraits<std::vector<std::string>>::read(value, row.按钮列表, reader);
            } catch (const FieldError& e) {
                // Nested errors gain their place, as in "row 3: name: ...".
                throw FieldError(where + key + ": " + e.what());
            }
        }
    }
    // Assigned last, so a throw on the way leaves the caller's catalogue as it was.
    out = std::move(rows);
}

json FieldTraits<std::vector<BtnList>>::write(const std::vector<BtnList>& rows, FieldWriter& writer) {
    json a = json::array();
    for (const BtnList& row : rows)
        a.push_back({{"name", row.name}, {"按钮列表", FieldTraits<std::vector<std::string>>::write(row.names(), writer)}});
    return a;
}

}  // namespace eng
