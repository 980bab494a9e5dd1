/*
 * Turns screen points into hits, clicks, drags and draw lists. A raycast walks the root canvases
 * and their layout frames for the topmost element; separate walks up the hierarchy from that
 * element then choose the click target, the control held down and the receiver of the
 * pointer-down. A press records its findings per pointer id, and the later move and release of the
 * same id read them, so a release without a recorded press clicks nothing. The draw list is built
 * from the same canvas order and frames as the raycast, which keeps what is drawn and what is hit
 * in step.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/click_blocker.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace eng {


namespace {

// A graphic that is no raycast target does not rule the object out: an enabled control beside it
// still catches the pointer.
bool catchesPointer(const GameObject& object) {
    if (!object.getComponent<RectTransform>()) return false;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget()) return true;
        if (dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

// A nested canvas that is switched off hides what lies below it.
bool hidden(const GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroying()) return true;
    const Canvas* canvas = object.getComponent<Canvas>();
    return canvas && !canvas->isActiveAndEnabled();
}

// The topmost element at `point` (canvas units) in node's subtree: children from the last,
// each before its parent.
GameObject* topmostIn(GameObject& node, const LayoutFrame& frame, glm::vec2 point) {
    const auto& children = node.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& child = (*it)->gameObject();
        if (hidden(child)) continue;
        if (GameObject* found = topmostIn(child, childFrame(frame, child), point)) return found;
    }
    // Reached when no child was hit, since children are drawn over their parent. The node's
    // rectangle is tested for the node alone, so a child that sticks out of it can still be hit.
    return catchesPointer(node) && frame.drawn().contains(point) ? &node : nullptr;
}

void collectDrawn(GameObject& node, const LayoutFrame& frame, const Canvas& canvas, std::vector<DrawItem>& out) {
    if (node.getComponent<RectTransform>()) {
        const UiRect r = frame.drawn();
        const float k = canvas.scale();
        // Canvas units to pixels: at scale 2 the corner (10, 20) lands on (20, 40). raycast
        // divides by the same scale to go the other way.
        out.push_back(DrawItem{&node, &canvas, UiRect{r.min * k, r.max * k}});
    }
    for (Transform* child : node.transform().children()) {
        GameObject& c = child->gameObject();
        if (!hidden(c)) collectDrawn(c, childFrame(frame, c), canvas, out);
    }
}

Selectable* clickableOn(const GameObject& object) {
    for (const auto& c : object.components()) {
        auto* s = dynamic_cast<Selectable*>(c.get());
        if (s && s->isActiveAndEnabled() && s->takesClicks()) return s;
    }
    return nullptr;
}

// A pointer-down goes to the nearest object up the tree with a component that handles it.
bool handlesPointer(const Component& c) { return c.isActiveAndEnabled() && c.type().hasPointerDownHook; }

bool handlesPointer(const GameObject& object) {
    for (const auto& c : object.components())
        if (handlesPointer(*c)) return true;
    return false;
}

}  // namespace

void UiSystem::addCanvas(Canvas& canvas) {
    // A second entry would list and draw the canvas twice, so an earlier one is taken out first;
    // entries of destroyed canvases are swept out along with it.
    removeCanvas(canvas);
    canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::canvasesTopFirst() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.get();
        if (c && c->isActiveAndEnabled() && !c->gameObject().isDestroying() && c->isRootCanvas()) roots.push_back(c);
    }
    // With orders 0, 5, 5 and serials 1, 2, 3 the result is serials 3, 2, 1. The sort goes by
    // order and serial, not by registration, so disabling and re-enabling a canvas leaves its
    // place unchanged.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
        return a->gameObject().serial() > b->gameObject().serial();
    });
    return roots;
}

std::vector<DrawItem> UiSystem::drawList() const {
    std::vector<DrawItem> items;
    const std::vector<Canvas*> canvases = canvasesTopFirst();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        collectDrawn((*it)->gameObject(), canvasFrame(**it), **it, items);
    return items;
}

GameObject* UiSystem::raycast(glm::vec2 screenPoint) const {
    for (Canvas* canvas : canvasesTopFirst()) {
        const glm::vec2 point = screenPoint / canvas->scale();
        if (GameObject* hit = topmostIn(canvas->gameObject(), canvasFrame(*canvas), point)) return hit;
    }
    return nullptr;
}

GameObject* UiSystem::clickTargetFrom(GameObject* hit) const {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        // Tested before the blocker, so a button on the blocking object itself still takes the
        // click. Interactability is not asked here; clickOn does that, which lets a refusing
        // control absorb the click.
        if (clickableOn(t->gameObject())) return &t->gameObject();
        if (blocksClicks(t->gameObject())) return nullptr;
    }
    return nullptr;
}

Selectable* UiSystem::controlFrom(GameObject* hit) const {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* s = dynamic_cast<Selectable*>(c.get());
            if (s && s->isActiveAndEnabled()) return s;
        }
        if (blocksClicks(t->gameObject())) return nullptr;
    }
    return nullptr;
}

void UiSystem::deliverPointerDown(GameObject& from, glm::vec2 screenPoint, int pointerId, PointerResult& result) {
    GameObject* receiver = nullptr;
    for (Transform* t = &from.transform(); t && !receiver; t = t->parent())
        if (handlesPointer(t->gameObject())) receiver = &t->gameObject();
    if (!receiver) return;
    result.receiver = receiver;
    const PointerEvent event{screenPoint, pointerId, Ref<GameObject>(&from)};
    // Handlers may add components or switch the object off: by index, and checking each time.
    World& world = World::current();
    // The size is read again on each turn, so a component added by a handler gets the event too if
    // it handles pointers, and one disabled by an earlier handler is passed over.
    for (std::size_t i = 0; i < receiver->components().size(); ++i) {
        Component& c = *receiver->components()[i];
        if (!handlesPointer(c)) continue;
        world.dispatch(c, "pointer-down handler", [&] { c.onPointerDown(event); });
    }
}

void UiSystem::clickOn(GameObject& target, PointerResult& result) {
    result.receiver = &target;
    Selectable* control = clickableOn(target);
    if (!control) return;
    result.control = control;
    result.ignored = control->refusal();
    if (result.ignored.empty()) control->onPointerClick();
}

PointerResult UiSystem::pointerDown(glm::vec2 screenPoint, int pointerId) {
    PointerResult result;
    GameObject* hit = raycast(screenPoint);
    result.hit = hit;
    pressed_[pointerId] = clickTargetFrom(hit);
    Selectable* control = controlFrom(hit);
    held_[pointerId] = control;
    if (auto* slider = dynamic_cast<Slider*>(control)) dragged_[pointerId] = slider;
    else dragged_.erase(pointerId);
    // The player took the pointer: the menu focus of the keys goes.
    focus_ = nullptr;
    // Delivered last: the click target, held control and drag are those found before a handler
    // could move or hide anything.
    if (hit) deliverPointerDown(*hit, screenPoint, pointerId, result);
    return result;
}

PointerResult UiSystem::pointerUp(glm::vec2 screenPoint, int pointerId) {
    PointerResult result;
    GameObject* hit = raycast(screenPoint);
    result.hit = hit;
    auto it = pressed_.find(pointerId);
    GameObject* pressed = it == pressed_.end() ? nullptr : it->second.get();
    if (it != pressed_.end()) pressed_.erase(it);
    held_.erase(pointerId);
    dragged_.erase(pointerId);
    GameObject* target = clickTargetFrom(hit);
    // The press is forgotten before the click runs, so a listener that asks isPressed finds this
    // pointer lifted. The null test matters: empty space at both ends would otherwise compare
    // equal.
    if (target && target == pressed) clickOn(*target, result);
    return result;
}

PointerResult UiSystem::tap(glm::vec2 screenPoint, int pointerId) {
    PointerResult down = pointerDown(screenPoint, pointerId);
    PointerResult up = pointerUp(screenPoint, pointerId);
    // Without a click the release has no receiver; the object that took the pointer-down is
    // reported instead.
    if (!up.receiver) up.receiver = down.receiver;
    return up;
}

void UiSystem::hover(glm::vec2 screenPoint) {
    hovering_ = true;
    hover_ = screenPoint;
}

void UiSystem::pointerMove(glm::vec2 screenPoint, int pointerId) {
    auto it = dragged_.find(pointerId);
    if (it == dragged_.end()) return;
    Slider* slider = it->second.get();
    // Dropping the entry ends the drag for good: a slider that becomes interactable again halfway
    // stays put until the next press.
    if (!slider || !slider->refusal().empty()) {
        dragged_.erase(it);
        return;
    }
    slider->moveTo(screenPoint);
}

void UiSystem::pointerLeave() { hovering_ = false; }

void UiSystem::cancelPointers() {
    pressed_.clear();
    held_.clear();
    dragged_.clear();
    hovering_ = false;
}

// Raycasts anew on each call, so the answer follows elements that move under a resting mouse.
Selectable* UiSystem::hovered() const { return hovering_ ? controlFrom(raycast(hover_)) : nullptr; }

bool UiSystem::isPressed(const Selectable& control) const {
    for (const auto& [id, held] : held_)
        if (held.get() == &control) return true;
    return false;
}

std::string UiSystem::press(GameObject& element) {
    if (element.isDestroying()) return "\"" + element.name() + "\" is being destroyed";
    if (!element.activeInHierarchy()) return "\"" + element.name() + "\" is inactive";
    const RectTransform* rect = element.getComponent<RectTransform>();
    const glm::vec2 point = rect ? rect->screenRect().center() : glm::vec2(0.0f);
    PointerResult result;
    deliverPointerDown(element, point, 0, result);
    return {};
}

// Goes to the control without a raycast, so an element lying over it does not stop the click.
std::string UiSystem::click(Selectable& control) {
    if (std::string why = control.refusal(); !why.empty()) return why;
    press(control.gameObject());
    // A pointer-down handler may have switched the control off meanwhile.
    if (std::string why = control.refusal(); !why.empty()) return why;
    control.onPointerClick();
    return {};
}

}  // namespace eng
