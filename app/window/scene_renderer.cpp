/*
 * Draws shapes in two passes with one shader program. The per-frame values (view, eye, sun) are
 * set once, then drawShape sets each shape's own matrices and colour. Opaque shapes are drawn as
 * they are met and fill the depth buffer; translucent ones are collected, sorted and blended over
 * them. The depth buffer must be cleared before draw, which does not do so itself.
 */
#include "app/window/scene_renderer.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>

#include "engine/camera/camera.h"

namespace app {

namespace {

// Position and normal are passed on in world space, the space of the eye and sun uniforms.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormal * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Brightness runs from 0.45 on a face turned away from the sun to 1.0 on one facing it squarely;
// alpha is not lit.
const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uEye;
uniform vec3 uSun;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    // Lit from the side the eye sees, whichever way the triangle winds (planes, mirroring scales).
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    float light = 0.45 + 0.55 * max(dot(n, uSun), 0.0);
    fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";

// Towards the sun: high, from behind the left shoulder of a camera looking along +z.
const glm::vec3 kSun = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.45f));

// Normals follow the cofactor matrix: the inverse transpose up to a factor, and still defined
// for flat shapes (a plane's zero height).
glm::mat3 normalMatrix(const glm::mat4& model) {
    // Translation is dropped. For scales 2, 0, 3 the middle column is (0, 6, 0), so a plane's
    // upward normal survives; the fragment shader normalizes the length away.
    const glm::mat3 m(model);
    return glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
}

}  // namespace

SceneRenderer::SceneRenderer() : program_(kVertex, kFragment) {
    // The array index is the numeric value of eng::Shape, and drawShape looks meshes up the same
    // way, so a new shape needs a larger array and loop.
    for (int s = 0; s < 4; ++s) meshes_[s] = std::make_unique<GlMesh>(eng::unitMesh(static_cast<eng::Shape>(s)));
    model_ = program_.uniform("uModel");
    normal_ = program_.uniform("uNormal");
    viewProjection_ = program_.uniform("uViewProjection");
    color_ = program_.uniform("uColor");
    eye_ = program_.uniform("uEye");
    sun_ = program_.uniform("uSun");
}

// Expects program_ in use and the per-frame uniforms set, as draw does first.
void SceneRenderer::drawShape(const eng::ShapeDraw& shape) {
    GlProgram::set(model_, shape.world);
    GlProgram::set(normal_, normalMatrix(shape.world));
    GlProgram::set(color_, glm::vec4(shape.color.r, shape.color.g, shape.color.b, shape.color.a));
    meshes_[static_cast<int>(shape.shape)]->draw();
}

void SceneRenderer::draw(const std::vector<eng::ShapeDraw>& shapes, const eng::Camera& camera, glm::ivec2 size) {
    // Also keeps the aspect ratio below from dividing by zero.
    if (size.x <= 0 || size.y <= 0) return;
    const glm::vec3 eye = camera.transform().position();
    program_.use();
    GlProgram::set(viewProjection_, camera.projectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y)) *
                                        camera.viewMatrix());
    GlProgram::set(eye_, eye);
    GlProgram::set(sun_, kSun);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, which the shader's normal flip relies on.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // Pointers into the caller's vector, used only within this call.
    std::vector<const eng::ShapeDraw*> translucent;
    for (const eng::ShapeDraw& shape : shapes) {
        if (shape.color.a <= 0.0f) continue;
        if (shape.color.a < 1.0f) translucent.push_back(&shape);
        else drawShape(shape);
    }
    // Measured to the shape's origin, the translation column, not to its nearest surface.
    const auto distance = [&](const eng::ShapeDraw* s) { return glm::distance(glm::vec3(s->world[3]), eye); };
    // Shapes at equal distance keep their list order, so they do not swap from frame to frame.
    std::stable_sort(translucent.begin(), translucent.end(),
                     [&](const eng::ShapeDraw* a, const eng::ShapeDraw* b) { return distance(a) > distance(b); });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent shapes are still hidden by opaque ones but leave no depth, so they do not hide
    // each other.
    glDepthMask(GL_FALSE);
    for (const eng::ShapeDraw* shape : translucent) drawShape(*shape);
    // Must be restored, as clearing the depth buffer obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace app
