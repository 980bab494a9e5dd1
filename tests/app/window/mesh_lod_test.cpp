// Coarser copies of meshes: far fewer triangles, the outline kept in place so that tiles meet,
// triangles still facing the way they did, and an error that measures how far the surface moved.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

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

// Pieces of a wide mesh: every triangle lands in exactly one piece, whole and with its winding,
// in the piece of the cell its centre lies in; a piece carries only the vertices it uses.
TEST(MeshLod, PiecesOnAGridHoldEveryTriangleOnceInTheCellOfItsCentre) {
    const auto hills = [](float x, float z) { return 2.0f * std::sin(x * 0.07f) + std::cos(z * 0.05f); };
    const eng::Mesh tile = ground(32, 4.0f, hills);  // 128 m square
    using Corner = std::tuple<float, float, float>;
    using Triangle = std::tuple<Corner, Corner, Corner>;
    const auto corner = [](const eng::Mesh& m, std::uint32_t i) {
        const glm::vec3 p = m.vertices[i].position;
        return Corner{p.x, p.y, p.z};
    };
    std::multiset<Triangle> before, after;
    for (std::size_t t = 0; t < tile.indices.size(); t += 3)
        before.insert({corner(tile, tile.indices[t]), corner(tile, tile.indices[t + 1]), corner(tile, tile.indices[t + 2])});

    const std::vector<eng::Mesh> pieces = app::splitOnGrid(tile, 50.0f);  // cells of 128 / 3 m
    ASSERT_EQ(pieces.size(), 9u);
    const float cell = 128.0f / 3.0f;
    for (const eng::Mesh& piece : pieces) {
        std::set<std::uint32_t> used(piece.indices.begin(), piece.indices.end());
        EXPECT_EQ(used.size(), piece.vertices.size()) << "no vertex left unused";
        glm::ivec2 home(-1);
        for (std::size_t t = 0; t < piece.indices.size(); t += 3) {
            after.insert({corner(piece, piece.indices[t]), corner(piece, piece.indices[t + 1]), corner(piece, piece.indices[t + 2])});
            glm::vec3 centre(0.0f);
            for (std::size_t k = 0; k < 3; ++k) centre += piece.vertices[piece.indices[t + k]].position / 3.0f;
            const glm::ivec2 at(static_cast<int>(centre.x / cell), static_cast<int>(centre.z / cell));
            if (home.x < 0) home = at;
            ASSERT_EQ(at, home) << "one piece, one cell";
        }
    }
    EXPECT_EQ(after, before);
    // A mesh within one cell stays whole.
    const std::vector<eng::Mesh> whole = app::splitOnGrid(tile, 200.0f);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].indices, tile.indices);
}
