/*
 * Builds the GLSL text of the renderer's programs by joining shared chunks, so that light, haze
 * and instance code is written once. The lit vertex stage feeds the lit, water and glow fragment
 * stages, whose inputs must match its outputs by name and type. Shading is in linear light, and
 * the fragment stages apply toScreen() or gammaCurve() themselves, so the framebuffer holds
 * display values and blending works on those. Chunk order matters, because GLSL wants names
 * declared before use.
 */
#include "app/window/scene_shaders.h"

#include <string>

namespace app::shaders {

namespace {

// Light, sky and haze shared by every stage that shades: uniforms and functions.
const char* kCommon = R"(
uniform vec3 uEye;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunLight;      // linear, with its intensity
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGroundLight;
uniform float uAmbient;
uniform float uFogStart;
uniform float uFogDensity;
uniform float uTime;

// Powers by multiplication: software rasterisers work out pow(x, y) as exp2(y * log2(x)).
vec3 skyColour(vec3 dir) {
    float up = dir.y;
    vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(up, 0.0, 1.0)));
    if (up < 0.0) sky = mix(uHorizon, uHorizon * vec3(0.85, 0.86, 0.82), clamp(-up * 4.0, 0.0, 1.0));
    float s = max(dot(dir, uSunDirection), 0.0);
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s32 = s8 * s8 * s8 * s8;
    return sky + uSunLight * (0.03 * s8 + 0.08 * s32 * s32 * s32);
}

// The haze along a view direction: the sky's colour without the sun's glare.
vec3 hazeColour(vec3 dir) {
    float s = max(dot(dir, uSunDirection), 0.0);
    return mix(uHorizon, uZenith, clamp(dir.y, 0.0, 1.0) * 0.5) + uSunLight * 0.03 * s * s * s * s;
}

float fogAmount(float distance) {
    float x = max(distance - uFogStart, 0.0) * uFogDensity;
    return 1.0 - exp(-x * x);
}

// Linear light to the screen: a filmic curve, then gamma. The gamma curve c^(1/2.2) is made of
// square roots (within 1/255 of it over [0, 1]): software rasterisers spend far longer on pow.
vec3 gammaCurve(vec3 c) {
    vec3 r = sqrt(c);
    return max(0.95505 * r + 0.09550 * sqrt(r) - 0.05117 * c, 0.0);
}
vec3 toScreen(vec3 c) {
    c *= 0.78;
    return gammaCurve(clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0));
}
float fifth(float x) {
    float x2 = x * x;
    return x2 * x2 * x;
}
)";

// The instance attributes and the normal matrix (cofactors: defined for flat scales too).
const char* kInstance = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iWorld0;
layout(location = 5) in vec4 iWorld1;
layout(location = 6) in vec4 iWorld2;
layout(location = 7) in vec4 iWorld3;
layout(location = 8) in vec4 iTint;

mat4 instanceWorld() { return mat4(iWorld0, iWorld1, iWorld2, iWorld3); }
vec3 worldNormal(mat4 world, vec3 n) {
    mat3 m = mat3(world);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float det = dot(cross(m[0], m[1]), m[2]);
    return cofactors * n * (det < 0.0 ? -1.0 : 1.0);
}
)";

// Also serves water and glow. The two waves weigh 0.6 and 0.4, so the surface moves by uWaveHeight
// at most; at 0 the branch leaves the mesh as it is. The normal does not follow the waves; the
// water stage ignores it and works out its own.
const char* kLitVertex = R"(
uniform mat4 uViewProjection;
uniform float uWaveHeight;
// Few outputs and little work: software rasterisers run this stage, and set up every output of
// every triangle, on one thread; the fragment stage runs on all of them.
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    mat4 world = instanceWorld();
    vec4 w = world * vec4(aPosition, 1.0);
    vNormal = worldNormal(world, aNormal);
    if (uWaveHeight > 0.0)
        w.y += uWaveHeight * (sin(w.x * 0.35 + uTime * 1.3) * 0.6 + sin(w.z * 0.27 - uTime * 1.1) * 0.4);
    vWorld = w.xyz;
    vColor = aColor * iTint;
    vUv = aUv;
    gl_Position = uViewProjection * w;
}
)";

