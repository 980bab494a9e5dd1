// A push button: a click it accepts runs its click listeners (scene bindings first).
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Button : public Selectable {
public:
    UiEvent<>& onClick() { return onClick_; }
    const UiEvent<>& onClick() const { return onClick_; }

    bool takesClicks() const override { return true; }
    void onPointerClick() override { onClick_.invoke(*this); }

    static void reflect(TypeBuilder<Button>& t);

private:
    UiEvent<> onClick_;
};

}  // namespace eng
