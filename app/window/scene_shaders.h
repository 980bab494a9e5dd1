// The GLSL (330 core) of the 3D view: lit surfaces, water, glow, the sun's shadow map and the sky.
// Every stage that shades shares one model of light: the sun (with its shadow), hemisphere
// ambient light between the sky and the ground, base colour / metallic / roughness, haze towards
// the sky's colour with distance, and a filmic curve with gamma on the way to the screen.
#pragma once

#include <string>

namespace app::shaders {

std::string litVertex();      // also for water and glow
// Variants, so that software rasterisers run no code a surface does not need: textured reads
// the base colour's texture; matte is for surfaces too rough for a highlight or a mirrored sky
// (roughness of at least kMatteRoughness), without the code for them: most of the screen is
// such ground.
std::string litFragment(bool textured, bool matte);
constexpr float kMatteRoughness = 0.9f;
std::string waterFragment();
std::string glowFragment();
std::string shadowVertex();
std::string shadowFragment();
std::string skyVertex();
std::string skyFragment();

}  // namespace app::shaders