// The point is moved along its normal before the lookup, so that a surface does not shadow itself
// through the map's coarse texels. The shadow fades over the outer twelfth of the box: at an edge
// distance of 0.04 it has 48% of its strength, from about 0.083 on the whole.
const char* kShadowLookup = R"(
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
// 1 lit, 0 in shadow, at a world point with normal n; lit outside the shadow box, fading out
// towards its edges. One filtered lookup: the map's linear filter compares the four nearest
// texels and blends them, which softens the edge over a texel (a software rasteriser pays for
// every lookup in every pixel).
float sunVisible(vec3 world, vec3 n) {
    vec3 p = (uShadowMatrix * vec4(world + n * uShadowNormalOffset, 1.0)).xyz;
    vec2 edge = min(p.xy, 1.0 - p.xy);
    if (min(edge.x, edge.y) <= 0.0 || p.z >= 1.0) return 1.0;
    float lit = texture(uShadowMap, p);
    return mix(1.0, lit, clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0));
}
)";

// The highlight is multiplied by PI because the diffuse part is not divided by it; changing one
// alone upsets their balance. A roughness of 0.85 gets a highlight (below 0.9) but no mirrored sky
// (below 0.7), and MATTE compiles out both. The shadow lookup is skipped where the surface faces
// away from the sun, and the floors under ndv and the denominators keep grazing views from
// dividing by zero.
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uBaseColor;
uniform float uMetallic;
uniform float uRoughness;
uniform vec3 uEmissive;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
const float PI = 3.14159265;
void main() {
    vec4 base = uBaseColor * vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 toEye = uEye - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    vec3 n = normalize(vNormal);
    // Lit from the side the eye sees (planes, double-sided parts).
    if (dot(n, v) < 0.0) n = -n;
    float metallic = uMetallic;
    float rough = max(uRoughness, 0.05);
    vec3 albedo = base.rgb * (1.0 - metallic);
    vec3 f0 = mix(vec3(0.04), base.rgb, metallic);
    float ndl = max(dot(n, uSunDirection), 0.0);
    float ndv = max(dot(n, v), 1e-3);
    vec3 direct = albedo;
#ifndef MATTE
    // Very rough surfaces (soil, grass, fur) have no highlight worth its cost.
    if (rough < 0.9) {
        vec3 h = normalize(v + uSunDirection);
        float ndh = max(dot(n, h), 0.0);
        float a2 = rough * rough * rough * rough;
        float dd = ndh * ndh * (a2 - 1.0) + 1.0;
        float distribution = a2 / (PI * dd * dd);
        float k = (rough + 1.0) * (rough + 1.0) / 8.0;
        float geometry = (ndl / (ndl * (1.0 - k) + k)) * (ndv / (ndv * (1.0 - k) + k));
        vec3 fresnel = f0 + (1.0 - f0) * fifth(1.0 - max(dot(h, v), 0.0));
        vec3 specular = distribution * geometry * fresnel / max(4.0 * ndl * ndv, 1e-3);
        direct = albedo * (1.0 - fresnel) + specular * PI;
    }
#endif
    direct *= ndl > 0.0 ? ndl * uSunLight * sunVisible(vWorld, n) : vec3(0.0);
    vec3 hemisphere = mix(uGroundLight, mix(uHorizon, uZenith, 0.5), n.y * 0.5 + 0.5) * uAmbient;
    vec3 colour = direct + albedo * hemisphere + uEmissive;
    // Smooth surfaces mirror the sky; rough ones a little of the hemisphere's light.
    vec3 fresnelView = f0 + (max(vec3(1.0 - rough), f0) - f0) * fifth(1.0 - ndv);
#ifdef MATTE
    colour += fresnelView * hemisphere;
#else
    colour += fresnelView * (rough < 0.7 ? mix(hemisphere, skyColour(reflect(-v, n)) * uAmbient, 1.0 - rough) : hemisphere);
#endif
    colour = mix(colour, hazeColour(-v), fogAmount(distance));
    fragColor = vec4(toScreen(colour), base.a);
}
)";

