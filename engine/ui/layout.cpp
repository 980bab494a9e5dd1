#include "engine/ui/layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng {

UiRect LayoutFrame::drawn() const {
    const glm::vec2 a = toCanvas(box.min);
    const glm::vec2 b = toCanvas(box.max);
    // A negative scale mirrors the element; the rectangle keeps min below max.
    return {glm::min(a, b), glm::max(a, b)};
}

LayoutFrame canvasFrame(const Canvas& root) { return LayoutFrame{UiRect{{0.0f, 0.0f}, root.size()}}; }

LayoutFrame childFrame(const LayoutFrame& parent, const GameObject& child) {
    const RectTransform* rect = child.getComponent<RectTransform>();
    if (!rect) return parent;
    LayoutFrame frame;
    frame.box = rect->placeIn(parent.box);
    // Scaling about the pivot point q: p -> q + (p - q) * s, then the parent's mapping.
    const glm::vec2 q = frame.box.min + frame.box.size() * rect->pivot();
    const glm::vec3& local = child.transform().localScale();
    const glm::vec2 s(local.x, local.y);
    frame.offset = parent.offset + q * parent.scale * (glm::vec2(1.0f) - s);
    frame.scale = parent.scale * s;
    return frame;
}

LayoutFrame frameOf(const GameObject& object) {
    std::vector<const GameObject*> chain;  // object first, its root last
    for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
    std::size_t top = chain.size();  // index of the outermost canvas
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (chain[i]->getComponent<Canvas>()) top = i;
    LayoutFrame frame;
    std::size_t next = chain.size();
    if (top < chain.size()) {
        frame = canvasFrame(*chain[top]->getComponent<Canvas>());
        next = top;
    }
    while (next-- > 0) frame = childFrame(frame, *chain[next]);
    return frame;
}

}  // namespace eng
