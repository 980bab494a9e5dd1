// The unit meshes: inside the unit shape's bounds, every triangle facing outwards, normals of
// unit length pointing away from the centre.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/shape_mesh.h"

namespace {

using eng::Shape;

// Runs the same checks once for each shape listed at the end of the file.
class UnitMesh : public ::testing::TestWithParam<Shape> {};

TEST_P(UnitMesh, FitsTheUnitShapeAndFacesOutwards) {
    const eng::Mesh& mesh = eng::unitMesh(GetParam());
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // Both corners start beyond any real vertex on the wrong side, so the first vertex replaces
    // them both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const eng::MeshVertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
    }
    // The plane is flat at y = 0, while the solids reach half a unit up and down.
    const float height = GetParam() == Shape::Plane ? 0.0f : 0.5f;
    EXPECT_NEAR(low.x, -0.5f, 1e-5f);
    EXPECT_NEAR(high.x, 0.5f, 1e-5f);
    EXPECT_NEAR(low.y, -height, 1e-5f);
    EXPECT_NEAR(high.y, height, 1e-5f);
    EXPECT_NEAR(low.z, -0.5f, 1e-5f);
    EXPECT_NEAR(high.z, 0.5f, 1e-5f);

    int facing = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const eng::MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const eng::MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const eng::MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product of two edges points to the side from which the corners run
        // counter-clockwise. Its length is twice the triangle's area, so a collapsed triangle
        // gives almost zero and has no direction to test.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-7f) continue;  // the sphere's poles
        const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
        const glm::vec3 normal = glm::normalize(a.normal + b.normal + c.normal);
        EXPECT_GT(glm::dot(face, normal), 0.0f) << "triangle " << i / 3 << " winds inwards";
        // The plane passes through the origin, so its normal is at right angles to the centre of
        // each triangle and the sign would tell nothing.
        if (GetParam() != Shape::Plane) {
            EXPECT_GE(glm::dot(normal, centre), 0.0f) << "triangle " << i / 3;
        }
        ++facing;
    }
    // Without this, a mesh made up of collapsed triangles alone would pass with nothing checked.
    EXPECT_GT(facing, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnitMesh, ::testing::Values(Shape::Box, Shape::Sphere, Shape::Cylinder, Shape::Plane),
                         [](const auto& info) {
                             // The enum value indexes the name table, so test names end in the
                             // shape's name instead of a number.
                             return std::string(eng::EnumNames<Shape>::names[static_cast<int>(info.param)]);
                         });

}  // namespace
