// The level's props: the cage pen the animals are unloaded into, the loading ramp, and the
// markers that show where to drive (a ring on the ground and a column of light seen from afar).
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "tools/model_builder/models.h"
#include "tools/model_builder/palette.h"

namespace mb {

namespace {

namespace p = palette;

glm::mat4 turnedAboutZ(glm::vec3 at, float degrees) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(degrees), {0.0f, 0.0f, 1.0f});
}

// A row of upright bars from `a` to `b` (on the floor), `count` of them, height h.
void bars(Geometry& g, glm::vec3 a, glm::vec3 b, int count, float h) {
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at = glm::mix(a, b, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        g.box(at + glm::vec3(0.0f, h * 0.5f, 0.0f), {0.05f, h, 0.05f}, p::steel, Finish::Metal);
    }
}

// A horizontal rail between two points at the same height.
void rail(Geometry& g, glm::vec3 a, glm::vec3 b, float thick) {
    const glm::vec3 c = (a + b) * 0.5f, d = glm::abs(b - a);
    g.box(c, {std::max(d.x, thick), thick, std::max(d.z, thick)}, p::steelDark, Finish::Metal);
}

}  // namespace

ModelDef cage() {
    ModelDef m;
    Geometry& g = m[m.add("cage")].geometry;
    const float hx = 1.5f, hz = 2.0f, top = 2.3f;
    g.span({-hx, 0.0f, -hz}, {hx, 0.14f, hz}, p::plank, Finish::Matte);
    for (float z = -hz + 0.3f; z < hz; z += 0.3f) g.box({0.0f, 0.141f, z}, {2.9f, 0.004f, 0.03f}, p::plankDark, Finish::Matte);
    for (float x : {-hx + 0.06f, hx - 0.06f})
        for (float z : {-hz + 0.06f, hz - 0.06f}) g.box({x, top * 0.5f + 0.07f, z}, {0.12f, top, 0.12f}, p::steelDark, Finish::Metal);
    // Bars on three sides, rails at the middle and the top.
    const float y0 = 0.14f, h = top - 0.1f;
    bars(g, {-hx + 0.06f, y0, -hz + 0.1f}, {-hx + 0.06f, y0, hz - 0.1f}, 14, h);
    bars(g, {-hx + 0.1f, y0, hz - 0.06f}, {hx - 0.1f, y0, hz - 0.06f}, 10, h);
    bars(g, {-hx + 0.1f, y0, -hz + 0.06f}, {hx - 0.1f, y0, -hz + 0.06f}, 10, h);
    for (float y : {1.15f, top}) {
        rail(g, {-hx + 0.06f, y, -hz}, {-hx + 0.06f, y, hz}, 0.08f);
        rail(g, {-hx, y, hz - 0.06f}, {hx, y, hz - 0.06f}, 0.08f);
        rail(g, {-hx, y, -hz + 0.06f}, {hx, y, -hz + 0.06f}, 0.08f);
        rail(g, {hx - 0.06f, y, -hz}, {hx - 0.06f, y, hz}, 0.08f);
    }
    // The gate on +x: two leaves of bars in frames, a brace and a latch.
    for (float side : {-1.0f, 1.0f}) {
        const float z0 = side < 0 ? -hz + 0.15f : 0.03f, z1 = side < 0 ? -0.03f : hz - 0.15f;
        bars(g, {hx - 0.06f, y0, z0}, {hx - 0.06f, y0, z1}, 6, 1.9f);
        for (float y : {0.3f, 1.0f, 2.0f}) rail(g, {hx - 0.06f, y, z0}, {hx - 0.06f, y, z1}, 0.07f);
        g.box({hx - 0.06f, 1.05f, (z0 + z1) * 0.5f}, {0.07f, 1.9f, 0.07f}, p::steelDark, Finish::Metal);
    }
    g.box({hx + 0.0f, 1.05f, 0.0f}, {0.1f, 0.16f, 0.12f}, p::barnRed, Finish::Satin);
    // Gable roof along z with its boards.
    g.taper({0.0f, top + 0.05f, 0.0f}, {3.5f, 4.5f}, {0.12f, 4.5f}, 0.55f, p::roofGreen, Finish::Satin);
    for (float z = -2.1f; z < 2.2f; z += 0.5f) g.box({0.0f, top + 0.33f, z}, {2.4f, 0.03f, 0.06f}, p::pineDark, Finish::Satin);
    g.box({0.0f, top + 0.62f, 0.0f}, {0.16f, 0.08f, 4.6f}, p::trimWhite, Finish::Satin);
    // A trough inside.
    g.span({-1.3f, 0.14f, -1.2f}, {-0.9f, 0.5f, 1.2f}, p::plankDark, Finish::Matte);
    g.span({-1.25f, 0.45f, -1.15f}, {-0.95f, 0.51f, 1.15f}, p::leafLight, Finish::Matte);
    return m;
}

