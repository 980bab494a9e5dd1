// How elements are resolved to canvas units, shared by the rectangle queries and the pointer
// routing (which walks whole trees top-down and so resolves every element once).
//
// A frame is an element's own rectangle in its layout space together with the mapping from
// that space to canvas units (an offset and a per-axis scale, from the local scales above it).
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/ui_rect.h"

namespace eng {

class Canvas;
class GameObject;

struct LayoutFrame {
    UiRect box;                // the element's rectangle in its own layout space
    glm::vec2 offset{0.0f};    // layout space to canvas units: offset + point * scale
    glm::vec2 scale{1.0f};

    glm::vec2 toCanvas(glm::vec2 p) const { return offset + p * scale; }
    UiRect drawn() const;      // box in canvas units
};

// The frame of a root canvas: the whole canvas.
LayoutFrame canvasFrame(const Canvas& root);
// The frame of child inside its parent's frame; the parent's frame itself when child carries
// no rectangle.
LayoutFrame childFrame(const LayoutFrame& parent, const GameObject& child);
// The frame of object resolved from its root canvas down (from a zero rectangle at the origin
// when it lies under no canvas).
LayoutFrame frameOf(const GameObject& object);

}  // namespace eng
