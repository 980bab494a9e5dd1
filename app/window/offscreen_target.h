// A framebuffer of its own (colour and depth), so that a screenshot does not depend on the
// window being shown, uncovered or of the asked size.
#pragma once

#include <GL/glew.h>

#include <glm/vec2.hpp>

#include "app/window/image_file.h"

namespace app {

class OffscreenTarget {
public:
    // Throws WindowError when the driver cannot make it.
    explicit OffscreenTarget(glm::ivec2 size);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    glm::ivec2 size() const { return size_; }
    void bind() const;
    GLuint framebuffer() const { return framebuffer_; }
    // What was drawn into it, top row first.
    RgbImage read() const;

private:
    glm::ivec2 size_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace app
