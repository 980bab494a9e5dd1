// The livestock truck: a cab-over cab with windows, lamps and mirrors, a wooden bed with a slatted
// fence and a tailgate, on a dark frame; and its wheel. Sized to the stock truck's colliders:
// cab 2.3 x 1.8 x 1.8 m centred at (0, 1.3, 2.2), bed 2.4 x 2.1 x 4.4 m at (0, 1.45, -0.9), frame
// 6.2 m long; wheels of radius 0.5 m at x = +-1.05, z = +-1.95, which stand 6 cm above the origin
// when the truck rests on them.
#include <glm/gtc/matrix_transform.hpp>

#include "tools/model_builder/models.h"
#include "tools/model_builder/palette.h"

namespace mb {

namespace {

namespace p = palette;

void cab(Geometry& g, glm::vec4 paint) {
    // Lower cab and the upper cab, whose windscreen leans back.
    g.span({-1.15f, 0.62f, 1.35f}, {1.15f, 1.55f, 3.05f}, paint, Finish::Paint);
    g.taper({0.0f, 1.55f, 2.2f}, {2.3f, 1.7f}, {2.16f, 1.4f}, 0.65f, paint, Finish::Paint, {0.0f, -0.15f});
    g.box({0.0f, 2.235f, 2.05f}, {2.12f, 0.07f, 1.36f}, paint, Finish::Paint);
    // The upper cab's faces, as taper() makes them, for the windows.
    const glm::vec3 bl{-1.15f, 1.55f, 3.05f}, br{1.15f, 1.55f, 3.05f}, tr{1.08f, 2.2f, 2.75f}, tl{-1.08f, 2.2f, 2.75f};
    const glm::vec3 blb{-1.15f, 1.55f, 1.35f}, brb{1.15f, 1.55f, 1.35f}, trb{1.08f, 2.2f, 1.35f}, tlb{-1.08f, 2.2f, 1.35f};
    g.inlay(bl, br, tr, tl, {0.05f, 0.1f}, {0.95f, 0.9f}, 0.012f, p::glass, Finish::Glass);
    g.inlay(br, brb, trb, tr, {0.06f, 0.14f}, {0.5f, 0.86f}, 0.012f, p::glass, Finish::Glass);
    g.inlay(br, brb, trb, tr, {0.58f, 0.14f}, {0.9f, 0.86f}, 0.012f, p::glass, Finish::Glass);
    g.inlay(blb, bl, tl, tlb, {0.5f, 0.14f}, {0.94f, 0.86f}, 0.012f, p::glass, Finish::Glass);
    g.inlay(blb, bl, tl, tlb, {0.1f, 0.14f}, {0.42f, 0.86f}, 0.012f, p::glass, Finish::Glass);
    g.inlay(brb, blb, tlb, trb, {0.3f, 0.3f}, {0.7f, 0.8f}, 0.012f, p::glass, Finish::Glass);
    // Sun visor and the roof's lamp bar.
    g.box({0.0f, 2.2f, 2.82f}, {2.1f, 0.05f, 0.2f}, p::chassis, Finish::Satin);
    for (float x : {-0.6f, 0.0f, 0.6f}) g.box({x, 2.3f, 2.55f}, {0.2f, 0.07f, 0.12f}, p::lampAmber, Finish::Amber);
    // Face: grille with chrome bars, head lamps and indicators, the bumper.
    g.box({0.0f, 1.08f, 3.062f}, {1.1f, 0.52f, 0.03f}, p::grille, Finish::Satin);
    for (int i = 0; i < 4; ++i) g.box({0.0f, 0.9f + 0.12f * static_cast<float>(i), 3.08f}, {1.12f, 0.035f, 0.02f}, p::chrome, Finish::Metal);
    for (float side : {-1.0f, 1.0f}) {
        g.box({side * 0.84f, 0.9f, 3.065f}, {0.34f, 0.2f, 0.04f}, p::lampWhite, Finish::HeadLamp);
        g.box({side * 1.07f, 0.9f, 3.065f}, {0.1f, 0.2f, 0.04f}, p::lampAmber, Finish::Amber);
        // Door seams, handle, step and mirror.
        for (float z : {1.95f, 2.98f}) g.box({side * 1.152f, 1.4f, z}, {0.01f, 1.5f, 0.025f}, p::chassis, Finish::Satin);
        g.box({side * 1.16f, 1.38f, 2.2f}, {0.02f, 0.045f, 0.2f}, p::chrome, Finish::Metal);
        g.box({side * 1.055f, 0.435f, 2.725f}, {0.21f, 0.07f, 0.45f}, p::chassis, Finish::Satin);
        g.box({side * 1.26f, 1.8f, 2.92f}, {0.22f, 0.04f, 0.04f}, p::chassis, Finish::Satin);
        g.box({side * 1.4f, 1.72f, 2.92f}, {0.07f, 0.38f, 0.2f}, p::chassis, Finish::Satin);
        g.box({side * 1.4f, 1.72f, 2.815f}, {0.05f, 0.32f, 0.012f}, p::glass, Finish::Glass);
        // Fender over the front wheel.
        g.box({side * 1.055f, 0.6125f, 1.95f}, {0.47f, 0.065f, 1.14f}, p::chassis, Finish::Satin);
    }
    g.span({-1.2f, 0.34f, 3.0f}, {1.2f, 0.62f, 3.2f}, p::steel, Finish::Metal);
    g.box({0.0f, 0.48f, 3.205f}, {0.5f, 0.12f, 0.01f}, p::trimWhite, Finish::Satin);
}

void frame(Geometry& g) {
    for (float side : {-1.0f, 1.0f}) g.box({side * 0.46f, 0.26f, -0.025f}, {0.16f, 0.28f, 6.05f}, p::chassis, Finish::Satin);
    for (float z : {-2.8f, -1.0f, 0.8f, 2.7f}) g.box({0.0f, 0.25f, z}, {1.08f, 0.14f, 0.12f}, p::chassis, Finish::Satin);
    // Fuel tank on the left, air tank on the right, the exhaust stack behind the cab.
    g.prism({-0.78f, 0.3f, 0.15f}, {-0.78f, 0.3f, 1.1f}, 0.22f, 0.22f, 10, p::steel, Finish::Metal);
    g.prism({0.76f, 0.3f, 0.3f}, {0.76f, 0.3f, 0.95f}, 0.15f, 0.15f, 8, p::steelDark, Finish::Metal);
    g.prism({1.0f, 0.7f, 1.24f}, {1.0f, 2.6f, 1.24f}, 0.07f, 0.07f, 8, p::chrome, Finish::Metal);
    g.prism({1.0f, 2.6f, 1.24f}, {1.0f, 2.66f, 1.24f}, 0.085f, 0.085f, 8, p::chassis, Finish::Satin);
}

void bed(Geometry& g, glm::vec4 paint) {
    // Deck between the wheels, painted ledges over them; the animals stand at 0.6 m.
    g.span({-0.82f, 0.46f, -3.1f}, {0.82f, 0.62f, 1.28f}, p::plank, Finish::Matte);
    for (float x = -0.6f; x < 0.7f; x += 0.3f) g.box({x, 0.621f, -0.91f}, {0.025f, 0.004f, 4.36f}, p::plankDark, Finish::Matte);
    for (float side : {-1.0f, 1.0f}) g.box({side * 1.01f, 0.63f, -0.91f}, {0.38f, 0.26f, 4.38f}, paint, Finish::Paint);
    // Headboard behind the cab.
    g.span({-1.2f, 0.76f, 1.12f}, {1.2f, 2.15f, 1.28f}, paint, Finish::Paint);
    g.span({-1.22f, 2.15f, 1.1f}, {1.22f, 2.22f, 1.3f}, p::steel, Finish::Metal);
    // The livestock fence: posts, three slats a side and a top rail; the tailgate alike.
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {-3.03f, -1.95f, -0.85f, 0.25f}) g.box({side * 1.14f, 1.41f, z}, {0.1f, 1.3f, 0.1f}, p::plankDark, Finish::Matte);
        for (float y : {1.0f, 1.38f, 1.76f}) g.box({side * 1.155f, y, -0.98f}, {0.07f, 0.16f, 4.2f}, p::plank, Finish::Matte);
        g.box({side * 1.155f, 2.05f, -0.99f}, {0.11f, 0.1f, 4.22f}, p::plankDark, Finish::Matte);
    }
    for (float y : {1.0f, 1.38f, 1.76f}) g.span({-1.12f, y - 0.08f, -3.12f}, {1.12f, y + 0.08f, -3.05f}, p::plankLight, Finish::Matte);
    g.span({-1.12f, 2.0f, -3.13f}, {1.12f, 2.1f, -3.03f}, p::plankDark, Finish::Matte);
    for (float x : {-0.4f, 0.4f}) g.box({x, 1.41f, -3.13f}, {0.08f, 1.3f, 0.04f}, p::plankDark, Finish::Matte);
    // Rear: lamps, bumper, plate and mud flaps.
    for (float side : {-1.0f, 1.0f}) {
        g.box({side * 0.98f, 0.63f, -3.115f}, {0.26f, 0.1f, 0.04f}, p::lampRed, Finish::TailLamp);
        g.box({side * 0.72f, 0.63f, -3.115f}, {0.14f, 0.1f, 0.04f}, p::lampAmber, Finish::Amber);
        g.box({side * 1.05f, 0.16f, -2.56f}, {0.36f, 0.56f, 0.03f}, p::tyre, Finish::Rubber);
    }
    g.span({-1.1f, 0.28f, -3.24f}, {1.1f, 0.44f, -3.06f}, p::steel, Finish::Metal);
    g.box({0.0f, 0.36f, -3.245f}, {0.5f, 0.12f, 0.01f}, p::trimWhite, Finish::Satin);
}

