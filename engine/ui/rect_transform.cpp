/*
 * Computes where an element lies from its anchors, pivot, position and size. placeIn() does the
 * arithmetic for one level; the rectangle queries call frameOf(), which walks the hierarchy from
 * the root canvas down and calls placeIn() for each element below it. Nothing is cached, so a
 * query reflects the current fields of all ancestors and costs a walk each time.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace eng {

ENG_REGISTER(RectTransform);

void RectTransform::reflect(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .op("SetWidth", &RectTransform::SetWidth)
        .op("SetHeight", &RectTransform::SetHeight);
}

const Canvas* RectTransform::drivingCanvas() const {
    const Canvas* canvas = gameObject().getComponent<Canvas>();
    // A canvas nested in another does not count, so its element keeps its own size and placement.
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

glm::vec2 RectTransform::sizeDelta() const {
    // A size set on a root canvas is stored but stays hidden behind the canvas size here.
    if (const Canvas* canvas = drivingCanvas()) return canvas->size();
    return sizeDelta_;
}

UiRect RectTransform::placeIn(const UiRect& parent) const {
    const glm::vec2 anchorLow = parent.min + parent.size() * anchorMin_;
    const glm::vec2 anchorHigh = parent.min + parent.size() * anchorMax_;
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta_;
    // On one axis, with a parent from 0 to 200, anchors 0.25 and 0.75, sizeDelta 20, pivot 0.5 and
    // position 10, the anchors lie at 50 and 150, the size is 120, the pivot point 110, and the
    // rectangle runs from 50 to 170.
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_;
    return UiRect::fromPosition(pivotPoint - size * pivot_, size);
}

UiRect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent || drivingCanvas()) return {};
    return frameOf(parent->gameObject()).box;
}

UiRect RectTransform::rect() const {
    // Takes the box before it is mapped to canvas units, so local scales do not alter the reported
    // size.
    const UiRect box = frameOf(gameObject()).box;
    const glm::vec2 size = box.size();
    const glm::vec2 low = -pivot_ * size;
    return UiRect::fromPosition(low, size);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // In a parent 400 wide, anchors 0 and 0.5 already give 200, so a requested width of 150 stores
    // -50.
    sizeDelta_[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool far = edge == Edge::Top || edge == Edge::Right;
    anchorMin_[i] = anchorMax_[i] = far ? 1.0f : 0.0f;
    sizeDelta_[i] = size;
    // Insets count inwards, hence negative from a far edge: top, inset 10, size 40 and pivot 0.5
    // give -30, placing the pivot 30 below the parent's top.
    anchoredPosition_[i] = far ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
}

UiRect RectTransform::canvasRect() const { return frameOf(gameObject()).drawn(); }

UiRect RectTransform::screenRect() const {
    const UiRect r = canvasRect();
    const Canvas* root = canvas();
    const float scale = root ? root->scale() : 1.0f;
    return {r.min * scale, r.max * scale};
}

Canvas* RectTransform::canvas() const { return rootCanvasOf(gameObject()); }

}  // namespace eng
