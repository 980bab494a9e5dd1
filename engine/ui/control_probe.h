// A component that makes control events visible in the transcript, for demo scenes and for
// anyone reproducing a user-interface problem. Its listeners are added by code when it is
// created, so they run after the scene's bindings. Lines start with its label (its object's
// name by default): "LABEL code click", "LABEL code toggled true", "LABEL code value 3",
// "LABEL pressed", and "LABEL late click N" for listeners added by AddClickListener.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class ControlProbe : public Component {
public:
    std::string label;

    void onCreate() override;
    void onPointerDown(const PointerEvent& event) override;

    // Adds one more click listener to the button of this object.
    void AddClickListener();
    // Removes every listener code added to the button of this object (its bindings stay).
    void RemoveClickListeners();

    static void reflect(TypeBuilder<ControlProbe>& t);

private:
    std::string prefix() const;
    int late_ = 0;
};

}  // namespace eng
