// Layout rectangles: anchors, pivot, sizes along anchors, insets from edges, local scale, the
// canvas scaler, and the pause and tip panel hierarchy of the overlay, checked number by number.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using eng::RectTransform;
using eng::UiRect;
using Axis = eng::RectTransform::Axis;
using Edge = eng::RectTransform::Edge;

void expectRect(const UiRect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3);
    EXPECT_NEAR(r.min.y, min.y, 1e-3);
    EXPECT_NEAR(r.max.x, max.x, 1e-3);
    EXPECT_NEAR(r.max.y, max.y, 1e-3);
}

RectTransform& rectOf(eng::GameObject& o) { return *o.getComponent<RectTransform>(); }

// The overlay's three build steps: a panel (height 600, then width 800), a text sized to its
// parent, and a button on the parent's bottom edge with its own text.
eng::GameObject& createPanel(eng::GameObject& manager, const std::string& name) {
    eng::GameObject& panel = eng::World::current().createObject(name, &manager.transform());
    auto& rect = panel.addComponent<RectTransform>();
    panel.addComponent<eng::Image>();
    rect.setSizeWithCurrentAnchors(Axis::Vertical, 600);
    rect.setSizeWithCurrentAnchors(Axis::Horizontal, 800);
    return panel;
}

eng::Text& createText(eng::GameObject& parent) {
    eng::GameObject& o = eng::World::current().createObject("Text", &parent.transform());
    auto& text = o.addComponent<eng::Text>();
    auto& rect = o.addComponent<RectTransform>();
    text.setFontSize(45);
    text.setColor(eng::Color::black());
    text.setAlignment(eng::TextAnchor::MiddleCenter);
    const glm::vec2 size = rectOf(parent).size();
    rect.setSizeWithCurrentAnchors(Axis::Vertical, size.y);
    rect.setSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    return text;
}

eng::GameObject& createButton(eng::GameObject& panel, const std::string& label) {
    eng::GameObject& o = eng::World::current().createObject("Button", &panel.transform());
    auto& rect = o.addComponent<RectTransform>();
    o.addComponent<eng::Image>();
    o.addComponent<eng::Button>();
    rect.setInsetAndSizeFromParentEdge(Edge::Bottom, 63, 75);
    rect.setSizeWithCurrentAnchors(Axis::Horizontal, 225);
    createText(o).setText(label);
    return o;
}

TEST(Layout, PauseAndTipPanelHierarchyOnScreensOfEverySize) {
    // The canvas scales with the screen from 1280 x 720, so every screen rectangle is the
    // reference one times the screen's scale.
    const struct {
        int width, height;
        float scale;
    } screens[] = {{1280, 720, 1.0f}, {1920, 1080, 1.5f}, {640, 360, 0.5f}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        eng::Engine engine;
        engine.service<eng::Screen>().width = screen.width;
        engine.service<eng::Screen>().height = screen.height;
        const float k = screen.scale;

        eng::GameObject& manager = uitest::makeCanvas("Tavi_PausePanelManager", 32767);
        auto& canvas = *manager.getComponent<eng::Canvas>();
        canvas.setScaleMode(eng::Canvas::ScaleMode::ScaleWithScreenSize);
        canvas.setReferenceResolution({1280, 720});
        EXPECT_FLOAT_EQ(canvas.scale(), k);
        EXPECT_EQ(rectOf(manager).sizeDelta(), glm::vec2(1280, 720));

        eng::GameObject& tip = createPanel(manager, "TipPanel");
        eng::Text& tipText = createText(tip);
        auto& tipTextRect = *tipText.gameObject().getComponent<RectTransform>();
        EXPECT_EQ(tipTextRect.size(), glm::vec2(800, 600));  // first sized to its parent
        tipText.setVerticalOverflow(eng::VerticalWrapMode::Overflow);
        tipText.setHorizontalOverflow(eng::HorizontalWrapMode::Wrap);
        tipTextRect.setAnchoredPosition({0, 50});
        tipTextRect.setSizeWithCurrentAnchors(Axis::Vertical, 300);
        tipTextRect.setSizeWithCurrentAnchors(Axis::Horizontal, 600);
        eng::GameObject& okButton = createButton(tip, "好的");

        eng::GameObject& pause = createPanel(manager, "PausePanel");
        eng::GameObject& continueButton = createButton(pause, "继续游戏");
        const glm::vec2 canvasSize = rectOf(manager).size();
        rectOf(pause).setSizeWithCurrentAnchors(Axis::Horizontal, canvasSize.x);
        rectOf(pause).setSizeWithCurrentAnchors(Axis::Vertical, canvasSize.y);
        rectOf(continueButton).setAnchoredPosition({0, 350});

        // Tip panel: 800 x 600 in the middle of the canvas.
        expectRect(rectOf(tip).screenRect(), k * glm::vec2(240, 60), k * glm::vec2(1040, 660));
        // Its text: 600 x 300, 50 above the panel's centre.
        expectRect(tipTextRect.screenRect(), k * glm::vec2(340, 260), k * glm::vec2(940, 560));
        // Its button: bottom edge 63 above the panel's, 75 high, so the centre 100.5 above it.
        RectTransform& ok = rectOf(okButton);
        EXPECT_EQ(ok.anchorMin(), glm::vec2(0.5f, 0.0f));
        EXPECT_EQ(ok.anchorMax(), glm::vec2(0.5f, 0.0f));
        EXPECT_EQ(ok.anchoredPosition(), glm::vec2(0, 100.5f));
        EXPECT_EQ(ok.sizeDelta(), glm::vec2(225, 75));
        EXPECT_NEAR(ok.canvasRect().center().y - rectOf(tip).canvasRect().min.y, 100.5f, 1e-3);
        expectRect(ok.screenRect(), k * glm::vec2(527.5f, 123), k * glm::vec2(752.5f, 198));
        // The button's label fills the button.
        RectTransform& okText = *okButton.transform().child(0)->gameObject().getComponent<RectTransform>();
        EXPECT_EQ(okText.size(), glm::vec2(225, 75));
        expectRect(okText.screenRect(), k * glm::vec2(527.5f, 123), k * glm::vec2(752.5f, 198));

        // Pause panel: the whole canvas; its button's centre 350 above the bottom, centred.
        expectRect(rectOf(pause).screenRect(), {0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)});
        RectTransform& resume = rectOf(continueButton);
        EXPECT_EQ(resume.anchoredPosition(), glm::vec2(0, 350));
        expectRect(resume.screenRect(), k * glm::vec2(527.5f, 312.5f), k * glm::vec2(752.5f, 387.5f));
    }
}

