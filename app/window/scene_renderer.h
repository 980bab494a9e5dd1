// Draws the 3D view: the frame's shapes (engine/render/draw_list.h) as seen by a camera, with
// one fixed sun and some ambient light. Opaque shapes first, then translucent ones from the
// farthest to the nearest.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <memory>
#include <vector>

#include "app/window/gl_mesh.h"
#include "app/window/gl_program.h"
#include "engine/render/draw_list.h"

namespace eng {
class Camera;
}

namespace app {

class SceneRenderer {
public:
    SceneRenderer();

    // Into the bound framebuffer of `size` pixels, over what it holds (the sky).
    void draw(const std::vector<eng::ShapeDraw>& shapes, const eng::Camera& camera, glm::ivec2 size);

private:
    void drawShape(const eng::ShapeDraw& shape);

    GlProgram program_;
    std::array<std::unique_ptr<GlMesh>, 4> meshes_;  // by eng::Shape
    GLint model_, normal_, viewProjection_, color_, eye_, sun_;
};

}  // namespace app
