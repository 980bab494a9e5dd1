// ADTools: a press shows the triggering object's name on the test panel unless the name is
// held in pressedBtnName; finishing a press lets the name show again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "overlay/popout/ad_tools.h"
#include "overlay/popout/native_test_manager.h"
#include "support/overlay_tools_assets.h"

namespace {

std::string panelText() {
    NativeTestManager* panel = NativeTestManager::live();
    return panel ? panel->_infoText->text() : "(no panel)";
}

TEST(AdTools, HeldNamesAreNotShownUntilTheirPressFinishes) {
    eng::Engine engine(support::overlayToolsAssets());
    engine.scenes().loadNow("ToolsOther");
    ADTools::PressButton("First");  // initialises the tools, which empties the held names
    EXPECT_EQ(panelText(), "触发弹窗的对象名称为：First");
    ADTools::pressedBtnName->push_back("Held");
    struct Step {
        void (*act)();
        std::string text;
    };
    const Step steps[] = {
        {[] { ADTools::PressButton("Held"); }, "触发弹窗的对象名称为：First"},
        {[] { ADTools::PressButton(); }, "触发弹窗的对象名称为：UnKnowObject"},
        {[] { ADTools::PressButtonFinish("Other"); }, "触发弹窗的对象名称为：UnKnowObject"},
        {[] { ADTools::PressButton("Held"); }, "触发弹窗的对象名称为：UnKnowObject"},
        {[] { ADTools::PressButtonFinish("Held"); }, "触发弹窗的对象名称为：UnKnowObject"},
        {[] { ADTools::PressButton("Held"); }, "触发弹窗的对象名称为：Held"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(panelText(), step.text);
    }
    EXPECT_TRUE(ADTools::pressedBtnName->empty());
}

TEST(AdTools, TheFirstCallOfAnyKindEmptiesTheHeldNames) {
    eng::Engine engine(support::overlayToolsAssets());
    engine.scenes().loadNow("ToolsOther");
    ADTools::pressedBtnName->push_back("Held");
    ADTools::PressButtonFinish();
    ADTools::pressedBtnName->push_back("Held");
    ADTools::PressButton("Held");
    EXPECT_EQ(panelText(), "(no panel)") << "initialised once only";
}

}  // namespace
