// Draws the 3D view of a frame: the unit shapes (engine/render/draw_list.h) and the meshes
// (engine/render/mesh_draw.h) as seen by a camera, in the scene's light (scene_lighting.h).
//
// The frame, in order: the sun's shadow map (opaque casters near the camera); opaque surfaces,
// batched by mesh and material and drawn instanced; the sky with its sun behind them; blended
// and water surfaces from the farthest to the nearest; glow, additive and unlit. All of it into
// a multisampled target, resolved into the destination framebuffer. Meshes outside the view or
// lost in the haze are skipped (meshes spread over a level in pieces, each on its own); GPU
// copies are kept per shared mesh while it lives.
#pragma once

#include <GL/glew.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "app/window/gl_mesh.h"
#include "app/window/gl_program.h"
#include "app/window/gpu_cache.h"
#include "app/window/scene_target.h"
#include "app/window/shadow_map.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/scene_lighting.h"

namespace eng {
class Camera;
}

namespace app {

// What the last frame cost: draw calls and triangles of every pass (shadows included).
struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    int shown = 0;  // mesh and shape draws that passed culling
    // s each pass took to finish, when timed (SceneRenderer::setPassTiming).
    enum Pass { Prepare, Shadow, Opaque, Sky, Blended, Glow, Resolve, kPasses };
    std::array<double, kPasses> passSeconds{};
};

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws into `destination` (a framebuffer name, 0 for the window's) of `size` pixels.
    // `seconds` runs the water and the glow (presentation time).
    void draw(const std::vector<eng::ShapeDraw>& shapes, const std::vector<eng::MeshDraw>& meshes, const eng::Lighting& lighting,
              const eng::Camera& camera, glm::ivec2 size, double seconds, GLuint destination);

    const RenderStats& stats() const { return stats_; }
    int samples() const { return target_.samples(); }
    // Multisampling (up to 4 samples, as the driver allows) or none, from the next frame on.
    void setMultisampling(bool on) { target_.setWantedSamples(on ? 4 : 0); }
    // Waits for the GPU after each pass and records how long it took (for profiling: the waits
    // cost the overlap of the CPU's and the GPU's work).
    void setPassTiming(bool on) { passTiming_ = on; }

private:
    struct Item;
    struct Batch;
    class Uniforms;

    void gather(const std::vector<eng::ShapeDraw>& shapes, const std::vector<eng::MeshDraw>& meshes);
    // With `lit` null, every batch in `u`'s program; else each in the lit program's variant
    // for its material and texture (`u` unused).
    void drawBatches(const std::vector<Batch>& batches, Uniforms* u, bool shadowPass, bool lit = false);
    Uniforms& litFor(const Batch& b);
    void passDone(RenderStats::Pass pass);

    // lit_ in three variants: untextured, textured, matte (untextured).
    std::unique_ptr<GlProgram> lit_, litTextured_, matte_, water_, glow_, shadow_, sky_;
    std::unique_ptr<Uniforms> litU_, litTexturedU_, matteU_, waterU_, glowU_, shadowU_, skyU_;
    std::array<std::unique_ptr<GlMesh>, 4> shapes_;  // by eng::Shape
    GpuCache cache_;
    ShadowMap shadowMap_;
    SceneTarget target_;
    GLuint instances_ = 0;
    GLuint emptyVertexArray_ = 0;
    std::vector<Item> items_;
    std::vector<GlInstance> instanceData_;
    RenderStats stats_;
    long long frames_ = 0;
    bool passTiming_ = false;
    std::chrono::steady_clock::time_point passBegun_;
    glm::vec3 eye_{0.0f};           // this frame's camera position
    float pixelsPerRadian_ = 1.0f;  // of the view's height
};

}  // namespace app
