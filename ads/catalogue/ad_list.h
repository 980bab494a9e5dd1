// The button catalogue: for each button role (ADType) a row of button names. Loaded from the
// resource "btnManager":
//
//   { "type": "ADList", "fields": { "按钮列表": [
//       { "name": "OV都弹广告按钮", "按钮列表": ["ResumeButton"] },
//       ... nine rows, in ADType order ... ] } }
//
// A file whose rows are not exactly nine is refused, so every lookup by role finds its row.
// The game changes the loaded catalogue only in memory (the watcher's developer key chords);
// nothing writes it back.
#pragma once

#include <vector>

#include "ads/catalogue/btn_list.h"
#include "engine/registry/type_registry.h"
#include "engine/scene/resources.h"

class ADList : public eng::DataAsset {
public:
    ADList();

    // Switches kept with the asset; nothing consults them.
    bool 关闭Log = false;
    bool 打印按钮名字 = true;
    bool 接口Log = false;
    // Row i belongs to the ADType of value i.
    std::vector<BtnList> 按钮列表;

    // The row of a role; null for a value outside ADType.
    BtnList* row(ADType type);

    static void reflect(eng::TypeBuilder<ADList>& t);
};

// Catalogue rows in files: nine objects with the row's "name" and its "按钮列表" of names.
template <>
struct eng::FieldTraits<std::vector<BtnList>> {
    static constexpr std::string_view kind = "a list of nine button rows";
    static void read(const json& j, std::vector<BtnList>& out, FieldReader& reader);
    static json write(const std::vector<BtnList>& rows, FieldWriter& writer);
};
