// A graphic drawn from plain 2D shapes (a map, an arrow, a padlock): filled convex polygons and
// lines of a width, each in a colour of its own, tinted by the graphic's colour. Points are
// canvas units from the element's lower-left corner, x to the right and y up; the front end
// places them with the element and, while clipToRect is on, cuts off what lies outside it.
//
// Code that draws something moving rebuilds the shapes every frame between beginShapes() and
// endShapes(), which reuse the storage of the frame before (a steady drawing allocates
// nothing); scenes may also give them.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/graphic.h"

namespace eng {

struct VectorShape {
    enum class Kind { Polygon, Line };

    Kind kind = Kind::Polygon;
    Color color = Color::white();
    float width = 1.0f;  // a line's width, canvas units; polygons ignore it
    // A polygon's corners in order (convex: it is drawn as a fan from the first corner), or the
    // points a line runs through.
    std::vector<glm::vec2> points;

    bool operator==(const VectorShape&) const = default;
};

template <>
struct EnumNames<VectorShape::Kind> {
    static constexpr std::array names{"Polygon", "Line"};
};

template <>
struct FieldTraits<VectorShape> {
    static constexpr std::string_view kind = "a shape ({\"kind\", \"color\", \"width\", \"points\"})";
    static void read(const json& j, VectorShape& out, FieldReader& reader);
    static json write(const VectorShape& shape, FieldWriter& writer);
};

// The triangles that cover a shape, three corners each, in the shape's own units: a polygon as
// a fan, a line as one quad per segment with a square patch at each inner point so that bends
// show no gap. Fewer than 3 corners (a polygon) or 2 points (a line) give none.
void appendTriangles(const VectorShape& shape, std::vector<glm::vec2>& out);

class VectorGraphic : public Graphic {
public:
    VectorGraphic() : Graphic(Color::white()) { setRaycastTarget(false); }

    const std::vector<VectorShape>& shapes() const { return shapes_; }
    void setShapes(std::vector<VectorShape> shapes) { shapes_ = std::move(shapes); }

    // A new drawing: the shapes added until endShapes() replace the ones there were.
    void beginShapes() { used_ = 0; }
    void addPolygon(std::span<const glm::vec2> corners, Color color);
    void addPolygon(std::initializer_list<glm::vec2> corners, Color color) { addPolygon(std::span(corners), color); }
    void addLine(std::span<const glm::vec2> points, float width, Color color);
    void addLine(std::initializer_list<glm::vec2> points, float width, Color color) { addLine(std::span(points), width, color); }
    void endShapes() { shapes_.resize(used_); }

    bool clipToRect() const { return clipToRect_; }
    void setClipToRect(bool on) { clipToRect_ = on; }

    static void reflect(TypeBuilder<VectorGraphic>& t);

private:
    void add(VectorShape::Kind kind, std::span<const glm::vec2> points, float width, Color color);

    std::vector<VectorShape> shapes_;
    std::size_t used_ = 0;  // shapes of the drawing being made
    bool clipToRect_ = true;
};

}  // namespace eng
