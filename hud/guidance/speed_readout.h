// The truck's speed over the ground on a text label of the same object, in whole kilometres per
// hour ("42 km/h"), forwards or backwards alike.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "platform/vehicle/vehicle.h"

namespace hud {

class SpeedReadout : public eng::Component {
public:
    eng::Ref<platform::Vehicle> vehicle;

    void onFrame() override;

    static void reflect(eng::TypeBuilder<SpeedReadout>& t);
};

}  // namespace hud
