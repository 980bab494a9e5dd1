// Scenery to place beside the roads: two kinds of tree, a rock, a fence section and two farm
// buildings. Origins on the ground at their centres.
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "tools/model_builder/models.h"
#include "tools/model_builder/palette.h"

namespace mb {

namespace {

namespace p = palette;

glm::mat4 at(glm::vec3 where, float degreesAboutZ) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), where), glm::radians(degreesAboutZ), {0.0f, 0.0f, 1.0f});
}

// A gable roof along z over walls `half` wide (x) and `depth` long, eaves at `eaves`, ridge
// `rise` above them, with `overhang` all round: two slabs and the ridge board. The gable ends
// below it are the walls' own (see gableWalls).
void gableRoof(Geometry& g, float half, float depth, float eaves, float rise, float overhang, glm::vec4 colour) {
    const float slope = glm::degrees(std::atan2(rise, half));
    const float length = std::sqrt(half * half + rise * rise) + overhang;
    for (float side : {-1.0f, 1.0f}) {
        g.setFrame(at({side * half * 0.5f, eaves + rise * 0.5f, 0.0f}, -side * slope));
        g.box({side * overhang * 0.5f, 0.1f, 0.0f}, {length, 0.16f, depth + 2.0f * overhang}, colour, Finish::Satin);
    }
    g.setFrame(glm::mat4(1.0f));
    g.box({0.0f, eaves + rise + 0.12f, 0.0f}, {0.3f, 0.14f, depth + 2.0f * overhang + 0.05f}, colour * 0.8f, Finish::Satin);
}

// Walls from the ground to the eaves and the two gable triangles above them.
void gableWalls(Geometry& g, float half, float depth, float eaves, float rise, glm::vec4 colour) {
    g.span({-half, 0.0f, -depth * 0.5f}, {half, eaves, depth * 0.5f}, colour, Finish::Matte);
    g.taper({0.0f, eaves, 0.0f}, {2.0f * half, depth}, {0.05f, depth}, rise, colour, Finish::Matte);
}

// A window on a wall facing +z (or -z when `back`), with a white frame and a cross bar.
void windowZ(Geometry& g, glm::vec3 centre, glm::vec2 size, bool back = false) {
    const float s = back ? -1.0f : 1.0f;
    g.box(centre + glm::vec3(0, 0, s * 0.02f), {size.x + 0.16f, size.y + 0.16f, 0.04f}, p::trimWhite, Finish::Satin);
    g.box(centre + glm::vec3(0, 0, s * 0.04f), {size.x, size.y, 0.02f}, p::windowDark, Finish::Glass);
    g.box(centre + glm::vec3(0, 0, s * 0.055f), {size.x, 0.05f, 0.01f}, p::trimWhite, Finish::Satin);
    g.box(centre + glm::vec3(0, 0, s * 0.055f), {0.05f, size.y, 0.01f}, p::trimWhite, Finish::Satin);
}

// The same on a wall facing +x (or -x).
void windowX(Geometry& g, glm::vec3 centre, glm::vec2 size, bool back = false) {
    const float s = back ? -1.0f : 1.0f;
    g.box(centre + glm::vec3(s * 0.02f, 0, 0), {0.04f, size.y + 0.16f, size.x + 0.16f}, p::trimWhite, Finish::Satin);
    g.box(centre + glm::vec3(s * 0.04f, 0, 0), {0.02f, size.y, size.x}, p::windowDark, Finish::Glass);
    g.box(centre + glm::vec3(s * 0.055f, 0, 0), {0.01f, 0.05f, size.x}, p::trimWhite, Finish::Satin);
    g.box(centre + glm::vec3(s * 0.055f, 0, 0), {0.01f, size.y, 0.05f}, p::trimWhite, Finish::Satin);
}

}  // namespace

