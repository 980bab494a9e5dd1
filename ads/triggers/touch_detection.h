// A debugging probe that turns touches on 3D objects into button clicks for the watcher and
// shows what was hit on the pop-out test panel. Each frame:
//   P pressed: the camera report (a log line per enabled camera, and the panel);
//   L pressed: closes the test panel;
//   each touch that began: a ray through it from every enabled camera, reaching 10 units from
//   the camera; each collider hit is classified by its object's name
//   (ShowADManager::ClickEvent) and listed on the panel under the touch count.
// One probe survives scene loads; a later one destroys its own scene object.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/input/touch.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"

class TouchDetection : public eng::Component {
public:
    static inline eng::Static<eng::Ref<TouchDetection>> instance{};

    void onCreate() override;
    // A touch that an on-screen control claimed as it began (a driving pad, engine/input/input.h)
    // is no touch on the 3D view: it is left alone.
    void onFrame() override;
    // Logs "Camera N Name:NAME" for each enabled camera and shows their names on the panel.
    void test();

    // Touches reported so far.
    std::int32_t touches() const { return n; }

    static void reflect(eng::TypeBuilder<TouchDetection>& t);

private:
    void report(const eng::Touch& touch);

    std::int32_t n = 0;
};