const char* kWaterFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uBaseColor;
out vec4 fragColor;
void main() {
    vec4 base = uBaseColor * vColor;
    // Ripples: the slope of a few travelling waves bends the surface's normal.
    vec2 p = vWorld.xz;
    vec2 slope = vec2(0.0);
    const vec2 dirs[4] = vec2[4](vec2(0.8, 0.6), vec2(-0.5, 0.86), vec2(0.96, -0.28), vec2(-0.7, -0.7));
    const float lengths[4] = float[4](7.0, 4.3, 2.3, 1.3);
    for (int i = 0; i < 4; ++i) {
        float k = 6.2831853 / lengths[i];
        float phase = dot(dirs[i], p) * k + uTime * sqrt(9.8 * k);
        slope += dirs[i] * cos(phase) * 0.035 * lengths[i] * k / (1.0 + float(i));
    }
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 toEye = uEye - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    float facing = max(dot(n, v), 0.0);
    float fresnel = 0.03 + 0.97 * fifth(1.0 - facing);
    float sun = sunVisible(vWorld, vec3(0.0, 1.0, 0.0));
    vec3 body = base.rgb * (uAmbient * mix(uHorizon, uZenith, 0.5) * 0.8 + uSunLight * max(dot(n, uSunDirection), 0.0) * 0.25 * sun);
    vec3 colour = mix(body, skyColour(reflect(-v, n)), fresnel);
    // The sun's glint: the 220th power, by squaring.
    float g = max(dot(reflect(-uSunDirection, n), v), 0.0), g4 = g * g * g * g, g8 = g4 * g4, g16 = g8 * g8, g64 = g16 * g16 * g16 * g16;
    colour += uSunLight * (g64 * g64 * g64 * g16 * g8 * g4) * 2.0 * sun;
    colour = mix(colour, hazeColour(-v), fogAmount(distance));
    fragColor = vec4(toScreen(colour), clamp(mix(base.a, 1.0, fresnel), 0.0, 1.0));
}
)";

// Returns colour already multiplied by its strength a, for blending with GL_ONE, and an alpha of
// 0.6 a that dims what lies behind. The pulse runs between 0.70 and 1.00 with a period of about
// 2.1 s, and in full haze a quarter of the strength is left.
const char* kGlowFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uBaseColor;
uniform vec3 uEmissive;
out vec4 fragColor;
void main() {
    vec4 base = uBaseColor * vColor;
    float pulse = 0.85 + 0.15 * sin(uTime * 3.0);
    // Glow fades with the haze, but much less than lit surfaces: markers show across the level.
    float fade = 1.0 - 0.75 * fogAmount(length(uEye - vWorld));
    // Added on the screen's own scale, so that layers of light keep their colour; what lies
    // behind dims a little, so that the light keeps its colour against a bright sky too.
    float a = base.a * pulse * fade;
    vec3 colour = gammaCurve(clamp(base.rgb + uEmissive, 0.0, 1.0)) * a;
    fragColor = vec4(colour, a * 0.6);
}
)";

const char* kShadowVertex = R"(
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * instanceWorld() * vec4(aPosition, 1.0); }
)";

// Depth is written without the fragment stage's help, so there is nothing to output.
const char* kShadowFragment = R"(
void main() {}
)";

// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a triangle that covers the screen.
// With z equal to w the depth is 1, so a less-or-equal test lets it through just where nothing
// nearer was drawn. uEye is declared here because this stage is built without the common chunk.
const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vDirection;
void main() {
    // One triangle over the whole screen, at the far plane; directions interpolate linearly.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = far.xyz / far.w - uEye;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The limits are cosines: the disc is full within about 0.68 degrees of the sun's centre and gone
// by 0.99. The direction is normalised per pixel, as interpolation changes its length.
const char* kSkyFragment = R"(
in vec3 vDirection;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDirection);
    vec3 colour = skyColour(dir);
    // The sun's disc, with a soft rim.
    float s = dot(dir, uSunDirection);
    colour += uSunLight * 6.0 * smoothstep(0.99985, 0.99993, s);
    fragColor = vec4(toScreen(colour), 1.0);
}
)";

// GLSL wants #version ahead of other code, so defines and chunks go in as the pieces after it.
std::string stage(const char* a, const char* b = "", const char* c = "", const char* d = "") {
    return std::string("#version 330 core\n") + a + b + c + d;
}

}  // namespace

std::string litVertex() { return stage(kCommon, kInstance, kLitVertex); }
// The defines precede the code that tests them. stage() takes four pieces, so the last two are
// joined first; the temporary string lives until stage() has returned its copy.
std::string litFragment(bool textured, bool matte) {
    return stage(textured ? "#define TEXTURED 1\n" : "", matte ? "#define MATTE 1\n" : "", kCommon,
                 (std::string(kShadowLookup) + kLitFragment).c_str());
}
std::string waterFragment() { return stage(kCommon, kShadowLookup, kWaterFragment); }
std::string glowFragment() { return stage(kCommon, kGlowFragment); }
std::string shadowVertex() { return stage(kInstance, kShadowVertex); }
std::string shadowFragment() { return stage(kShadowFragment); }
std::string skyVertex() { return stage(kSkyVertex); }
std::string skyFragment() { return stage(kCommon, kSkyFragment); }

}  // namespace app::shaders
