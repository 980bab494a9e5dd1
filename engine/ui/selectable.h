// Base of the controls a player operates (buttons, toggles, sliders). A control reacts to the
// pointer only while its object is active in the hierarchy, the control itself is enabled and
// it is interactable. A non-interactable control still catches the pointer (it is drawn in its
// disabled look); a disabled one does not.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    // Why the control would ignore the pointer now ("\"Play\" is inactive", "its Button is
    // disabled", "its Button is not interactable"); empty when it would not.
    std::string refusal() const;

    // Whether a click means something to this control (buttons and toggles).
    virtual bool takesClicks() const { return false; }
    // A click the control accepted (the pointer routing has checked refusal()).
    virtual void onPointerClick() {}
    // Controls take the pointer-down themselves, so it goes no further up the tree.
    void onPointerDown(const PointerEvent&) override {}

    // Operation for scene bindings and scenario calls.
    void SetInteractable(bool on) { interactable_ = on; }

protected:
    template <class T>
    static void reflectSelectable(TypeBuilder<T>& t) {
        t.field("interactable", &Selectable::interactable_).op("SetInteractable", &Selectable::SetInteractable);
    }

private:
    bool interactable_ = true;
};

}  // namespace eng
