// A road on the ground: a centre line through `points` (in the object's space, metres) drawn as
// a ribbon `width` wide (ribbon.h). The terrain keeps the ground flat along it, out to
// `shoulder` beyond each edge, and a minimap can draw the roads from these components.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/registry/type_registry.h"
#include "engine/render/mesh_draw.h"

namespace world {

class Road final : public eng::MeshSource {
public:
    std::vector<glm::vec3> points;  // m, in the object's space
    float width = 8.0f;             // m, edge to edge
    bool loop = false;              // the last point joins the first
    float shoulder = 12.0f;         // m of flat ground beyond each edge
    eng::Color surface{0.3f, 0.3f, 0.32f, 1.0f};  // sRGB, like every colour field
    eng::Color edge{0.8f, 0.8f, 0.75f, 1.0f};
    float drawDistance = 650.0f;  // m from the camera to the nearest point beyond which it is not drawn

    // The centre line in world space: points, and the first again for a loop.
    std::vector<glm::vec3> worldLine() const;

    // Built on the first call and kept: a road does not change once the scene runs.
    void collectDraws(std::vector<eng::MeshDraw>& out) override;

    static void reflect(eng::TypeBuilder<Road>& t);

private:
    std::shared_ptr<const eng::Mesh> mesh_;
    std::shared_ptr<const eng::Material> material_;
};

}  // namespace world
