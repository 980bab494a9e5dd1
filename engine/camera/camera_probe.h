// Makes cameras visible in the transcript, for the demo scenes and for anyone reproducing a
// camera problem. For every touch that begins it logs the ray of each enabled camera, in list
// order:  "LABEL frame N: touch ID camera NAME ray (X, Y, Z) -> (X, Y, Z)"  (origin, direction,
// three decimals); ListCameras logs "LABEL cameras: NAME, NAME" (or "LABEL cameras: none").
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class CameraProbe : public Component {
public:
    std::string label;

    void onFrame() override;
    void ListCameras();

    static void reflect(TypeBuilder<CameraProbe>& t);

private:
    std::string prefix() const { return label.empty() ? name() : label; }
};

}  // namespace eng
