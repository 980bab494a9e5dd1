// The light of a scene's outdoors, for renderers: one sun, the sky it shines from and the haze
// that swallows the distance. A scene may carry one SceneLighting component to set it; scenes
// without one get the defaults (a clear midday sky).
//
// Colours are as artists pick them (sRGB, 0 to 1); renderers turn them linear.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/color.h"

namespace eng {

class World;

struct Lighting {
    float sunElevation = 42.0f;                 // degrees above the horizon
    float sunAzimuth = 225.0f;                  // degrees: where the sun stands, from +z turning towards +x
    Color sunColor{1.0f, 0.96f, 0.88f, 1.0f};
    float sunIntensity = 3.0f;                  // times the sun colour on a surface facing it
    Color zenithColor{0.30f, 0.52f, 0.86f, 1.0f};   // sky straight up
    Color horizonColor{0.74f, 0.85f, 0.95f, 1.0f};  // sky at the horizon, and the haze
    Color groundColor{0.45f, 0.42f, 0.33f, 1.0f};   // light bounced up from the ground
    float ambient = 1.0f;                       // times the sky and ground light
    float fogStart = 60.0f;                     // m: nearer than this is clear
    float fogDistance = 520.0f;                 // m: this far is almost all haze

    // Unit vector from the ground towards the sun.
    glm::vec3 towardsSun() const;
};

// Its fields are Lighting's, by the same names.
class SceneLighting final : public Component, public Lighting {
public:
    static void reflect(TypeBuilder<SceneLighting>& t);
};

// The lighting of the first enabled SceneLighting on an active object; the defaults without one.
Lighting lightingOf(const World& world);

}  // namespace eng
