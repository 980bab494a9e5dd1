// An on/off switch. A click it accepts flips it; every change, by a click or by code, runs its
// value-changed listeners with the new state (scene bindings first). Setting the state it
// already has changes nothing and runs nothing.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    // For set-up code that must not look like a change.
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }
    const UiEvent<bool>& onValueChanged() const { return onValueChanged_; }
    // The mark that is shown while the toggle is on (drawn by the front end); may be empty.
    Image* checkmark() const { return checkmark_.get(); }
    void setCheckmark(Image* image) { checkmark_ = image; }

    bool takesClicks() const override { return true; }
    void onPointerClick() override { setIsOn(!isOn_); }

    // Operation for scene bindings and scenario calls.
    void SetIsOn(bool on) { setIsOn(on); }

    static void reflect(TypeBuilder<Toggle>& t);

private:
    bool isOn_ = true;
    Ref<Image> checkmark_;
    UiEvent<bool> onValueChanged_;
};

// Whether image is the checkmark of a toggle, on its own element or one above it, that is off:
// a front end leaves it out, so the mark follows the toggle's value.
bool checkmarkHidden(const Image& image);

}  // namespace eng
