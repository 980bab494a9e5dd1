// Base of what a user-interface element shows (text labels, images): a colour, and whether the
// element catches pointer events (a raycast target blocks the elements below it, also when it
// is not a control itself).
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/color.h"

namespace eng {

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

protected:
    explicit Graphic(Color color) : color_(color) {}

    template <class T>
    static void reflectGraphic(TypeBuilder<T>& t) {
        t.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
    }

private:
    Color color_;
    bool raycastTarget_ = true;
};

}  // namespace eng
