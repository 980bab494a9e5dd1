// A triangle mesh in GPU buffers. Vertex attributes: 0 position, 1 normal, 2 colour, 3 texture
// coordinates; 4 to 7 the columns of a per-instance matrix and 8 a per-instance tint, read from
// an instance buffer at the offset given to draw().
#pragma once

#include <GL/glew.h>

#include <glm/vec3.hpp>

#include <cstddef>

#include "engine/render/mesh.h"

namespace app {

// What one instance of a mesh carries: mesh space to world space, and a linear RGBA tint.
struct GlInstance {
    float world[16];
    float tint[4];
};

class GlMesh {
public:
    explicit GlMesh(const eng::Mesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // `count` instances of GlInstance from `instances` (bound as GL_ARRAY_BUFFER), starting at
    // instance `first`.
    void draw(GLuint instances, std::size_t first, GLsizei count) const;

    GLsizei triangles() const { return count_ / 3; }
    // A sphere around every vertex, in mesh space (m).
    glm::vec3 centre() const { return centre_; }
    float radius() const { return radius_; }

private:
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei count_ = 0;
    glm::vec3 centre_{0.0f};
    float radius_ = 0.0f;
};

}  // namespace app
