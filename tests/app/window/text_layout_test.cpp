// Text blocks placed in their label's rectangle by alignment, and cut to the lines that begin
// inside it.
#include <gtest/gtest.h>

#include "app/window/text_layout.h"

namespace {

using eng::TextAnchor;

const eng::UiRect kRect{{100, 100}, {300, 160}};  // 200 x 60 pixels

TEST(TextLayout, AnchorsPlaceTheBlockOnWholePixels) {
    const glm::vec2 block(51, 20);
    EXPECT_EQ(app::placeText(kRect, block, 20, TextAnchor::UpperLeft, true).box, (eng::UiRect{{100, 140}, {151, 160}}));
    EXPECT_EQ(app::placeText(kRect, block, 20, TextAnchor::MiddleCenter, true).box.min, glm::vec2(175, 120));
    EXPECT_EQ(app::placeText(kRect, block, 20, TextAnchor::LowerRight, true).box, (eng::UiRect{{249, 100}, {300, 120}}));
}

TEST(TextLayout, TruncateKeepsTheLinesThatBeginInsideAndAtLeastOne) {
    // Four lines of 25 pixels in 60: the third begins at 50, inside; the fourth at 75.
    const app::TextPlacement cut = app::placeText(kRect, {80, 100}, 25, TextAnchor::UpperLeft, true);
    EXPECT_EQ(cut.lines, 3);
    EXPECT_EQ(cut.box, (eng::UiRect{{100, 85}, {180, 160}}));
    const app::TextPlacement all = app::placeText(kRect, {80, 100}, 25, TextAnchor::UpperLeft, false);
    EXPECT_EQ(all.lines, 4);
    EXPECT_EQ(all.box.height(), 100.0f);
    const eng::UiRect thin{{0, 0}, {100, 5}};
    EXPECT_EQ(app::placeText(thin, {80, 50}, 25, TextAnchor::MiddleLeft, true).lines, 1);
}

}  // namespace
