// The pop-out test panel (NativeTestManager), reached through the type registry: the touch
// probe only needs it when the overlay is part of the build, and does nothing without it.
#pragma once

#include <string>
#include <vector>

namespace ads::test_panel {

// What the probe shows for its count-th touch: the count, "你点击到了这些按钮：\n" and the hit
// names, each followed by ";\n".
std::string touchReport(int count, const std::vector<std::string>& hits);
// The camera report: "正在使用的摄像机们为：\n" and the camera names, each followed by ";".
std::string cameraReport(const std::vector<std::string>& names);

// Opens the panel showing text (made on first use); nothing when there is no panel type.
void show(const std::string& text);
// Closes the live panel; nothing when there is none.
void closeLive();

}  // namespace ads::test_panel
