/*
 * Holds a road's fields, checks them on loading and hands its ribbon to the renderer. The mesh is
 * built in the object's space on the first draw and placed by the object's transform, while the
 * distance test uses the centre line in world space.
 */
#include "world/road/road.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "world/road/ribbon.h"

namespace world {

ENG_REGISTER(Road);

void Road::reflect(eng::TypeBuilder<Road>& t) {
    t.field("points", &Road::points)
        .field("width", &Road::width, [](float w) {
            // Written as a negated comparison so that NaN, which fails every comparison, is
            // refused too.
            if (!(w > 0.0f)) throw eng::FieldError("a road's width must be more than 0");
        })
        .field("loop", &Road::loop)
        .field("shoulder", &Road::shoulder, [](float s) {
            if (!(s >= 0.0f)) throw eng::FieldError("a shoulder must not be negative");
        })
        .field("surface", &Road::surface)
        .field("edge", &Road::edge)
        .field("drawDistance", &Road::drawDistance, [](float d) {
            if (!(d >= 0.0f)) throw eng::FieldError("the draw distance must not be negative");
        });
}

std::vector<glm::vec3> Road::worldLine() const {
    const glm::mat4 toWorld = transform().localToWorld();
    std::vector<glm::vec3> line;
    for (const glm::vec3& p : points) line.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    if (loop && line.size() > 2) line.push_back(line.front());
    return line;
}

void Road::collectDraws(std::vector<eng::MeshDraw>& out) {
    // Width, loop, points and colours are read only here; changing them after the first draw has
    // no effect on the mesh.
    if (!mesh_) {
        RibbonStyle style;
        style.width = width;
        style.surface = eng::linearColor(surface);
        style.edge = eng::linearColor(edge);
        mesh_ = std::make_shared<const eng::Mesh>(roadRibbon(points, loop, style));
        auto material = std::make_shared<eng::Material>();
        material->roughness = 0.9f;
        material_ = std::move(material);
    }
    // Fewer than two distinct points give no triangles; past this line the centre line has at
    // least one segment to measure.
    if (mesh_->indices.empty()) return;
    if (const eng::Camera* camera = eng::cameras().main()) {
        // Past the ground drawn round the camera, a road would hang in the sky.
        const glm::vec3 eye = camera->transform().position();
        const std::vector<glm::vec3> line = worldLine();
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const glm::vec3 ab = line[k + 1] - line[k];
            const float len2 = glm::dot(ab, ab);
            // The nearest point of the segment, as a fraction from 0 to 1 along it. A repeated
            // point has length 0 and counts as a single point, which avoids dividing by zero.
            const float t = len2 > 0.0f ? std::clamp(glm::dot(eye - line[k], ab) / len2, 0.0f, 1.0f) : 0.0f;
            nearest = std::min(nearest, glm::distance(eye, line[k] + ab * t));
        }
        // With the default 650 m and a width of 8 m, the road is dropped once its centre line is
        // more than 658 m away. Without a main camera it is drawn at any distance.
        if (nearest > drawDistance + width) return;
    }
    out.push_back({mesh_, material_, transform().localToWorld(), eng::Color::white(), false, &gameObject()});
}

}  // namespace world
