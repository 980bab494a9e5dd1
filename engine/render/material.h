// How a mesh's surface answers light, after glTF's metallic-roughness model. Colours are linear.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/color.h"

namespace eng {

// Colour fields are written as artists pick them, in sRGB; lighting works on linear values.
inline float linearChannel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The colour with its red, green and blue made linear; alpha as it is.
inline glm::vec4 linearColor(const Color& c) { return {linearChannel(c.r), linearChannel(c.g), linearChannel(c.b), c.a}; }

// An 8-bit RGBA picture in sRGB, rows from the top.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width x height x 4
};

struct Material {
    enum class Surface {
        Opaque,  // written to depth, casts shadows
        Blend,   // alpha-blended after the opaque pass, casts no shadow
        Water,   // blended, with a moving surface drawn by the renderer
        Glow,    // unlit and additive: marker rings and light columns seen from afar
    };

    Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};   // multiplied with vertex colours and the texture
    float metallic = 0.0f;                      // 0 to 1
    float roughness = 1.0f;                     // 0 to 1
    glm::vec3 emissive{0.0f};                   // linear light the surface gives off itself
    std::shared_ptr<const Texture> baseTexture; // none: vertex colours and base colour only
    Surface surface = Surface::Opaque;
    bool doubleSided = false;
};

}  // namespace eng