ModelDef truckIn(glm::vec4 paint) {
    ModelDef m;
    Geometry& g = m[m.add("truck")].geometry;
    cab(g, paint);
    frame(g);
    bed(g, paint);
    return m;
}

}  // namespace

ModelDef truck() { return truckIn(p::truckRed); }
ModelDef truckBlue() { return truckIn(p::truckBlue); }
ModelDef truckYellow() { return truckIn(p::truckYellow); }

ModelDef wheel() {
    ModelDef m;
    Geometry& g = m[m.add("wheel")].geometry;
    const glm::vec3 x(1.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
    // Tread and rounded shoulders, then on each face the rim, the hub and five nuts, and two
    // dark slots that show the wheel turning.
    g.prism(-0.16f * x, 0.16f * x, 0.5f, 0.5f, 16, p::tyre, Finish::Rubber, up);
    for (float side : {-1.0f, 1.0f}) {
        g.prism(side * 0.16f * x, side * 0.19f * x, 0.5f, 0.44f, 16, p::tyre, Finish::Rubber, up);
        g.prism(side * 0.185f * x, side * 0.2f * x, 0.31f, 0.31f, 16, p::rim, Finish::Metal, up);
        g.prism(side * 0.2f * x, side * 0.245f * x, 0.12f, 0.1f, 8, p::hub, Finish::Metal, up);
        for (int k = 0; k < 5; ++k) {
            const float a = glm::radians(72.0f * static_cast<float>(k));
            const glm::vec3 at(side * 0.205f, 0.19f * std::cos(a), 0.19f * std::sin(a));
            g.box(at, {0.02f, 0.045f, 0.045f}, p::chassis, Finish::Metal);
        }
        for (float sign : {-1.0f, 1.0f}) g.box({side * 0.2f, sign * 0.225f, 0.0f}, {0.012f, 0.08f, 0.16f}, p::chassis, Finish::Satin);
    }
    return m;
}

}  // namespace mb
