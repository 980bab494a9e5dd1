// What the touch probe shows on the test panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/triggers/test_panel.h"

namespace {

using Names = std::vector<std::string>;

// Compares each report with its exact text: the count stands directly before the heading, repeated
// names are kept on lines of their own, and camera names share one line.
TEST(TestPanelText, TouchAndCameraReports) {
    EXPECT_EQ(ads::test_panel::touchReport(1, {}), "1你点击到了这些按钮：\n");
    EXPECT_EQ(ads::test_panel::touchReport(12, Names{"Crate", "Crate"}), "12你点击到了这些按钮：\nCrate;\nCrate;\n");
    EXPECT_EQ(ads::test_panel::cameraReport({}), "正在使用的摄像机们为：\n");
    EXPECT_EQ(ads::test_panel::cameraReport(Names{"Main", "Side"}), "正在使用的摄像机们为：\nMain;Side;");
}

}  // namespace
