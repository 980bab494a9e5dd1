// Makes input visible in the transcript, for the demo scenes and for anyone reproducing an input
// problem. In its frame hook it logs, with the frame count:
//   "LABEL frame N: pressed K", "LABEL frame N: released K", "LABEL frame N: touch ID PHASE X Y"
// and on request "LABEL holds K K ..." (or "LABEL holds nothing"). LABEL is the object's name
// unless the label field is set.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class InputProbe : public Component {
public:
    std::string label;

    void onFrame() override;
    void ReportHeld();

    static void reflect(TypeBuilder<InputProbe>& t);

private:
    std::string prefix() const { return label.empty() ? name() : label; }
};

}  // namespace eng
