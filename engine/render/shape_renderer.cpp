/*
 * Registers the shape component and its editable fields, with checks that refuse a bad value by
 * throwing FieldError.
 */
#include "engine/render/shape_renderer.h"

namespace eng {

ENG_REGISTER(ShapeRenderer);

void ShapeRenderer::reflect(TypeBuilder<ShapeRenderer>& t) {
    t.field("shape", &ShapeRenderer::shape,
            [](Shape s) {
                // The unsigned cast turns a negative value into a huge one, so this single
                // comparison catches both ends of the range.
                if (static_cast<std::size_t>(s) >= EnumNames<Shape>::names.size())
                    throw FieldError("expected Box, Sphere, Cylinder or Plane");
            })
        .field("size", &ShapeRenderer::size,
               [](const glm::vec3& v) {
                   // Written this way round so that NaN is refused too.
                   if (!(v.x >= 0.0f && v.y >= 0.0f && v.z >= 0.0f)) throw FieldError("a size must not be negative");
               })
        .field("center", &ShapeRenderer::center)
        .field("color", &ShapeRenderer::color);
}

}  // namespace eng
