// The layout rectangle of a user-interface element. A scene object that carries one is a UI
// element; its rectangle is placed inside its parent element's rectangle:
//
//   anchor rectangle  = parent rectangle between anchorMin and anchorMax (fractions 0 to 1);
//   size              = anchor rectangle size + sizeDelta;
//   pivot point       = the point at `pivot` (fractions of the anchor rectangle) + anchoredPosition;
//   rectangle         = size placed so that its own `pivot` fraction sits on the pivot point.
//
// Anchors that meet in one point make sizeDelta the plain width and height. Units are canvas
// units; y grows upwards. The object's local scale (x, y) scales the element and everything
// below it about its pivot point; its position and rotation play no part. Objects without a
// rectangle between elements pass their parent's rectangle through. The rectangle of a root
// canvas is the whole canvas, whatever its fields say.
#pragma once

#include <array>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/ui_rect.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    // A root canvas reports its canvas size here.
    glm::vec2 sizeDelta() const;
    void setAnchorMin(glm::vec2 v) { anchorMin_ = v; }
    void setAnchorMax(glm::vec2 v) { anchorMax_ = v; }
    void setPivot(glm::vec2 v) { pivot_ = v; }
    void setAnchoredPosition(glm::vec2 v) { anchoredPosition_ = v; }
    void setSizeDelta(glm::vec2 v) { sizeDelta_ = v; }

    // The rectangle relative to the pivot point, unscaled: min is (-pivot x width, -pivot y height).
    UiRect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // The rectangle of the parent element (the canvas for a top element); zero outside a canvas.
    UiRect parentRect() const;

    // Makes the size along axis `size`, keeping the anchors: sizeDelta takes what the anchors
    // do not give.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, `inset` away from it, `size` long across
    // that edge's axis. With a centred pivot, a bottom edge, inset 63 and size 75 put the pivot
    // 100.5 above the parent's bottom edge.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Placement in a parent rectangle given in the same space (no scale applied).
    UiRect placeIn(const UiRect& parent) const;

    // The element as drawn, in canvas units from the root canvas's lower-left corner.
    UiRect canvasRect() const;
    // The element as drawn, in screen pixels from the lower-left corner of the screen.
    UiRect screenRect() const;
    // The outermost canvas above (or on) this element; null when there is none.
    Canvas* canvas() const;

    // Operations for scene bindings and scenario calls.
    void SetWidth(float width) { setSizeWithCurrentAnchors(Axis::Horizontal, width); }
    void SetHeight(float height) { setSizeWithCurrentAnchors(Axis::Vertical, height); }

    static void reflect(TypeBuilder<RectTransform>& t);

private:
    // The root canvas this rectangle belongs to as its own (the canvas drives it), else null.
    const Canvas* drivingCanvas() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
};

template <>
struct EnumNames<RectTransform::Axis> {
    static constexpr std::array names{"Horizontal", "Vertical"};
};
template <>
struct EnumNames<RectTransform::Edge> {
    static constexpr std::array names{"Left", "Right", "Top", "Bottom"};
};

}  // namespace eng
