// Many copies of one model (trees, rocks, fences) drawn as a few merged meshes: one per part of
// the model, with every copy's vertices already placed, so a whole wood costs a handful of draws.
// The merged meshes are built on the first draw (headless runs build none) and only drawn while
// the camera is within drawDistance of any copy. With a solidRadius, each copy is also an
// upright capsule (a trunk, a boulder) of the object's CompoundCollider, handed over at
// creation; scenery stands off the roads, so only a truck that leaves them meets it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/registry/type_registry.h"
#include "engine/render/mesh_draw.h"
#include "world/scenery/placement.h"

namespace world {

class Scenery final : public eng::MeshSource {
public:
    std::string model;                  // name under assets/models, without ".glb"
    std::vector<Placement> placements;  // in the object's space
    eng::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool castShadows = true;
    float drawDistance = 700.0f;  // m
    float solidRadius = 0.0f;     // m at scale 1; 0: nothing to collide with
    float solidHeight = 0.0f;     // m at scale 1, from the ground up

    void onCreate() override;

    void collectDraws(std::vector<eng::MeshDraw>& out) override;

    static void reflect(eng::TypeBuilder<Scenery>& t);

private:
    struct Merged {
        std::shared_ptr<const eng::Mesh> mesh;
        std::shared_ptr<const eng::Material> material;
    };
    void merge();

    bool looked_ = false;  // the model library was asked
    std::vector<Merged> merged_;
    glm::vec3 centre_{0.0f};  // of the placements, object space
    float radius_ = 0.0f;
};

}  // namespace world
