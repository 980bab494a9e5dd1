// Coarser copies of meshes: far fewer triangles, the outline kept in place so that tiles meet,
// triangles still facing the way they did, and an error that measures how far the surface moved.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <set>
#include <tuple>

#include "app/window/mesh_lod.h"

namespace {

// A tile of ground: n x n cells of `spacing` m, heights from `height`, facing up.
template <class Height>
eng::Mesh ground(int n, float spacing, Height height) {
    eng::Mesh m;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float x = static_cast<float>(i) * spacing, z = static_cast<float>(j) * spacing;
            m.vertices.push_back({{x, height(x, z), z}, {0, 1, 0}, {0.3f, 0.6f, 0.2f, 1.0f}, {0, 0}});
        }
    const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Counter-clockwise seen from above (+y): x towards -z... here z grows with j.
            m.indices.insert(m.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    return m;
}

std::set<std::tuple<float, float, float>> outline(const eng::Mesh& m, float lo, float hi) {
    std::set<std::tuple<float, float, float>> out;
    for (const eng::MeshVertex& v : m.vertices)
        if (v.position.x == lo || v.position.x == hi || v.position.z == lo || v.position.z == hi)
            out.insert({v.position.x, v.position.y, v.position.z});
    return out;
}

TEST(MeshLod, ACoarserTileHasFarFewerTrianglesAndTheSameOutline) {
    const auto hills = [](float x, float z) { return 1.5f * std::sin(x * 0.05f) * std::cos(z * 0.04f); };
    const eng::Mesh tile = ground(32, 4.0f, hills);
    EXPECT_NEAR(app::meanEdge(tile), 4.0f * (2.0f + std::sqrt(2.0f)) / 3.0f, 0.05f);
    const app::SimplerMesh coarse = app::simplify(tile, 16.0f);
    EXPECT_LT(coarse.mesh.indices.size() * 3, tile.indices.size()) << "under a third of the triangles";
    EXPECT_GT(coarse.mesh.indices.size(), 0u);
    EXPECT_EQ(outline(coarse.mesh, 0.0f, 128.0f), outline(tile, 0.0f, 128.0f));
    // Every triangle still faces up, and the surface moved less than the hills are high.
    for (std::size_t t = 0; t < coarse.mesh.indices.size(); t += 3) {
        const glm::vec3 a = coarse.mesh.vertices[coarse.mesh.indices[t]].position, b = coarse.mesh.vertices[coarse.mesh.indices[t + 1]].position,
                        c = coarse.mesh.vertices[coarse.mesh.indices[t + 2]].position;
        ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3;
    }
    EXPECT_GT(coarse.error, 0.0f);
    EXPECT_LT(coarse.error, 1.5f);
    // Colours come along; a flat tile simplifies without moving its surface at all.
    EXPECT_FLOAT_EQ(coarse.mesh.vertices[0].color.g, 0.6f);
    EXPECT_FLOAT_EQ(app::simplify(ground(32, 4.0f, [](float, float) { return 0.0f; }), 16.0f).error, 0.0f);
}

}  // namespace
