/*
 * Builds new meshes out of one mesh on the CPU: coarser copies by merging vertices, and pieces by
 * sorting whole triangles into a ground grid. Both leave the input untouched and, when they
 * rebuild it, number vertices in order of first use, so those that no kept triangle needs are left
 * behind. meanEdge gives a scale from which a caller can choose simplify's cell, and footprintOf
 * gives the box that splitOnGrid divides.
 */
#include "app/window/mesh_lod.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace app {

namespace {

struct Cluster {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec4 color{0.0f};
    glm::vec2 uv{0.0f};
    int count = 0;
    std::uint32_t index = 0;  // in the new mesh; assigned when first used
    bool used = false;
};

}  // namespace

// Walks each triangle's three sides, so an edge shared by two triangles counts twice. Without
// triangles it gives 0, a cell size for which simplify returns the mesh unchanged.
float meanEdge(const eng::Mesh& mesh) {
    double sum = 0.0;
    std::size_t edges = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            const glm::vec3 a = mesh.vertices[mesh.indices[t + static_cast<std::size_t>(e)]].position;
            const glm::vec3 b = mesh.vertices[mesh.indices[t + static_cast<std::size_t>((e + 1) % 3)]].position;
            sum += glm::distance(a, b);
            ++edges;
        }
    return edges ? static_cast<float>(sum / static_cast<double>(edges)) : 0.0f;
}

SimplerMesh simplify(const eng::Mesh& mesh, float cell) {
    SimplerMesh out;
    // Written as a negation so that a NaN cell is caught along with zero and negative ones; the
    // copy then has error 0.
    if (mesh.vertices.empty() || !(cell > 0.0f)) {
        out.mesh = mesh;
        return out;
    }
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const eng::MeshVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // The tolerance grows with the mesh, as float rounding does: 100 m across gives about 1 cm.
    // The constant keeps it above zero for a mesh of no extent.
    const float eps = 1e-4f * std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}) + 1e-5f;
    const auto onOutline = [&](glm::vec3 p) {
        return std::abs(p.x - lo.x) < eps || std::abs(p.x - hi.x) < eps || std::abs(p.z - lo.z) < eps || std::abs(p.z - hi.z) < eps;
    };
    // Grid cells for the inside; the outline's vertices each in a cluster of their own place.
    using Key = std::tuple<int, std::int64_t, std::int64_t, std::int64_t>;
    std::map<Key, std::size_t> clusterOf;
    std::vector<Cluster> clusters;
    std::vector<std::size_t> vertexCluster(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const eng::MeshVertex& v = mesh.vertices[i];
        Key key;
        if (onOutline(v.position)) {
            // The leading 1 or 0 keeps outline and grid keys from colliding. Outline vertices
            // merge only when they round to the same millimetre, which joins duplicates at a seam.
            const glm::vec3 q = glm::round(v.position * 1000.0f);
            key = {1, static_cast<std::int64_t>(q.x), static_cast<std::int64_t>(q.y), static_cast<std::int64_t>(q.z)};
        } else {
            const glm::vec3 c = glm::floor((v.position - lo) / cell);
            key = {0, static_cast<std::int64_t>(c.x), static_cast<std::int64_t>(c.y), static_cast<std::int64_t>(c.z)};
        }
        auto [it, added] = clusterOf.emplace(key, clusters.size());
        if (added) clusters.emplace_back();
        Cluster& c = clusters[it->second];
        c.position += v.position;
        c.normal += v.normal;
        c.color += v.color;
        c.uv += v.uv;
        ++c.count;
        vertexCluster[i] = it->second;
    }
    for (Cluster& c : clusters) {
        const float n = static_cast<float>(c.count);
        c.position /= n;
        c.color /= n;
        c.uv /= n;
        const float length = glm::length(c.normal);
        // Opposed normals, as on the two sides of a thin sheet, can sum to almost nothing;
        // dividing by that length would give NaN or noise, so up stands in.
        c.normal = length > 1e-6f ? c.normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const eng::MeshVertex& v = mesh.vertices[i];
        // Slides along the surface count for nothing: 2 m over level ground adds 0, a rise of 0.5
        // m adds 0.5. This has to follow the loop above, which turns the clusters' sums into
        // means.
        out.error = std::max(out.error, std::abs(glm::dot(v.position - clusters[vertexCluster[i]].position, v.normal)));
    }
    // Triangles between three different clusters, each once (turned so its least corner leads,
    // which keeps its winding).
    std::set<std::array<std::size_t, 3>> kept;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::array<std::size_t, 3> c{vertexCluster[mesh.indices[t]], vertexCluster[mesh.indices[t + 1]], vertexCluster[mesh.indices[t + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) continue;
        // Clusters (5, 2, 9) and (9, 5, 2) both become (2, 9, 5), so the second is dropped; (2, 5,
        // 9) faces the other way and stays.
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        if (!kept.insert(c).second) continue;
        for (std::size_t k : c) {
            Cluster& cluster = clusters[k];
            if (!cluster.used) {
                cluster.used = true;
                cluster.index = static_cast<std::uint32_t>(out.mesh.vertices.size());
                out.mesh.vertices.push_back({cluster.position, cluster.normal, cluster.color, cluster.uv});
            }
            out.mesh.indices.push_back(cluster.index);
        }
    }
    return out;
}

