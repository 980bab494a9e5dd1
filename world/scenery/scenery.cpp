/*
 * Draws many copies of one model as a few merged meshes and gives them simple solid shapes. On
 * creation the placements become capsules in the object's compound collider, if it has one. The
 * first draw bakes the placements into one mesh for each use of a model part by a node; later
 * draws only test the distance and hand out those meshes. Placements stay in the object's space
 * throughout, and the object's transform is applied when drawing.
 */
#include "world/scenery/scenery.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/model_library.h"
#include "engine/scene/scene_manager.h"

namespace world {

ENG_REGISTER(Scenery);

void Scenery::reflect(eng::TypeBuilder<Scenery>& t) {
    t.field("model", &Scenery::model)
        .field("placements", &Scenery::placements)
        .field("tint", &Scenery::tint)
        .field("castShadows", &Scenery::castShadows)
        .field("drawDistance", &Scenery::drawDistance, [](float d) {
            if (!(d >= 0.0f)) throw eng::FieldError("the draw distance must not be negative");
        })
        .field("solidRadius", &Scenery::solidRadius, [](float r) {
            if (!(r >= 0.0f)) throw eng::FieldError("a radius must not be negative");
        })
        .field("solidHeight", &Scenery::solidHeight, [](float h) {
            if (!(h >= 0.0f)) throw eng::FieldError("a height must not be negative");
        });
}

void Scenery::onCreate() {
    auto* collider = gameObject().getComponent<eng::CompoundCollider>();
    // Solidity needs both a compound collider on the object and a radius above 0; otherwise the
    // scenery is only drawn.
    if (!collider || solidRadius <= 0.0f) return;
    std::vector<eng::ColliderPart> parts;
    for (const Placement& p : placements) {
        eng::ColliderPart part;
        part.shape.kind = eng::ColliderShape::Kind::Capsule;
        part.shape.radius = solidRadius * p.scale;
        // A capsule cannot be shorter than its two round ends. With solidRadius 0.5, solidHeight
        // 0.6 and scale 2, the radius is 1 and the height 2 rather than 1.2, so the centre goes 1
        // m above the placement and the bottom rests on it.
        part.shape.height = std::max(2.0f * part.shape.radius, solidHeight * p.scale);
        part.at = p.position + glm::vec3(0.0f, part.shape.height / 2, 0.0f);
        parts.push_back(part);
    }
    collider->setParts(std::move(parts));
}

void Scenery::merge() {
    eng::Engine& engine = eng::Engine::current();
    const eng::SceneInfo* scene = engine.scenes().scene(gameObject().scene());
    const std::string user = fmt::format("scene \"{}\", object \"{}\"", scene ? scene->name : "", gameObject().name());
    const eng::Model* m = engine.service<eng::ModelLibrary>().find(model, user);
    if (!m || placements.empty()) return;

    // Every node at rest in the model's space; parents come before their children.
    std::vector<glm::mat4> toModel(m->nodes.size());
    for (std::size_t i = 0; i < m->nodes.size(); ++i) {
        const eng::ModelNode& node = m->nodes[i];
        // Relies on the parent's matrix being filled in already, hence the single pass in order.
        toModel[i] = node.parent < 0 ? node.local : toModel[static_cast<std::size_t>(node.parent)] * node.local;
    }
    std::vector<glm::mat4> copies;
    for (const Placement& p : placements) {
        glm::mat4 at = glm::translate(glm::mat4(1.0f), p.position);
        at = glm::rotate(at, glm::radians(p.heading), glm::vec3(0.0f, 1.0f, 0.0f));
        // A vertex is scaled first, then turned, then moved; another order would scale or swing
        // the position as well.
        copies.push_back(glm::scale(at, glm::vec3(p.scale)));
    }
    for (std::size_t i = 0; i < m->nodes.size(); ++i)
        for (int partIndex : m->nodes[i].parts) {
            const eng::ModelPart& part = m->parts[static_cast<std::size_t>(partIndex)];
            auto mesh = std::make_shared<eng::Mesh>();
            for (const glm::mat4& copy : copies) {
                const glm::mat4 place = copy * toModel[i];
                // The inverse transpose keeps normals at right angles to the surface even if a
                // node scales its axes unevenly; normalizing below removes the change in length.
                const glm::mat3 turn = glm::inverseTranspose(glm::mat3(place));
                // Indices of each copy start at 0, so they are shifted past the vertices already
                // there: after a first copy of 24 vertices, index 5 of the second becomes 29.
                const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
                // Taken by value, as the model's own mesh must stay unchanged.
                for (eng::MeshVertex v : part.mesh->vertices) {
                    v.position = glm::vec3(place * glm::vec4(v.position, 1.0f));
                    v.normal = glm::normalize(turn * v.normal);
                    mesh->vertices.push_back(v);
                }
                for (std::uint32_t index : part.mesh->indices) mesh->indices.push_back(base + index);
            }
            merged_.push_back({std::move(mesh), part.material});
        }
    glm::vec3 lo = placements.front().position, hi = lo;
    for (const Placement& p : placements) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    centre_ = (lo + hi) / 2.0f;
    // Half the diagonal of the box round the placement positions: corners (0, 0, 0) and (30, 0,
    // 40) give 25. The size of the model itself is not included.
    radius_ = glm::distance(lo, hi) / 2.0f;
}

void Scenery::collectDraws(std::vector<eng::MeshDraw>& out) {
    if (!looked_) {
        // Set whether or not the merge yields anything, so a model that is not found is not looked
        // up again at each draw.
        looked_ = true;
        merge();
    }
    if (merged_.empty()) return;
    const glm::mat4 toWorld = transform().localToWorld();
    if (const eng::Camera* camera = eng::cameras().main()) {
        const glm::vec3 centre = toWorld * glm::vec4(centre_, 1.0f);
        // The whole group is kept or dropped together. With a draw distance of 200 m and a radius
        // of 25 m it goes once its centre is more than 225 m away.
        if (glm::distance(camera->transform().position(), centre) > drawDistance + radius_) return;
    }
    for (const Merged& m : merged_) out.push_back({m.mesh, m.material, toWorld, tint, castShadows, &gameObject()});
}

}  // namespace world
