// A pool's water: a rectangle of `size` on the object's x and z (the footprint of the pool's
// water trigger), its surface `level` below the object, drawn as moving water. The terrain
// digs a basin under it with a sandy shore round it; the surface reaches `margin` beyond the
// pool's edge, under the shore, so the water meets the sand wherever the ground dips below it.
#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

#include "engine/registry/type_registry.h"
#include "engine/render/mesh_draw.h"
#include "world/terrain/terrain_layout.h"

namespace world {

class Water final : public eng::MeshSource {
public:
    glm::vec2 size{20.0f, 20.0f};  // m, along the object's x and z
    float level = -0.35f;          // m, the surface's height in the object
    float margin = 3.0f;           // m the surface reaches beyond the pool's edge
    eng::Color color{0.1f, 0.32f, 0.5f, 0.8f};
    float drawDistance = 650.0f;  // m from the camera beyond which it is not drawn

    // The pool seen from above in world space: its centre, size and heading.
    Basin basin() const;

    void collectDraws(std::vector<eng::MeshDraw>& out) override;

    static void reflect(eng::TypeBuilder<Water>& t);

private:
    std::shared_ptr<const eng::Mesh> mesh_;
    std::shared_ptr<const eng::Material> material_;
};

}  // namespace world
