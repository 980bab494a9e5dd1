// The user interface of one engine: which canvases take part, and where pointer events go.
//
// Routing. Root canvases are tried topmost first: higher sorting order, then (equal orders) the
// one whose object came later into the world. Inside a canvas, elements are drawn in hierarchy
// order (a parent before its children, earlier siblings first), so the topmost element under
// the point is the last one in that order. Only elements that catch the pointer count: an enabled graphic that is a raycast
// target, or an enabled control; inactive objects and disabled nested canvases hide their
// whole subtree. The topmost element blocks everything below it, control or not.
//
// From the element hit, a pointer-down goes up the hierarchy to the first object with a
// component that is not just layout or display (RectTransform, Canvas, Text, Image, Outline),
// and reaches every enabled component there. A click goes up to the first object with an
// enabled button or toggle; when that control is not interactable the click is ignored there
// (it does not fall through to the controls below). Both walks stop at an element with a
// ClickBlocker, which keeps the pointer to itself.
//
// The look of controls, for the front end: the control under the mouse (hovered), the ones a
// pointer holds down (pressed), and the one with the menu focus. The focus moves with menu
// navigation requests (focus_navigation.cpp): only controls that can take the pointer at their
// centre take it, so a panel over a screen keeps the focus on its own buttons.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"

namespace eng {

class Canvas;
class Selectable;
class Slider;

// One element as a front end draws it.
struct DrawItem {
    GameObject* element = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas it belongs to
    UiRect screenRect;               // pixels from the lower-left corner of the screen
};

struct PointerResult {
    Ref<GameObject> hit;        // the topmost element under the pointer; empty when none
    Ref<GameObject> receiver;   // the object whose handlers got the pointer-down or the click
    Ref<Selectable> control;    // the control clicked (also when it ignored the click)
    std::string ignored;        // why the click was ignored; empty when it was not
};

class UiSystem : public Service {
public:
    explicit UiSystem(Engine&) {}

    // Canvases register while enabled.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    // The root canvases taking part, topmost first.
    std::vector<Canvas*> canvasesTopFirst() const;

    // Every shown element (active, not under a disabled nested canvas) in drawing order: the
    // lowest canvas first, each canvas in hierarchy order. Valid until objects change.
    std::vector<DrawItem> drawList() const;

    // The topmost element under a screen point; null when there is none.
    GameObject* raycast(glm::vec2 screenPoint) const;

    // The pointer pressed at a screen point: pointer-down handlers.
    PointerResult pointerDown(glm::vec2 screenPoint, int pointerId = 0);
    // The pointer released: a click when it is over the same button or toggle as when pressed.
    PointerResult pointerUp(glm::vec2 screenPoint, int pointerId = 0);
    // Pressed and released at one point.
    PointerResult tap(glm::vec2 screenPoint, int pointerId = 0);

    // A pointer-down on a given element, at its centre, as if the player pressed there.
    // Returns why it was ignored (the element is inactive), empty when delivered.
    std::string press(GameObject& element);
    // A click on a given button or toggle, as the player gives it: a pointer-down on its element,
    // then the click. Returns why it was ignored (inactive, disabled, not interactable), empty
    // when the click went through.
    std::string click(Selectable& control);

    // ---- the pointer between presses ----
    // A pressed pointer moved: a slider it went down on follows it (a drag).
    void pointerMove(glm::vec2 screenPoint, int pointerId = 0);
    // The mouse is over this point (pressed or not).
    void hover(glm::vec2 screenPoint);
    // The mouse left the window: nothing is hovered.
    void pointerLeave();
    // Every pointer let go without a click, nothing hovered (the window lost the focus).
    void cancelPointers();
    // The enabled control under the hovering mouse; null when none.
    Selectable* hovered() const;
    // A pointer went down on this control (its element or one inside it) and has not lifted.
    bool isPressed(const Selectable& control) const;

    // ---- the menu focus ----
    // The control with the focus while it can still take it (shown, enabled, interactable and
    // not covered at its centre); null otherwise.
    Selectable* focused() const;
    void setFocus(Selectable* control);
    // One navigation request: moves the focus, presses the focused button or toggle, steps a
    // focused slider, or presses the screen's way back (NavigationBack). False when it did
    // nothing (for the direction keys: while a driving view has no panel over it).
    bool navigate(NavIntent intent);
    // Whether the controls that take the focus now include a driving view's pause button.
    bool drivingView() const;
    // True once per frame number: the first navigator of a frame acts, later ones do not.
    bool takeNavigationFrame(std::uint64_t frame);

    // Whether the control can take the pointer at the centre of its element: shown on a live
    // canvas, within the screen, not covered there by another element.
    bool reachable(const Selectable& control) const;

private:
    void deliverPointerDown(GameObject& from, glm::vec2 screenPoint, int pointerId, PointerResult& result);
    GameObject* clickTargetFrom(GameObject* hit) const;
    void clickOn(GameObject& target, PointerResult& result);

    // The enabled control that a pointer on hit reaches: up from hit to the first object with
    // one, stopping at a ClickBlocker.
    Selectable* controlFrom(GameObject* hit) const;
    // The controls that take the focus now, in reading order (top to bottom, then left to right).
    std::vector<Selectable*> focusable() const;
    bool pressBack(const std::vector<Selectable*>& candidates);

    std::vector<Ref<Canvas>> canvases_;
    std::unordered_map<int, Ref<GameObject>> pressed_;  // click target at pointer-down, by pointer
    std::unordered_map<int, Ref<Selectable>> held_;     // the control a pointer went down on
    std::unordered_map<int, Ref<Slider>> dragged_;      // the slider a pointer drags
    bool hovering_ = false;
    glm::vec2 hover_{0.0f};
    Ref<Selectable> focus_;
    std::uint64_t navigationFrame_ = UINT64_MAX;
};

}  // namespace eng