TEST(Layout, InsetFromEachEdgeKeepsTheInsetWhateverThePivot) {
    eng::Engine engine;
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::GameObject& parent = uitest::makeElement("P", canvas, {30, -20}, {400, 300});
    eng::GameObject& child = uitest::makeElement("E", parent, {0, 0}, {40, 40});
    RectTransform& rect = rectOf(child);
    const UiRect p = rectOf(parent).canvasRect();
    for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
        for (glm::vec2 pivot : {glm::vec2(0.5f), glm::vec2(0.0f, 1.0f), glm::vec2(0.8f, 0.1f)}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(edge)) + " pivot " + std::to_string(pivot.x));
            rect.setPivot(pivot);
            rect.setInsetAndSizeFromParentEdge(edge, 12, 50);
            const UiRect r = rect.canvasRect();
            switch (edge) {
                case Edge::Left: EXPECT_NEAR(r.min.x - p.min.x, 12, 1e-3); EXPECT_NEAR(r.width(), 50, 1e-3); break;
                case Edge::Right: EXPECT_NEAR(p.max.x - r.max.x, 12, 1e-3); EXPECT_NEAR(r.width(), 50, 1e-3); break;
                case Edge::Top: EXPECT_NEAR(p.max.y - r.max.y, 12, 1e-3); EXPECT_NEAR(r.height(), 50, 1e-3); break;
                case Edge::Bottom: EXPECT_NEAR(r.min.y - p.min.y, 12, 1e-3); EXPECT_NEAR(r.height(), 50, 1e-3); break;
            }
        }
    }
}

TEST(Layout, SizeAlongStretchedAnchorsGoesIntoSizeDelta) {
    eng::Engine engine;
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::GameObject& parent = uitest::makeElement("P", canvas, {0, 0}, {400, 200});
    RectTransform& rect = rectOf(uitest::makeElement("E", parent, {0, 0}, {0, 0}));
    rect.setAnchorMin({0.25f, 0.0f});
    rect.setAnchorMax({0.75f, 1.0f});
    EXPECT_EQ(rect.size(), glm::vec2(200, 200));  // the anchors alone give half the width
    rect.setSizeWithCurrentAnchors(Axis::Horizontal, 300);
    rect.setSizeWithCurrentAnchors(Axis::Vertical, 150);
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(100, -50));
    EXPECT_EQ(rect.size(), glm::vec2(300, 150));
    // rect() is relative to the pivot; the parent growing widens the element with it.
    expectRect(rect.rect(), {-150, -75}, {150, 75});
    rectOf(parent).setSizeDelta({600, 200});
    EXPECT_EQ(rect.size(), glm::vec2(400, 150));
}

