/*
 * Turns vector shapes into scene JSON and back, fills a graphic's shape list, and cuts shapes into
 * triangles. Polygons and lines share one VectorShape and go through the same add(), so
 * appendTriangles and write branch on kind to decide what width means.
 */
#include "engine/ui/vector_graphic.h"

#include <glm/geometric.hpp>

namespace eng {

ENG_REGISTER(VectorGraphic);

void FieldTraits<VectorShape>::read(const json& j, VectorShape& out, FieldReader& reader) {
    if (!j.is_object()) throwExpected(kind, j);
    // Filled apart from out, so a throw halfway leaves out as it was; keys that are absent keep
    // the struct's defaults.
    VectorShape shape;
    for (const auto& [key, value] : j.items()) {
        try {
            if (key == "kind") FieldTraits<VectorShape::Kind>::read(value, shape.kind, reader);
            else if (key == "color") FieldTraits<Color>::read(value, shape.color, reader);
            else if (key == "width") {
                FieldTraits<float>::read(value, shape.width, reader);
                // Written as a negated test so that NaN is refused along with zero and negative
                // widths.
                if (!(shape.width > 0.0f)) throw FieldError("a line's width must be above 0");
            } else if (key == "points") FieldTraits<std::vector<glm::vec2>>::read(value, shape.points, reader);
            else throw FieldError("a shape has no field \"" + key + "\"");
        } catch (const FieldError& e) {
            throw FieldError(key + ": " + e.what());
        }
    }
    out = std::move(shape);
}

json FieldTraits<VectorShape>::write(const VectorShape& shape, FieldWriter& writer) {
    json j = json::object();
    j["kind"] = FieldTraits<VectorShape::Kind>::write(shape.kind, writer);
    j["color"] = FieldTraits<Color>::write(shape.color, writer);
    // A polygon's width is not stored and reads back as the default 1, the value addPolygon also
    // passes.
    if (shape.kind == VectorShape::Kind::Line) j["width"] = shape.width;
    j["points"] = FieldTraits<std::vector<glm::vec2>>::write(shape.points, writer);
    return j;
}

void appendTriangles(const VectorShape& shape, std::vector<glm::vec2>& out) {
    const std::vector<glm::vec2>& p = shape.points;
    if (shape.kind == VectorShape::Kind::Polygon) {
        // Corners 0 to 3 give (0,1,2) and (0,2,3).
        for (std::size_t i = 2; i < p.size(); ++i) out.insert(out.end(), {p[0], p[i - 1], p[i]});
        return;
    }
    const float half = shape.width / 2.0f;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const glm::vec2 along = p[i] - p[i - 1];
        const float length = glm::length(along);
        // Repeated points have no direction, and dividing by their length would put NaN into the
        // corners.
        if (!(length > 0.0f)) continue;
        // The segment turned a quarter left and scaled to half the width: (0,0) to (10,0) at width
        // 2 gives (0,1), so the quad spans y -1 to 1.
        const glm::vec2 side = glm::vec2(-along.y, along.x) / length * half;
        const glm::vec2 a = p[i - 1] + side, b = p[i - 1] - side, c = p[i] - side, d = p[i] + side;
        out.insert(out.end(), {a, b, c, a, c, d});
    }
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list. The two ends
    // get no patch, so a line stops flush at its end points.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const glm::vec2 lo = p[i] - glm::vec2(half), hi = p[i] + glm::vec2(half);
        out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
    }
}

void VectorGraphic::add(VectorShape::Kind kind, std::span<const glm::vec2> points, float width, Color color) {
    // Grows only once the slots left from the last drawing are used up; assign below then reuses
    // each slot's point storage. Every member has to be set, since a reused slot still holds its
    // old shape.
    if (used_ == shapes_.size()) shapes_.emplace_back();
    VectorShape& shape = shapes_[used_++];
    shape.kind = kind;
    shape.color = color;
    shape.width = width;
    shape.points.assign(points.begin(), points.end());
}

void VectorGraphic::addPolygon(std::span<const glm::vec2> corners, Color color) {
    add(VectorShape::Kind::Polygon, corners, 1.0f, color);
}

void VectorGraphic::addLine(std::span<const glm::vec2> points, float width, Color color) {
    add(VectorShape::Kind::Line, points, width, color);
}

void VectorGraphic::reflect(TypeBuilder<VectorGraphic>& t) {
    reflectGraphic(t);
    t.field("shapes", &VectorGraphic::shapes_).field("clipToRect", &VectorGraphic::clipToRect_);
}

}  // namespace eng
