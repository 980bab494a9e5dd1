// A debugging entry point of the advertising layer: code that raises an advertisement names
// the object that triggered it, and the test panel shows that name. Names in pressedBtnName
// are not shown; nothing adds any yet, so every press shows.
#pragma once

#include <string>
#include <vector>

#include "engine/registry/statics.h"

class ADTools {
public:
    ADTools() = delete;

    static inline eng::Static<std::vector<std::string>> pressedBtnName{};

    // PressButton("UnKnowObject").
    static void PressButton();
    // Opens the test panel with "触发弹窗的对象名称为：" and the name, unless the name is held.
    static void PressButton(const std::string& _name);
    // PressButtonFinish("UnKnowObject").
    static void PressButtonFinish();
    // Lets the name show again.
    static void PressButtonFinish(const std::string& _name);

private:
    static inline eng::Static<bool> _isInited{false};

    static void InitTools();
};