TEST(Layout, LocalScaleScalesTheElementAndItsChildrenAboutThePivot) {
    eng::Engine engine;
    eng::GameObject& canvas = uitest::makeCanvas("C");  // 1280 x 720, centre (640, 360)
    eng::GameObject& panel = uitest::makeElement("P", canvas, {100, 0}, {100, 50});
    panel.transform().setLocalScale({2, 3, 1});
    eng::GameObject& child = uitest::makeElement("E", panel, {10, 10}, {20, 20});
    RectTransform& rect = rectOf(panel);
    rect.setPivot({0, 0});  // scaled about its lower-left corner, which stays put
    // Pivot point 100 right of the canvas centre; 100 x 50 grows to 200 x 150 from there.
    expectRect(rect.canvasRect(), {740, 360}, {940, 510});
    // The child lies 50..70 right and 25..45 up from the pivot in the panel's own units.
    expectRect(rectOf(child).canvasRect(), {740 + 2 * 50, 360 + 3 * 25}, {740 + 2 * 70, 360 + 3 * 45});
    // Size queries stay unscaled.
    EXPECT_EQ(rect.size(), glm::vec2(100, 50));
}

TEST(Layout, ScalerModes) {
    using Mode = eng::Canvas::ScaleMode;
    const struct {
        Mode mode;
        float factor, match;
        int width, height;
        float scale;
    } cases[] = {
        {Mode::ConstantPixelSize, 1, 0, 1280, 720, 1},
        {Mode::ConstantPixelSize, 2, 0, 1280, 720, 2},
        {Mode::ScaleWithScreenSize, 1, 0, 2560, 720, 2},      // follows the width
        {Mode::ScaleWithScreenSize, 1, 1, 2560, 720, 1},      // follows the height
        {Mode::ScaleWithScreenSize, 1, 0.5f, 2560, 720, std::sqrt(2.0f)},  // halfway, logarithmically
        {Mode::ScaleWithScreenSize, 1, 0.5f, 640, 1440, 1},   // half as wide, twice as high
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        eng::Engine engine;
        engine.service<eng::Screen>().width = c.width;
        engine.service<eng::Screen>().height = c.height;
        eng::Canvas& canvas = *uitest::makeCanvas("C").getComponent<eng::Canvas>();
        canvas.setScaleMode(c.mode);
        canvas.setScaleFactor(c.factor);
        canvas.setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.scale(), c.scale, 1e-5);
        EXPECT_NEAR(canvas.size().x, c.width / c.scale, 1e-2);
        EXPECT_NEAR(canvas.size().y, c.height / c.scale, 1e-2);
        // A corner-anchored element keeps its place on the screen's corner.
        eng::GameObject& corner = uitest::makeElement("E", canvas.gameObject(), {0, 0}, {10, 10});
        rectOf(corner).setInsetAndSizeFromParentEdge(Edge::Right, 0, 10);
        rectOf(corner).setInsetAndSizeFromParentEdge(Edge::Top, 0, 10);
        EXPECT_NEAR(rectOf(corner).screenRect().max.x, c.width, 1e-2);
        EXPECT_NEAR(rectOf(corner).screenRect().max.y, c.height, 1e-2);
    }
}

TEST(Layout, ElementsOutsideACanvasLieInAZeroParentAtTheOrigin) {
    eng::Engine engine;
    eng::GameObject& loose = eng::createObject("Loose");
    RectTransform& rect = loose.addComponent<RectTransform>();
    rect.setSizeDelta({40, 20});
    rect.setAnchoredPosition({5, 5});
    EXPECT_EQ(rect.canvas(), nullptr);
    expectRect(rect.screenRect(), {-15, -5}, {25, 15});
    // An object without a rectangle between two elements passes its parent's rectangle on.
    eng::GameObject& canvas = uitest::makeCanvas("C");
    eng::GameObject& plain = eng::World::current().createObject("Plain", &canvas.transform());
    eng::GameObject& inner = uitest::makeElement("Inner", plain, {0, 0}, {10, 10});
    rectOf(inner).setInsetAndSizeFromParentEdge(Edge::Left, 0, 10);
    expectRect(rectOf(inner).screenRect(), {0, 355}, {10, 365});
}

}  // namespace
