// A triangle mesh in GPU buffers: attribute 0 the position, attribute 1 the normal.
#pragma once

#include <GL/glew.h>

#include "engine/render/shape_mesh.h"

namespace app {

class GlMesh {
public:
    explicit GlMesh(const eng::Mesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void draw() const;

private:
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei count_ = 0;
};

}  // namespace app