// The result's y holds the mesh's z. An empty mesh gives an inside-out box, lo above hi, which is
// why splitOnGrid tests for vertices first.
Footprint footprintOf(const eng::Mesh& mesh) {
    Footprint f{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(-std::numeric_limits<float>::max())};
    for (const eng::MeshVertex& v : mesh.vertices) {
        f.lo = glm::min(f.lo, glm::vec2(v.position.x, v.position.z));
        f.hi = glm::max(f.hi, glm::vec2(v.position.x, v.position.z));
    }
    return f;
}

std::vector<eng::Mesh> splitOnGrid(const eng::Mesh& mesh, float cell) {
    if (mesh.vertices.empty() || !(cell > 0.0f)) return {mesh};
    const auto [lo, hi] = footprintOf(mesh);
    const glm::vec2 extent = hi - lo;
    // Rounding up and then sharing out the extent makes equal cells, none over the limit: 250 m
    // with a cell of 100 gives 3 cells of 83.3 m.
    const int across = std::max(1, static_cast<int>(std::ceil(extent.x / cell)));
    const int along = std::max(1, static_cast<int>(std::ceil(extent.y / cell)));
    if (across == 1 && along == 1) return {mesh};
    const glm::vec2 size(extent.x / static_cast<float>(across), extent.y / static_cast<float>(along));
    std::map<int, std::size_t> pieceOf;  // cell to piece
    std::vector<eng::Mesh> pieces;
    std::vector<std::vector<std::uint32_t>> newIndex;  // per piece: old vertex to new, or ~0
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec3 centre(0.0f);
        for (std::size_t k = 0; k < 3; ++k) centre += mesh.vertices[mesh.indices[t + k]].position / 3.0f;
        // A centre on the far edge would number one cell too many; the clamp puts it in the last.
        const int i = std::clamp(static_cast<int>(std::floor((centre.x - lo.x) / size.x)), 0, across - 1);
        const int j = std::clamp(static_cast<int>(std::floor((centre.z - lo.y) / size.y)), 0, along - 1);
        auto [it, added] = pieceOf.emplace(j * across + i, pieces.size());
        if (added) {
            pieces.emplace_back();
            // Each piece's table spans all the old vertices, so memory grows with pieces times
            // vertices. A vertex used by several pieces is copied into each.
            newIndex.emplace_back(mesh.vertices.size(), ~0u);
        }
        eng::Mesh& piece = pieces[it->second];
        std::vector<std::uint32_t>& remap = newIndex[it->second];
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t old = mesh.indices[t + k];
            if (remap[old] == ~0u) {
                remap[old] = static_cast<std::uint32_t>(piece.vertices.size());
                piece.vertices.push_back(mesh.vertices[old]);
            }
            piece.indices.push_back(remap[old]);
        }
    }
    return pieces;
}

}  // namespace app
