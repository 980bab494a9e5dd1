/*
 * Takes the vehicle's velocity each frame, drops the vertical part and multiplies the length by
 * 3.6 to turn m/s into km/h, so 11.67 m/s reads "42 km/h".
 */
#include "hud/guidance/speed_readout.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/ui/text.h"

namespace hud {

ENG_REGISTER(SpeedReadout);

void SpeedReadout::reflect(eng::TypeBuilder<SpeedReadout>& t) { t.field("vehicle", &SpeedReadout::vehicle); }

void SpeedReadout::onFrame() {
    auto* label = gameObject().getComponent<eng::Text>();
    if (!label || !vehicle) return;
    const glm::vec3 v = vehicle->velocity();
    const float kmh = glm::length(glm::vec2(v.x, v.z)) * 3.6f;
    label->setText(fmt::format("{} km/h", static_cast<long>(std::lround(kmh))));
}

}  // namespace hud