ModelDef treePine() {
    ModelDef m;
    Geometry& g = m[m.add("tree_pine")].geometry;
    g.prism({0.0f, 0.0f, 0.0f}, {0.0f, 1.8f, 0.0f}, 0.24f, 0.16f, 6, p::bark, Finish::Matte);
    g.prism({0.0f, 1.2f, 0.0f}, {0.0f, 3.7f, 0.0f}, 1.75f, 0.0f, 7, p::pineDark, Finish::Matte, {1, 0, 0});
    g.prism({0.0f, 2.6f, 0.0f}, {0.0f, 5.3f, 0.0f}, 1.35f, 0.0f, 7, p::pine, Finish::Matte, {0.6f, 0, 0.8f});
    g.prism({0.0f, 4.0f, 0.0f}, {0.0f, 7.0f, 0.0f}, 0.95f, 0.0f, 7, p::pine, Finish::Matte, {0, 0, 1});
    return m;
}

ModelDef treeRound() {
    ModelDef m;
    Geometry& g = m[m.add("tree_round")].geometry;
    g.prism({0.0f, 0.0f, 0.0f}, {0.0f, 2.6f, 0.0f}, 0.24f, 0.18f, 6, p::bark, Finish::Matte);
    g.prism({0.0f, 1.9f, 0.0f}, {0.7f, 3.0f, 0.2f}, 0.1f, 0.06f, 5, p::bark, Finish::Matte);
    // Coarse blobs: trees stand in woods of hundreds, so each keeps to about a hundred triangles.
    g.blob({0.0f, 3.7f, 0.0f}, {1.9f, 1.6f, 1.9f}, p::leaf, Finish::Matte, 0.12f, 61, false);
    g.blob({0.8f, 4.5f, 0.3f}, {1.15f, 1.0f, 1.15f}, p::leafLight, Finish::Matte, 0.12f, 62, false);
    g.blob({-0.7f, 4.3f, -0.5f}, {1.05f, 0.95f, 1.05f}, p::leaf, Finish::Matte, 0.12f, 63, false);
    return m;
}

ModelDef rock() {
    ModelDef m;
    Geometry& g = m[m.add("rock")].geometry;
    g.blob({0.0f, 0.38f, 0.0f}, {0.95f, 0.62f, 0.78f}, p::stone, Finish::Matte, 0.22f, 71);
    g.blob({0.62f, 0.18f, 0.42f}, {0.45f, 0.32f, 0.42f}, p::stoneDark, Finish::Matte, 0.2f, 72, false);
    return m;
}

ModelDef fence() {
    ModelDef m;
    Geometry& g = m[m.add("fence")].geometry;
    for (float x : {-1.44f, 0.0f, 1.44f}) {
        g.box({x, 0.62f, 0.0f}, {0.12f, 1.24f, 0.12f}, p::plankDark, Finish::Matte);
        g.taper({x, 1.24f, 0.0f}, {0.12f, 0.12f}, {0.02f, 0.02f}, 0.07f, p::plankDark, Finish::Matte);
    }
    for (float y : {0.5f, 0.95f}) g.box({0.0f, y, 0.07f}, {3.04f, 0.13f, 0.04f}, p::plankLight, Finish::Matte);
    return m;
}

