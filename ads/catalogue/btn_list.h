// One row of the button catalogue: the scene-object names of the buttons of one role.
#pragma once

#include <string>
#include <vector>

#include "ads/catalogue/ad_type.h"

class BtnList {
public:
    explicit BtnList(ADType ListName);

    // The member name of the row's role ("OV都弹广告按钮" for row 0); stored with the catalogue.
    std::string name;

    // Exact, case-sensitive match.
    bool Contains(const std::string& btn_name) const;
    // Appends, duplicates included: callers that want a name once test Contains first.
    void Add(const std::string& btn_name);
    // Removes the first equal name, if any.
    void Remove(const std::string& btn_name);
    ADType adType() const { return m_adType; }

    const std::vector<std::string>& names() const { return 按钮列表; }

private:
    friend struct eng::FieldTraits<std::vector<BtnList>>;

    ADType m_adType;  // not stored: a row's role is its place in the catalogue
    std::vector<std::string> 按钮列表;
};
