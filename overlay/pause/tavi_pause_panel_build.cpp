// The editor-time build of the manager's two panels. Units are canvas units of the 1280 x 720
// reference resolution; every element starts centred in its parent at (0, 0) with unit scale.
#include <glm/vec2.hpp>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "overlay/pause/tavi_pause_panel_controller.h"
#include "overlay/pause/tavi_pause_panel_manager.h"

namespace {

using Axis = eng::RectTransform::Axis;

constexpr float kPanelWidth = 800.0f;
constexpr float kPanelHeight = 600.0f;
constexpr int kFontSize = 45;
// Inset and height together put the button between 63 and 138 units above the panel's bottom edge.
constexpr float kButtonInset = 63.0f;  // from the panel's bottom edge
constexpr float kButtonHeight = 75.0f;
constexpr float kButtonWidth = 225.0f;
constexpr glm::vec2 kContinueButtonAt{0.0f, 350.0f};  // from the bottom-edge anchor

// Common start of the panels, texts and buttons. It adds no component, so each caller adds its own
// RectTransform before sizing anything.
eng::GameObject& element(const std::string& name, eng::GameObject& parent) {
    eng::GameObject& o = eng::createObject(name);
    o.transform().setParent(&parent.transform(), false);
    o.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    return o;
}

// The object must already have a RectTransform, as the result is dereferenced unchecked.
eng::RectTransform& rectOf(eng::GameObject& o) { return *o.getComponent<eng::RectTransform>(); }

}  // namespace

eng::GameObject& Tavi_PausePanelManager::CreatePanel(const std::string& PanelName) {
    eng::GameObject& panel = element(PanelName, gameObject());
    auto& rect = panel.addComponent<eng::RectTransform>();
    panel.addComponent<eng::Image>();
    rect.setAnchoredPosition({0.0f, 0.0f});
    rect.setSizeWithCurrentAnchors(Axis::Vertical, kPanelHeight);
    rect.setSizeWithCurrentAnchors(Axis::Horizontal, kPanelWidth);
    return panel;
}

eng::Text& Tavi_PausePanelManager::CreateText(eng::GameObject& Panel) {
    eng::GameObject& o = element("Text", Panel);
    auto& text = o.addComponent<eng::Text>();
    auto& rect = o.addComponent<eng::RectTransform>();
    text.setFontSize(kFontSize);
    text.setColor(eng::Color::black());
    text.setAlignment(eng::TextAnchor::MiddleCenter);
    rect.setAnchoredPosition({0.0f, 0.0f});
    // The parent's size is read once, so the parent must have its size before its text is made.
    // Inside a button this gives a label of 225 x 75; a later resize of the parent is not passed
    // on by this code.
    const glm::vec2 size = rectOf(Panel).size();
    rect.setSizeWithCurrentAnchors(Axis::Vertical, size.y);
    rect.setSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    return text;
}

eng::Button& Tavi_PausePanelManager::CreateButton(eng::GameObject& Panel, const std::string& BtnText) {
    eng::GameObject& o = element("Button", Panel);
    auto& rect = o.addComponent<eng::RectTransform>();
    o.addComponent<eng::Image>();
    auto& button = o.addComponent<eng::Button>();
    rect.setAnchoredPosition({0.0f, 0.0f});
    // This fixes the vertical place and height against the bottom edge, overriding the zero y set
    // above; the zero x stays, and the width is set separately.
    rect.setInsetAndSizeFromParentEdge(eng::RectTransform::Edge::Bottom, kButtonInset, kButtonHeight);
    rect.setSizeWithCurrentAnchors(Axis::Horizontal, kButtonWidth);
    // Comes last because CreateText copies the button's finished size.
    CreateText(o).setText(BtnText);
    return button;
}

// Builds each panel only while its reference is empty, so attaching again does not add a second
// one. The canvas is optional: without it both panels are still built, but the pause panel keeps
// the 800 x 600 of CreatePanel.
void Tavi_PausePanelManager::onEditorAttach() {
    if (name() != "Tavi_PausePanelManager") gameObject().setName("Tavi_PausePanelManager");
    eng::Canvas* canvas = gameObject().getComponent<eng::Canvas>();
    if (canvas) {
        canvas->setSortingOrder(eng::Canvas::kMaxSortingOrder);
        canvas->setScaleMode(eng::Canvas::ScaleMode::ScaleWithScreenSize);
        canvas->setReferenceResolution({1280.0f, 720.0f});
    }
    if (!TipPanel) {
        TipPanel = &CreatePanel("TipPanel");
        // Checked only while the tip panel is being built. A text that is already assigned is kept
        // as it is and is not moved into the new panel.
        if (!TipPanelText) {
            TipPanelText = &CreateText(*TipPanel);
            // Long tips wrap at the box's width of 600 and may run past its height of 300 without
            // being cut off.
            TipPanelText->setVerticalOverflow(eng::VerticalWrapMode::Overflow);
            TipPanelText->setHorizontalOverflow(eng::HorizontalWrapMode::Wrap);
            auto& rect = *TipPanelText->gameObject().getComponent<eng::RectTransform>();
            // Raised by 50 to leave room for the button. With a centred pivot the box reaches from
            // 100 below the panel's centre to 200 above it, while the button's top lies 162 below
            // the centre (138 - 300).
            rect.setAnchoredPosition({0.0f, 50.0f});
            rect.setSizeWithCurrentAnchors(Axis::Vertical, 300.0f);
            rect.setSizeWithCurrentAnchors(Axis::Horizontal, 600.0f);
            TipPanelText->setText("记得修改一下这个的尺寸");
        }
        CreateButton(*TipPanel, "好的");
    }
    if (!PausePanel) {
        eng::GameObject& panel = CreatePanel("PausePanel");
        PausePanel = &panel;
        eng::Button& button = CreateButton(panel, "继续游戏");
        // The controller looks for a Button below its object, both in its declared needs and in
        // onEnable, so the button is made first.
        panel.addComponent<Tavi_PausePanelController>();
        if (canvas) {
            // The pause panel covers the whole canvas. The size is copied once at build time,
            // after the scale mode and reference resolution have been set.
            const glm::vec2 whole = canvas->size();
            rectOf(panel).setSizeWithCurrentAnchors(Axis::Horizontal, whole.x);
            rectOf(panel).setSizeWithCurrentAnchors(Axis::Vertical, whole.y);
        }
        // CreateButton anchored the button to the bottom edge, so the 350 counts upward from there
        // and replaces the 63 inset; the size of 225 x 75 stays.
        rectOf(button.gameObject()).setAnchoredPosition(kContinueButtonAt);
        // Left hidden, because showing it runs the controller's onEnable, which sets the time
        // scale to 0. The tip panel is left active.
        panel.setActive(false);
    }
}