ModelDef barn() {
    ModelDef m;
    Geometry& g = m[m.add("barn")].geometry;
    const float half = 5.0f, depth = 14.0f, eaves = 4.4f, rise = 3.2f;
    gableWalls(g, half, depth, eaves, rise, p::barnRed);
    gableRoof(g, half, depth, eaves, rise, 0.45f, p::roofGrey);
    g.span({-half - 0.05f, 0.0f, -depth * 0.5f - 0.05f}, {half + 0.05f, 0.35f, depth * 0.5f + 0.05f}, p::stoneDark, Finish::Matte);
    for (float s : {-1.0f, 1.0f}) {
        const float z = s * (depth * 0.5f + 0.03f);
        // Double doors with a white frame and cross braces, a hayloft door above.
        g.box({0.0f, 1.75f, z}, {3.6f, 3.5f, 0.06f}, p::doorBrown, Finish::Matte);
        for (float x : {-1.85f, 0.0f, 1.85f}) g.box({x, 1.8f, z + s * 0.03f}, {0.18f, 3.6f, 0.04f}, p::trimWhite, Finish::Satin);
        g.box({0.0f, 3.6f, z + s * 0.03f}, {3.9f, 0.18f, 0.04f}, p::trimWhite, Finish::Satin);
        for (float x : {-0.92f, 0.92f})
            for (float turn : {-1.0f, 1.0f}) {
                g.setFrame(glm::rotate(glm::translate(glm::mat4(1.0f), {x, 1.75f, z + s * 0.035f}), std::atan2(3.3f, 1.7f) * turn,
                                       {0.0f, 0.0f, 1.0f}));
                g.box({0.0f, 0.0f, 0.0f}, {3.6f, 0.14f, 0.03f}, p::trimWhite, Finish::Satin);
            }
        g.setFrame(glm::mat4(1.0f));
        g.box({0.0f, 5.5f, z}, {1.6f, 1.4f, 0.06f}, p::doorBrown, Finish::Matte);
        g.box({0.0f, 5.5f, z + s * 0.02f}, {1.8f, 1.6f, 0.03f}, p::trimWhite, Finish::Satin);
        g.box({0.0f, 5.5f, z + s * 0.04f}, {1.6f, 1.4f, 0.02f}, p::doorBrown, Finish::Matte);
        g.box({s * 3.0f, 7.0f, z}, {0.5f, 0.5f, 0.5f}, p::barnRed, Finish::Matte);
    }
    for (float s : {-1.0f, 1.0f})
        for (float z : {-4.0f, 0.0f, 4.0f}) windowX(g, {s * half, 2.4f, z}, {1.0f, 0.9f}, s < 0);
    return m;
}

ModelDef farmhouse() {
    ModelDef m;
    Geometry& g = m[m.add("farmhouse")].geometry;
    const float half = 4.0f, depth = 10.0f, eaves = 3.6f, rise = 2.6f;
    gableWalls(g, half, depth, eaves, rise, p::wallCream);
    gableRoof(g, half, depth, eaves, rise, 0.4f, p::roofTile);
    g.span({-half - 0.05f, 0.0f, -depth * 0.5f - 0.05f}, {half + 0.05f, 0.45f, depth * 0.5f + 0.05f}, p::stone, Finish::Matte);
    // Chimney, porch and door on the +x side, windows all round.
    g.span({-2.2f, 4.4f, 2.2f}, {-1.4f, 7.0f, 3.0f}, p::stoneDark, Finish::Matte);
    g.box({half + 0.04f, 1.1f, 0.0f}, {0.06f, 2.2f, 1.1f}, p::doorBrown, Finish::Matte);
    g.box({half + 0.03f, 1.15f, 0.0f}, {0.04f, 2.35f, 1.3f}, p::trimWhite, Finish::Satin);
    g.span({half, 0.0f, -1.8f}, {half + 2.0f, 0.3f, 1.8f}, p::plank, Finish::Matte);
    for (float z : {-1.7f, 1.7f}) g.box({half + 1.9f, 1.55f, z}, {0.14f, 2.5f, 0.14f}, p::trimWhite, Finish::Satin);
    g.setFrame(at({half + 1.0f, 2.95f, 0.0f}, -14.0f));
    g.box({0.0f, 0.0f, 0.0f}, {2.4f, 0.12f, 4.0f}, p::roofTile, Finish::Satin);
    g.setFrame(glm::mat4(1.0f));
    for (float z : {-3.0f, 3.0f}) windowX(g, {half, 1.7f, z}, {1.1f, 1.2f});
    for (float z : {-3.0f, 0.0f, 3.0f}) windowX(g, {-half, 1.7f, z}, {1.1f, 1.2f}, true);
    for (float s : {-1.0f, 1.0f}) {
        for (float x : {-2.0f, 2.0f}) windowZ(g, {x, 1.7f, s * depth * 0.5f}, {1.1f, 1.2f}, s < 0);
        windowZ(g, {0.0f, 4.6f, s * depth * 0.5f}, {0.9f, 0.9f}, s < 0);
    }
    return m;
}

}  // namespace mb
