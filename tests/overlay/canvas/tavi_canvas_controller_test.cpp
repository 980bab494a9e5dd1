// The overlay canvas: each live canvas is on both callback lists exactly once and leaves them
// when it is destroyed, so a canvas that removed itself is never called again; the editor hook
// names the canvas and puts it above every other one.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "overlay/canvas/tavi_canvas_controller.h"

namespace {

namespace fs = std::filesystem;

using Canvas = Tavi_CanvasController;

TEST(OverlayCanvas, ACanvasThatRemovesItselfLeavesBothLists) {
    eng::EngineOptions options;
    options.assets = fs::path(TRUCK_SOURCE_DIR) / "tests" / "assets" / "overlay";
    eng::Engine engine(std::move(options));
    ASSERT_TRUE(engine.scenes().loadNow("OverlayStart"));
    engine.frame(0.1);
    Canvas* first = Canvas::live();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Canvas::ALL_Tavi_Panel_Close->size(), 1u);
    EXPECT_EQ(Canvas::ShowPausePanel->size(), 1u);

    // The start-up scene again: its canvas subscribes in its start hook, then goes.
    ASSERT_TRUE(engine.scenes().loadNow("OverlayStart"));
    engine.frame(0.1);
    EXPECT_EQ(engine.world().findAll("Tavi_Canvas").size(), 1u);
    EXPECT_EQ(Canvas::live(), first);
    EXPECT_EQ(Canvas::ALL_Tavi_Panel_Close->size(), 1u);
    EXPECT_EQ(Canvas::ShowPausePanel->size(), 1u);

    Canvas::ShowPausePanel->raise("继续游戏");
    EXPECT_TRUE(first->PausePanel->activeInHierarchy());
    EXPECT_EQ(first->_infoText->text(), "继续游戏");
    Canvas::ALL_Tavi_Panel_Close->raise();
    EXPECT_FALSE(first->PausePanel->activeInHierarchy());
}

TEST(OverlayCanvas, TheEditorHookNamesTheCanvasAndDrawsItOnTop) {
    eng::EngineOptions options;
    options.mode = eng::World::Mode::Edit;
    eng::Engine engine(std::move(options));
    engine.scenes().createScene("Edit");
    eng::GameObject& object = eng::createObject("Canvas");
    auto& canvas = object.addComponent<eng::Canvas>();
    object.addComponent<Canvas>();
    EXPECT_EQ(object.name(), "Tavi_Canvas");
    EXPECT_EQ(canvas.sortingOrder(), eng::Canvas::kMaxSortingOrder);
}

}  // namespace
