// Where the 3D view is drawn before it reaches the screen: a framebuffer of its own with
// multisampling when the driver offers it (up to 4 samples), resolved into the destination.
#pragma once

#include <GL/glew.h>

#include <glm/vec2.hpp>

namespace app {

class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds it for drawing at `size` pixels, made again when the size changed. Throws
    // WindowError when the driver can make none.
    void bind(glm::ivec2 size);
    // Copies what was drawn into `destination` (a framebuffer name; 0: the window's).
    void resolve(GLuint destination) const;
    int samples() const { return samples_; }
    // At most this many samples (0: none) from the next bind on; 4 at first.
    void setWantedSamples(int samples);

private:
    void release();

    glm::ivec2 size_{0, 0};
    int wanted_ = 4;
    int samples_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace app
