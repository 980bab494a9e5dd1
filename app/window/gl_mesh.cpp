/*
 * Uploads a mesh once into static vertex and index buffers and then draws any number of instances
 * from a buffer the caller owns. The constructor also measures a bounding sphere and records the
 * vertex layout in a vertex array; draw() adds the instance layout each time. Construction,
 * drawing and destruction all need the OpenGL context to be current.
 */
#include "app/window/gl_mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace app {

namespace {
// With a buffer bound, OpenGL reads the pointer argument as a byte offset into it.
const void* at(std::size_t offset) { return reinterpret_cast<const void*>(offset); }
}  // namespace

GlMesh::GlMesh(const eng::Mesh& mesh) : count_(static_cast<GLsizei>(mesh.indices.size())) {
    // The bounds start inside out, so the first vertex sets both corners.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const eng::MeshVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    if (!mesh.vertices.empty()) centre_ = (lo + hi) * 0.5f;
    // Measured from the middle of the box: vertices at x = 0 and x = 2 give centre 1 and radius 1.
    // An empty mesh keeps radius 0 at the origin.
    for (const eng::MeshVertex& v : mesh.vertices) radius_ = std::max(radius_, glm::distance(v.position, centre_));

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(eng::MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indices_);
    // The vertex array remembers this binding, which is why draw() binds no index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(eng::MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(eng::MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(eng::MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(eng::MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(eng::MeshVertex, uv)));
    // A divisor of 1 moves these attributes on once per instance instead of per vertex. Their
    // pointers are left to draw(), which knows the buffer.
    for (GLuint i = 4; i <= 8; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlMesh::draw(GLuint instances, std::size_t first, GLsizei count) const {
    glBindVertexArray(vertexArray_);
    // OpenGL 3.3 has no base instance: the instance attributes point at the first one instead.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const auto stride = static_cast<GLsizei>(sizeof(GlInstance));
    // An instance is 20 floats, 80 bytes. For first = 3 the base is 240, matrix column 2 starts at
    // 272 and the tint at 304.
    const std::size_t base = first * sizeof(GlInstance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride, at(base + offsetof(GlInstance, world) + column * 16));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(base + offsetof(GlInstance, tint)));
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace app
