/*
 * Registers the outdoor light settings with their range checks, turns the sun's two angles into a
 * direction and picks the lighting that applies to a world.
 */
#include "engine/render/scene_lighting.h"

#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(SceneLighting);

glm::vec3 Lighting::towardsSun() const {
    const float e = glm::radians(sunElevation), a = glm::radians(sunAzimuth);
    // Elevation 90 gives (0, 1, 0) at any azimuth; elevation 0 with azimuth 90 gives (1, 0, 0), up
    // to rounding.
    return {std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
}

void SceneLighting::reflect(TypeBuilder<SceneLighting>& t) {
    const auto nonNegative = [](float v) {
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // too.
        if (!(v >= 0.0f)) throw FieldError("must not be negative");
    };
    t.field("sunElevation", &Lighting::sunElevation,
            [](float v) {
                if (!(v >= 0.0f && v <= 90.0f)) throw FieldError("must be from 0 to 90 degrees");
            })
        .field("sunAzimuth", &Lighting::sunAzimuth)
        .field("sunColor", &Lighting::sunColor)
        .field("sunIntensity", &Lighting::sunIntensity, nonNegative)
        .field("zenithColor", &Lighting::zenithColor)
        .field("horizonColor", &Lighting::horizonColor)
        .field("groundColor", &Lighting::groundColor)
        .field("ambient", &Lighting::ambient, nonNegative)
        .field("fogStart", &Lighting::fogStart, nonNegative)
        .field("fogDistance", &Lighting::fogDistance, nonNegative);
}

Lighting lightingOf(const World& world) {
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy() || object->isDestroying()) continue;
        // Returns a copy of the Lighting part, which stays valid when the component goes.
        if (const SceneLighting* l = object->getComponent<SceneLighting>(); l && l->isActiveAndEnabled()) return *l;
    }
    return {};
}

}  // namespace eng
