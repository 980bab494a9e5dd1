// The editor build of the tip manager's panels: the hierarchy, sizes and places in canvas units
// of the 1280 x 720 reference, fonts and texts, the pause panel's controller and the canvas
// set-up; panels that exist already are kept; the scene the build writes plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "overlay/pause/tavi_pause_panel_controller.h"
#include "overlay/pause/tavi_pause_panel_manager.h"
#include "support/temp_assets.h"

namespace {

// Builds the tip panels in an edit-mode engine and measures what came out; one test then saves
// that result and loads it in a play engine. Adding the manager component is what triggers the
// build, so the constructor gives the root its rect and canvas first and the manager last. The
// tests then reach the built objects by path below the root. The objects belong to the engine held
// here, so the raw pointers to the root and the manager are good only while this struct lives.
struct Built {
    Built() {
        eng::EngineOptions options;
        options.mode = eng::World::Mode::Edit;
        engine = std::make_unique<eng::Engine>(std::move(options));
        engine->scenes().createScene("Edit");
        root = &eng::createObject("Tips");
        root->addComponent<eng::RectTransform>();
        root->addComponent<eng::Canvas>();
        manager = &root->addComponent<Tavi_PausePanelManager>();
    }
    // Looks a path up below the root, such as "TipPanel/Button/Text". A missing object throws with
    // its path, so a test fails with a readable message instead of following a null pointer.
    eng::GameObject& at(const std::string& path) const {
        eng::Transform* found = root->transform().find(path);
        if (!found) throw std::runtime_error("no " + path);
        return found->gameObject();
    }

    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* root = nullptr;
    Tavi_PausePanelManager* manager = nullptr;
};

TEST(PausePanelBuild, MakesTheHierarchyWithItsSizesPlacesAndTexts) {
    const Built b;
    // The root was created as "Tips", so this name can only come from the build.
    EXPECT_EQ(b.root->name(), "Tavi_PausePanelManager");
    const auto& canvas = *b.root->getComponent<eng::Canvas>();
    EXPECT_EQ(canvas.sortingOrder(), 32767);
    EXPECT_EQ(canvas.scaleMode(), eng::Canvas::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(canvas.referenceResolution(), glm::vec2(1280.0f, 720.0f));

    struct Element {
        const char* path;
        glm::vec2 centre;  // canvas units from the lower-left corner
        glm::vec2 size;
        const char* text;  // of its label; null for no label
    };
    // Rects are measured in canvas space, so a child's centre includes its parent's place. The tip
    // panel is centred at y 360 and 600 high, which puts its bottom edge at 360 - 300 = 60; the
    // button's centre is then 60 + 63 + 37.5 = 160.5.
    const Element elements[] = {
        {"TipPanel", {640.0f, 360.0f}, {800.0f, 600.0f}, nullptr},
        {"TipPanel/Text", {640.0f, 410.0f}, {600.0f, 300.0f}, "记得修改一下这个的尺寸"},
        // On the panel's bottom edge (y 60): inset 63, 75 high.
        {"TipPanel/Button", {640.0f, 160.5f}, {225.0f, 75.0f}, nullptr},
        {"TipPanel/Button/Text", {640.0f, 160.5f}, {225.0f, 75.0f}, "好的"},
        {"Tavi_PausePanel", {640.0f, 360.0f}, {1280.0f, 720.0f}, nullptr},
        {"Tavi_PausePanel/Button", {640.0f, 350.0f}, {225.0f, 75.0f}, nullptr},
        {"Tavi_PausePanel/Button/Text", {640.0f, 350.0f}, {225.0f, 75.0f}, "继续游戏"},
    };
    for (const Element& e : elements) {
        SCOPED_TRACE(e.path);
        const eng::GameObject& o = b.at(e.path);
        // A scale other than 1 could hide a wrong size, so the scale is checked apart from the
        // rect.
        EXPECT_EQ(o.transform().localScale(), glm::vec3(1.0f));
        const eng::UiRect rect = o.getComponent<eng::RectTransform>()->canvasRect();
        EXPECT_NEAR(rect.center().x, e.centre.x, 1e-3f);
        EXPECT_NEAR(rect.center().y, e.centre.y, 1e-3f);
        EXPECT_NEAR(rect.width(), e.size.x, 1e-3f);
        EXPECT_NEAR(rect.height(), e.size.y, 1e-3f);
        // Panels and buttons carry no text of their own here; their labels are separate entries
        // further down the path.
        if (!e.text) continue;
        const auto& label = *o.getComponent<eng::Text>();
        EXPECT_EQ(label.text(), e.text);
        EXPECT_EQ(label.fontSize(), 45);
        EXPECT_EQ(label.color(), eng::Color::black());
        EXPECT_EQ(label.alignment(), eng::TextAnchor::MiddleCenter);
    }
    // Only the tip's text is checked for overflow: a long tip wraps at the 600 unit width and may
    // run on below the 300 unit height instead of being cut.
    const auto& tipText = *b.at("TipPanel/Text").getComponent<eng::Text>();
    EXPECT_EQ(tipText.verticalOverflow(), eng::VerticalWrapMode::Overflow);
    EXPECT_EQ(tipText.horizontalOverflow(), eng::HorizontalWrapMode::Wrap);

    // Addresses are compared, not names, so the manager's fields must refer to these very objects.
    EXPECT_EQ(b.manager->TipPanel.get(), &b.at("TipPanel"));
    EXPECT_EQ(b.manager->TipPanelText.get(), &tipText);
    EXPECT_EQ(b.manager->PausePanel.get(), &b.at("Tavi_PausePanel"));
    // The build leaves the tip panel active and the pause panel inactive. This is the state in the
    // editor; at play both start hidden, as the last test shows.
    EXPECT_TRUE(b.at("TipPanel").activeSelf());
    EXPECT_FALSE(b.at("Tavi_PausePanel").activeSelf());
    EXPECT_NE(b.at("Tavi_PausePanel").getComponent<Tavi_PausePanelController>(), nullptr);
    for (const char* panel : {"TipPanel", "Tavi_PausePanel"}) {
        EXPECT_NE(b.at(panel).getComponent<eng::Image>(), nullptr) << panel;
        EXPECT_NE(b.at(std::string(panel) + "/Button").getComponent<eng::Button>(), nullptr) << panel;
    }
}

// The changed text serves as a mark: if the second attach rebuilt the label, the mark would be
// lost. The child counts catch the other failure, a second set of panels beside the first. Two
// children under the root are the two panels, and two under the tip panel are its text and its
// button.
TEST(PausePanelBuild, KeepsPanelsThatExistAlready) {
    const Built b;
    b.at("TipPanel/Text").getComponent<eng::Text>()->setText("改过的");
    b.manager->onEditorAttach();
    EXPECT_EQ(b.root->transform().childCount(), 2u);
    EXPECT_EQ(b.at("TipPanel").transform().childCount(), 2u);
    EXPECT_EQ(b.manager->TipPanelText->text(), "改过的");
}

// Uses a bare object without a manager or canvas, so the name can only come from attaching the
// controller.
TEST(PausePanelBuild, TheControllerNamesItsPanel) {
    eng::EngineOptions options;
    options.mode = eng::World::Mode::Edit;
    eng::Engine engine(std::move(options));
    engine.scenes().createScene("Edit");
    eng::GameObject& panel = eng::createObject("Anything");
    panel.addComponent<Tavi_PausePanelController>();
    EXPECT_EQ(panel.name(), "Tavi_PausePanel");
}

TEST(PausePanelBuild, TheWrittenSceneStartsWithBothPanelsHiddenAndShowsATip) {
    support::TempAssets assets;
    std::filesystem::create_directories(assets.scenePath("Tips").parent_path());
    {
        // The inner scope ends the edit engine once the scene is written, so the play engine below
        // starts with no other engine alive and everything it shows comes from the file.
        const Built b;
        b.engine->saveScene(assets.scenePath("Tips"));
    }
    assets.buildList({"Tips"});
    eng::Engine engine(assets.options());
    ASSERT_TRUE(engine.scenes().loadNow("Tips"));
    // One frame has to run before the checks, because the hiding is done by the start hook and not
    // by the load.
    engine.frame(0.1);
    Tavi_PausePanelManager* manager = Tavi_PausePanelManager::live();
    ASSERT_NE(manager, nullptr);
    // The start hook wired the stored panels and hid both.
    ASSERT_TRUE(manager->PausePanel);
    EXPECT_FALSE(manager->TipPanel->activeInHierarchy());
    EXPECT_FALSE(manager->PausePanel->activeInHierarchy());
    // The tip panel was hidden a moment ago, so this shows that the references read back from the
    // file still lead to the panel and its label.
    manager->ShowTip("你好");
    EXPECT_TRUE(manager->TipPanel->activeInHierarchy());
    EXPECT_EQ(manager->TipPanelText->text(), "你好");
}

}  // namespace
