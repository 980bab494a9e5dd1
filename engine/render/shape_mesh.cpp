/*
 * Builds the unit shapes as indexed triangle lists and hands out the one asked for. Each builder
 * appends vertices to a fresh mesh and feeds the returned indices into counter-clockwise
 * triangles. A vertex carries a single normal, so corners where flat faces meet are repeated per
 * face, which keeps box edges and cylinder rims sharp while round walls shade smoothly.
 */
#include "engine/render/shape_mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace eng {

namespace {

constexpr int kSlices = 32;  // around the y axis
constexpr int kStacks = 16;  // pole to pole

std::uint32_t add(Mesh& m, glm::vec3 position, glm::vec3 normal) {
    m.vertices.push_back({position, normal});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

void triangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

// A square face: corners a, b, c, d counter-clockwise seen from where the normal points.
void quad(Mesh& m, glm::vec3 normal, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    const std::uint32_t i = add(m, a, normal), j = add(m, b, normal), k = add(m, c, normal), l = add(m, d, normal);
    triangle(m, i, j, k);
    triangle(m, i, k, l);
}

Mesh box() {
    Mesh m;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = side;
            // Two edge directions of the face with u x v = n.
            glm::vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 1.0f;
            v[(axis + 2) % 3] = 1.0f;
            // The cross product must follow the sign of n. For axis 0, u = y and v = z give y x z
            // = +x; swapped, z x y = -x. Without the swap the faces on the negative sides would
            // wind inwards.
            if (side < 0.0f) std::swap(u, v);
            const glm::vec3 c = n * 0.5f;
            quad(m, n, c - 0.5f * u - 0.5f * v, c + 0.5f * u - 0.5f * v, c + 0.5f * u + 0.5f * v, c - 0.5f * u + 0.5f * v);
        }
    }
    return m;
}

// Point on the unit circle: slice 8 of 32 is a quarter turn, (0, 0, -1). Slice kSlices comes back
// to slice 0, up to rounding.
glm::vec3 around(int slice) {
    const float a = glm::two_pi<float>() * static_cast<float>(slice) / kSlices;
    // Counter-clockwise seen from +y: from +x towards -z.
    return {std::cos(a), 0.0f, -std::sin(a)};
}

Mesh sphere() {
    Mesh m;
    for (int stack = 0; stack <= kStacks; ++stack) {
        const float polar = glm::pi<float>() * static_cast<float>(stack) / kStacks;  // 0 at the top
        for (int slice = 0; slice <= kSlices; ++slice) {
            const glm::vec3 ring = around(slice) * std::sin(polar);
            const glm::vec3 n(ring.x, std::cos(polar), ring.z);
            add(m, n * 0.5f, n);
        }
    }
    // Must match the fill order above: rows of kSlices + 1 vertices, so at(1, 0) is 33. The extra
    // column repeats the first position and closes the seam without wrapping the index.
    const auto at = [](int stack, int slice) { return static_cast<std::uint32_t>(stack * (kSlices + 1) + slice); };
    for (int stack = 0; stack < kStacks; ++stack) {
        for (int slice = 0; slice < kSlices; ++slice) {
            // At the poles a ring shrinks to a point, so one triangle of each pair has no area
            // there.
            triangle(m, at(stack, slice), at(stack + 1, slice), at(stack + 1, slice + 1));
            triangle(m, at(stack, slice), at(stack + 1, slice + 1), at(stack, slice + 1));
        }
    }
    return m;
}

Mesh cylinder() {
    Mesh m;
    for (int slice = 0; slice < kSlices; ++slice) {
        const glm::vec3 a = around(slice), b = around(slice + 1);
        // The wall cannot use quad(), which gives all four corners the same normal; here each edge
        // keeps its own radial one.
        const std::uint32_t a0 = add(m, a * 0.5f + glm::vec3(0, -0.5f, 0), a), b0 = add(m, b * 0.5f + glm::vec3(0, -0.5f, 0), b);
        const std::uint32_t b1 = add(m, b * 0.5f + glm::vec3(0, 0.5f, 0), b), a1 = add(m, a * 0.5f + glm::vec3(0, 0.5f, 0), a);
        triangle(m, a0, b0, b1);
        triangle(m, a0, b1, a1);
    }
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 n(0.0f, side, 0.0f);
        const std::uint32_t centre = add(m, n * 0.5f, n);
        for (int slice = 0; slice < kSlices; ++slice) {
            const std::uint32_t a = add(m, around(slice) * 0.5f + n * 0.5f, n);
            const std::uint32_t b = add(m, around(slice + 1) * 0.5f + n * 0.5f, n);
            // Seen from below, centre, a, b runs clockwise, so the bottom cap swaps a and b.
            if (side > 0.0f) triangle(m, centre, a, b);
            else triangle(m, centre, b, a);
        }
    }
    return m;
}

Mesh plane() {
    Mesh m;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    quad(m, up, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, -0.5f});
    return m;
}

}  // namespace

const Mesh& unitMesh(Shape shape) {
    // The order must follow the enumerators of Shape, whose value is the index. The first call
    // builds all the meshes.
    static const Mesh meshes[] = {box(), sphere(), cylinder(), plane()};
    return meshes[static_cast<int>(shape)];
}

}  // namespace eng