ModelDef ramp() {
    ModelDef m;
    Geometry& g = m[m.add("ramp")].geometry;
    const float rise = 1.05f, run = 3.0f;
    const float length = std::sqrt(rise * rise + run * run), slope = glm::degrees(std::atan2(rise, run));
    // The deck and its cleats, laid along the slope (towards -x and up).
    g.setFrame(turnedAboutZ({-run * 0.5f, rise * 0.5f + 0.085f, 0.0f}, -slope));
    g.box({0.0f, -0.04f, 0.0f}, {length, 0.08f, 1.6f}, p::plank, Finish::Matte);
    for (float x = -length * 0.5f + 0.25f; x < length * 0.5f; x += 0.35f) g.box({x, 0.02f, 0.0f}, {0.06f, 0.04f, 1.5f}, p::plankDark, Finish::Matte);
    for (float side : {-1.0f, 1.0f}) {
        g.box({0.0f, 0.55f, side * 0.78f}, {length, 0.08f, 0.06f}, p::plankDark, Finish::Matte);
        g.box({0.0f, 0.28f, side * 0.78f}, {length, 0.08f, 0.06f}, p::plank, Finish::Matte);
    }
    g.setFrame(glm::mat4(1.0f));
    // Posts for the rails and the legs under the high end.
    for (float side : {-1.0f, 1.0f})
        for (float t : {0.0f, 0.5f, 1.0f}) {
            const float x = -run * t, y = rise * t;
            g.box({x - 0.04f * (t - 0.5f), y + 0.3f, side * 0.78f}, {0.08f, 0.65f, 0.08f}, p::plankDark, Finish::Matte);
            if (t > 0.0f) g.box({x, y * 0.5f, side * 0.7f}, {0.1f, y, 0.1f}, p::plankDark, Finish::Matte);
        }
    g.span({-run - 0.6f, rise - 0.1f, -0.8f}, {-run, rise, 0.8f}, p::plank, Finish::Matte);
    return m;
}

ModelDef markerRing() {
    ModelDef m;
    Geometry& g = m[m.add("marker_ring")].geometry;
    const glm::vec4 soft{1.0f, 1.0f, 1.0f, 0.12f}, wall{1.0f, 1.0f, 1.0f, 0.4f};
    g.ring(0.05f, 0.0f, 0.88f, 48, soft, Finish::Glow);
    g.ring(0.06f, 0.88f, 1.0f, 48, p::glowFull, Finish::Glow);
    g.wall(0.06f, 1.1f, 1.0f, 1.0f, 48, wall, p::glowNone, Finish::Glow);
    return m;
}

ModelDef markerColumn() {
    ModelDef m;
    Geometry& g = m[m.add("marker_column")].geometry;
    g.wall(0.0f, 60.0f, 0.5f, 0.42f, 16, {1.0f, 1.0f, 1.0f, 0.2f}, p::glowNone, Finish::Glow);
    g.wall(0.0f, 45.0f, 0.2f, 0.14f, 8, {1.0f, 1.0f, 1.0f, 0.3f}, p::glowNone, Finish::Glow);
    return m;
}

}  // namespace mb
