// The shapes a scene object can be drawn as. Each is a unit shape centred on the origin of the
// object's space, stretched by a size in metres:
//   Box      edge lengths x, y, z
//   Sphere   diameters along x, y, z (equal sizes give a ball)
//   Cylinder diameters along x and z, height along y
//   Plane    a flat rectangle in the x-z plane, x by z; size y plays no part; seen from both sides
#pragma once

#include <array>
#include <string_view>

#include "engine/registry/field_traits.h"

namespace eng {

enum class Shape { Box, Sphere, Cylinder, Plane };

template <>
struct EnumNames<Shape> {
    static constexpr std::array names{std::string_view("Box"), std::string_view("Sphere"),
                                      std::string_view("Cylinder"), std::string_view("Plane")};
};

}  // namespace eng
