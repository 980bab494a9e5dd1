// Size setting of both pop-out panels along the configured axis; an axis value outside the two
// leaves the rectangle alone.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "overlay/popout/pop_out_controller.h"

namespace {

// Sets the same size of 42 under several axis values and compares the whole rectangle. The side
// across the axis comes from the panel's configured width or height, not from the rectangle's
// earlier size: horizontal gives 42 x 120, vertical 250 x 42.
TEST(PopOutSize, SetSizeGrowsAlongTheAxisAndKeepsTheOtherSide) {
    struct Case {
        PopOutPanel::popDir direction;
        glm::vec2 size;
    };
    const Case cases[] = {
        {PopOutPanel::popDir::Horizontal, {42.0f, 120.0f}},
        {PopOutPanel::popDir::Vertical, {250.0f, 42.0f}},
        {static_cast<PopOutPanel::popDir>(2), {10.0f, 20.0f}},
        {static_cast<PopOutPanel::popDir>(-1), {10.0f, 20.0f}},
    };
    eng::Engine engine;
    eng::GameObject& object = eng::createObject("Panel");
    auto& rect = object.addComponent<eng::RectTransform>();
    auto& panel = object.addComponent<PopOutController>();
    panel._rect = &rect;
    panel.PanelWidth = 250.0f;
    panel.PanelHeight = 120.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // Start each case from 10 x 20, so an untouched rectangle is told apart from the result of
        // the case before.
        rect.setSizeDelta({10.0f, 20.0f});
        panel._popOutDirection = c.direction;
        panel.SetSize(42.0f);
        EXPECT_EQ(rect.sizeDelta(), c.size);
    }
}

}  // namespace
