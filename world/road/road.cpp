#include "world/road/road.h"

#include "world/road/ribbon.h"

namespace world {

ENG_REGISTER(Road);

void Road::reflect(eng::TypeBuilder<Road>& t) {
    t.field("points", &Road::points)
        .field("width", &Road::width, [](float w) {
            if (!(w > 0.0f)) throw eng::FieldError("a road's width must be more than 0");
        })
        .field("loop", &Road::loop)
        .field("shoulder", &Road::shoulder, [](float s) {
            if (!(s >= 0.0f)) throw eng::FieldError("a shoulder must not be negative");
        })
        .field("surface", &Road::surface)
        .field("edge", &Road::edge);
}

std::vector<glm::vec3> Road::worldLine() const {
    const glm::mat4 toWorld = transform().localToWorld();
    std::vector<glm::vec3> line;
    for (const glm::vec3& p : points) line.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    if (loop && line.size() > 2) line.push_back(line.front());
    return line;
}

void Road::collectDraws(std::vector<eng::MeshDraw>& out) {
    if (!mesh_) {
        RibbonStyle style;
        style.width = width;
        style.surface = {surface.r, surface.g, surface.b, surface.a};
        style.edge = {edge.r, edge.g, edge.b, edge.a};
        mesh_ = std::make_shared<const eng::Mesh>(roadRibbon(points, loop, style));
        auto material = std::make_shared<eng::Material>();
        material->roughness = 0.9f;
        material_ = std::move(material);
    }
    if (mesh_->indices.empty()) return;
    out.push_back({mesh_, material_, transform().localToWorld(), eng::Color::white(), false, &gameObject()});
}

}  // namespace world
