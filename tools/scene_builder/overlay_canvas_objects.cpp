/*
 * Builds the overlay's objects for the start-up scene: one canvas with the home, loading and
 * information panels and the countdown tip, and a separate root for the pause panel manager. The
 * builders make the elements and then store pointers to them in the public fields of the
 * controllers, which is how the runtime code finds its panels, buttons and texts. Panels that must
 * not show at first are switched off only after their children and components are in place. Some
 * components build or rename objects as they are attached, so settings that depend on that come
 * after the attachment.
 */
#include "tools/scene_builder/overlay_canvas_objects.h"

#include "engine/core/engine.h"
#include "engine/ui/active_switch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "overlay/canvas/tavi_canvas_controller.h"
#include "overlay/pause/tavi_pause_panel_controller.h"
#include "overlay/pause/tavi_pause_panel_manager.h"
#include "overlay/pause/tip_timer.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools {

namespace {

using eng::GameObject;

const eng::Color kHome{0.1f, 0.2f, 0.35f, 1.0f};
const eng::Color kShade{0.0f, 0.0f, 0.0f, 0.8f};
const eng::Color kBox{0.95f, 0.95f, 0.9f, 1.0f};
const eng::Color kButton{0.95f, 0.75f, 0.2f, 1.0f};
const Layout kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
constexpr std::int32_t kHealthReminderEvery = 120;  // s of play

// The position is the offset of the element's centre from the centre of its parent, with y
// upwards, so a negative y lies in the lower half.
Layout centred(glm::vec2 position, glm::vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }

// A button whose click only code handles (the components add their own listeners).
eng::Button& plainButton(const std::string& id, const std::string& name, GameObject& parent, const Layout& layout,
                         const std::string& label) {
    // Unlike makeButton, this adds no binding to the saved scene. The caller stores the returned
    // button in a controller's field, through which code can listen to it.
    GameObject& o = makeElement(id, name, parent, layout);
    o.addComponent<eng::Image>().setColor(kButton);
    auto& button = o.addComponent<eng::Button>();
    makeLabel(id + "/label", name + "Label", o, kFill, label, 36, eng::Color::black());
    return button;
}

// Fills the controller's fields for the home, loading and information panels. Of the three, only
// the home panel is left active, so it is what the overlay opens with.
void makeCanvasPanels(GameObject& canvasObject, Tavi_CanvasController& canvas) {
    GameObject& home = makePanel("tavi-canvas/home", "Tavi_HomePanel", canvasObject, kHome);
    makeLabel("tavi-canvas/home/title", "Tavi_HomeTitle", home, centred({0.0f, 160.0f}, {1000.0f, 120.0f}),
              "Animal Transport Truck", 72, eng::Color::white());
    canvas.HomePanel = &home;
    canvas.StartButton = &plainButton("tavi-canvas/home/start", "Tavi_StartButton", home,
                                      centred({0.0f, -80.0f}, {320.0f, 110.0f}), "开始游戏");

    GameObject& loading = makePanel("tavi-canvas/loading", "Tavi_LoadingPanel", canvasObject, kHome);
    makeLabel("tavi-canvas/loading/label", "Tavi_LoadingLabel", loading, centred({0.0f, 60.0f}, {600.0f, 80.0f}), "加载中…",
              48, eng::Color::white());
    GameObject& bar = makeElement("tavi-canvas/loading/slider", "Tavi_LoadingSlider", loading,
                                  centred({0.0f, -60.0f}, {800.0f, 30.0f}));
    bar.addComponent<eng::Image>().setColor({0.2f, 0.2f, 0.2f, 1.0f});
    auto& slider = bar.addComponent<eng::Slider>();
    GameObject& fill = makeElement("tavi-canvas/loading/slider/fill", "Tavi_LoadingFill", bar, kFill);
    auto& fillImage = fill.addComponent<eng::Image>();
    fillImage.setColor({0.3f, 0.85f, 0.3f, 1.0f});
    // The fill lies over the bar; as a mere picture it should not take presses meant for the
    // slider beneath it.
    fillImage.setRaycastTarget(false);
    // The slider shows its value by resizing this child, so the fill starts out covering the whole
    // bar and needs no size of its own.
    slider.setFillRect(fill.getComponent<eng::RectTransform>());
    canvas.LoadingPanel = &loading;
    canvas.LoadingSlider = &slider;
    loading.setActive(false);

    // The shade covers the game, so nothing under it takes a click while the panel is up.
    GameObject& info = makePanel("tavi-canvas/info", "Tavi_InfoPanel", canvasObject, kShade);
    GameObject& box = makeElement("tavi-canvas/info/box", "Tavi_InfoBox", info, centred({0.0f, 0.0f}, {700.0f, 360.0f}));
    box.addComponent<eng::Image>().setColor(kBox);
    // Left without words here; the controller gets the text component through _infoText at the
    // end.
    GameObject& text = makeLabel("tavi-canvas/info/box/text", "Tavi_InfoText", box, centred({0.0f, 60.0f}, {600.0f, 120.0f}),
                                 "", 56, eng::Color::black());
    // The button hides this panel only: a countdown tip confirmed on the start screen must leave
    // the home panel and its start button behind it.
    info.addComponent<eng::ActiveSwitch>();
    // Bound to the ActiveSwitch added just above, with false as the argument. That switch sits on
    // the information panel itself, so the press turns off the panel together with the box and
    // this button.
    makeButton("tavi-canvas/info/box/ok", "Tavi_InfoButton", box, centred({0.0f, -100.0f}, {260.0f, 90.0f}), "确定",
               info, "ActiveSwitch", "SetActive", eng::Arg(false));
    info.addComponent<Tavi_PausePanelController>();
    // The controller names its object after the tip manager's panel; this one keeps its own.
    info.setName("Tavi_InfoPanel");
    info.setActive(false);
    canvas.PausePanel = &info;
    canvas._infoText = text.getComponent<eng::Text>();
}

void makeCountdownTip(GameObject& canvasObject) {
    // The timer's object has no image and stays active; only the box below it is switched off.
    // Turning off the timer's object instead would take the component down with the box.
    GameObject& timerObject = makeElement("tavi-canvas/tip-timer", "Tavi_TipTimer", canvasObject, kFill);
    auto& timer = timerObject.addComponent<TipTimer>();
    // Anchors and pivot all at the upper right corner: the box sits 20 units in from both edges
    // and extends left and down from there.
    const Layout corner{{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f}, {420.0f, 200.0f}};
    GameObject& panel = makeElement("tavi-canvas/tip-timer/panel", "Tavi_TipTimerPanel", timerObject, corner);
    panel.addComponent<eng::Image>().setColor(kBox);
    makeLabel("tavi-canvas/tip-timer/panel/text", "Tavi_TipTimerText", panel, centred({0.0f, 45.0f}, {380.0f, 70.0f}),
              "休息一下，看看精彩内容", 30, eng::Color::black());
    panel.setActive(false);
    // Half the box is 100 units high. The text covers 10 to 80 above the middle and the button 10
    // to 80 below it, so 20 units stay free between them and at either edge.
    timer.Confirm_btn = &plainButton("tavi-canvas/tip-timer/panel/confirm", "Tavi_TipTimerConfirm", panel,
                                     centred({0.0f, -45.0f}, {200.0f, 70.0f}), "确认");
}

void makePausePanelManager() {
    GameObject& root = makeObject("tavi-pause", "Tavi_PausePanelManager");
    // The rect and the canvas go on first, so they are already there when the manager builds its
    // panels under this root.
    root.addComponent<eng::RectTransform>();
    root.addComponent<eng::Canvas>();
    // Attaching it builds the tip panel and the pause panel.
    auto& manager = root.addComponent<Tavi_PausePanelManager>();
    manager.定时提示 = true;
    // Set after attaching, so these values are the ones left in the component when the scene is
    // saved.
    manager.TipDelay = kHealthReminderEvery;
    // TipPanel and PausePanel are used without a check: they must have been made by the attachment
    // above, each with an image of its own.
    manager.TipPanel->getComponent<eng::Image>()->setColor(kBox);
    manager.PausePanel->getComponent<eng::Image>()->setColor(kShade);
    // Recolours the buttons that the manager made, to match those of plainButton. Each button
    // found needs an image on its own object, since the result is used unchecked.
    for (eng::Button* button : root.getComponentsInChildren<eng::Button>(true))
        button->gameObject().getComponent<eng::Image>()->setColor(kButton);
}

}  // namespace

void makeOverlayCanvasObjects() {
    GameObject& canvasObject = makeCanvas("tavi-canvas", "Tavi_Canvas");
    auto& canvas = canvasObject.addComponent<Tavi_CanvasController>();
    makeCanvasPanels(canvasObject, canvas);
    makeCountdownTip(canvasObject);
    makePausePanelManager();
}

}  // namespace tools
