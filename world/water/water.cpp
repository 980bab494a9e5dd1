/*
 * Describes a pool to the terrain as a basin in world space, and draws its surface as one flat
 * mesh. The basin has the bare size, while the mesh is widened by margin on every side, so the
 * drawn water reaches past the basin's edge. Mesh and material are made on the first collectDraws
 * and kept, so later changes to size, margin, level or color do not show; drawDistance is read on
 * each call.
 */
#include "world/water/water.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "engine/core/transform.h"

namespace world {

namespace {

constexpr float kCell = 2.0f;  // m between the surface's vertices, for the moving surface

eng::Mesh surfaceMesh(glm::vec2 extent, float y, glm::vec4 color) {
    eng::Mesh mesh;
    // Rounding up keeps cells no wider than kCell: 5 m gives 3 cells of about 1.67 m. At least one
    // cell is needed, as nx and nz are divisors below.
    const int nx = std::max(1, static_cast<int>(std::ceil(extent.x / kCell)));
    const int nz = std::max(1, static_cast<int>(std::ceil(extent.y / kCell)));
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i) {
            eng::MeshVertex v;
            const float u = static_cast<float>(i) / static_cast<float>(nx);
            const float w = static_cast<float>(j) / static_cast<float>(nz);
            v.position = {(u - 0.5f) * extent.x, y, (w - 0.5f) * extent.y};
            v.color = color;
            v.uv = {u * extent.x, w * extent.y};  // metres, for the ripples' scale
            mesh.vertices.push_back(v);
        }
    const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i)
            // Facing up: counter-clockwise seen from above.
            mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
    return mesh;
}

}  // namespace

ENG_REGISTER(Water);

void Water::reflect(eng::TypeBuilder<Water>& t) {
    t.field("size", &Water::size, [](const glm::vec2& s) {
         if (!(s.x > 0.0f && s.y > 0.0f)) throw eng::FieldError("a pool's size must be more than 0 each way");
     })
        .field("level", &Water::level)
        .field("margin", &Water::margin, [](float m) {
            if (!(m >= 0.0f)) throw eng::FieldError("a margin must not be negative");
        })
        .field("color", &Water::color)
        .field("drawDistance", &Water::drawDistance, [](float d) {
            if (!(d >= 0.0f)) throw eng::FieldError("the draw distance must not be negative");
        });
}

Basin Water::basin() const {
    const glm::vec3 p = transform().position();
    // Only the x axis's direction on the ground counts, so the heading is in world degrees;
    // Terrain::layout takes its own heading off.
    const glm::vec3 x = transform().rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // The heading that turns +x onto the object's x axis on the ground.
    return {{p.x, p.z}, size, glm::degrees(std::atan2(-x.z, x.x))};
}

void Water::collectDraws(std::vector<eng::MeshDraw>& out) {
    if (!mesh_) {
        mesh_ = std::make_shared<const eng::Mesh>(surfaceMesh(size + glm::vec2(2.0f * margin), level, {1.0f, 1.0f, 1.0f, 1.0f}));
        auto material = std::make_shared<eng::Material>();
        const glm::vec4 linear = eng::linearColor(color);
        material->baseColor = {linear.r, linear.g, linear.b, linear.a};
        material->roughness = 0.15f;
        material->surface = eng::Material::Surface::Water;
        material_ = std::move(material);
    }
    // The distance runs to the pool's centre in three dimensions, so half the diagonal is added to
    // allow for its extent: a 30 by 40 m pool is drawn up to 25 m beyond drawDistance. With no
    // main camera the pool is drawn regardless.
    if (const eng::Camera* camera = eng::cameras().main())
        if (glm::distance(camera->transform().position(), transform().position()) > drawDistance + glm::length(size) / 2) return;
    out.push_back({mesh_, material_, transform().localToWorld(), eng::Color::white(), false, &gameObject()});
}

}  // namespace world
