/*
 * Searches and edits one row's names by linear scan, keeping them in the order they were added.
 */
#include "ads/catalogue/btn_list.h"

#include <algorithm>

BtnList::BtnList(ADType ListName) : name(memberName(ListName)), m_adType(ListName) {}

bool BtnList::Contains(const std::string& btn_name) const {
    return std::find(按钮列表.begin(), 按钮列表.end(), btn_name) != 按钮列表.end();
}

void BtnList::Add(const std::string& btn_name) { 按钮列表.push_back(btn_name); }

void BtnList::Remove(const std::string& btn_name) {
    // The end check is needed because erasing end() is undefined.
    if (auto it = std::find(按钮列表.begin(), 按钮列表.end(), btn_name); it != 按钮列表.end()) 按钮列表.erase(it);
}
