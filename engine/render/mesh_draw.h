// The meshes a window draws this frame, collected from components: the second draw list beside
// the unit shapes of draw_list.h. Headless runs never collect it, so nothing here is built or
// loaded without a window.
//
// A MeshSource is a component that contributes meshes: ModelRenderer (a model file) and the
// components that build their geometry from fields (terrain, roads, water). It is asked only when
// its object is active in the hierarchy, it is enabled and its object is not being destroyed.
// Mesh and material data are shared, so a source may build them on first use and keep them; a
// renderer may keep GPU copies for as long as the shared data lives.
#pragma once

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/color.h"

namespace eng {

class World;

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    glm::mat4 world{1.0f};               // mesh space to world space (metres)
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};  // multiplied with the material's base colour
    bool castsShadow = true;
    const GameObject* object = nullptr;  // whose mesh it is; valid until objects change
};

class MeshSource : public Component {
public:
    // Appends this frame's draws. Called by front ends that draw, between frames.
    virtual void collectDraws(std::vector<MeshDraw>& out) = 0;
};

// Every mesh draw of the world's shown objects, in the order of the world's objects, then of
// their components.
std::vector<MeshDraw> collectMeshes(const World& world);

}  // namespace eng
