/*
 * Draws into renderbuffers and copies the pixels back to memory. The caller binds the target,
 * draws, then calls read, all with the same GL context current. The constructor ends with the
 * default framebuffer bound, so bind is needed before drawing.
 */
#include "app/window/offscreen_target.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/window/window_error.h"

namespace app {

OffscreenTarget::OffscreenTarget(glm::ivec2 size) : size_(size) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The check looks at the bound framebuffer, so it comes before the unbinding.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws gets no destructor call, so the GL objects are deleted here.
        glDeleteRenderbuffers(1, &depth_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteFramebuffers(1, &framebuffer_);
        throw WindowError("cannot draw off screen (framebuffer status " + std::to_string(status) + ")");
    }
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteFramebuffers(1, &framebuffer_);
}

void OffscreenTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

// Leaves this framebuffer bound; a caller that goes on drawing elsewhere must bind its own.
RgbImage OffscreenTarget::read() const {
    RgbImage image;
    image.width = size_.x;
    image.height = size_.y;
    image.rgb.resize(static_cast<std::size_t>(size_.x) * size_.y * 3);
    std::vector<std::uint8_t> bottomUp(image.rgb.size());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The default alignment of 4 would pad rows: 5 pixels are 15 bytes but would take 16, running
    // past the tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL's rows run from the bottom; image files' from the top.
    const std::size_t row = static_cast<std::size_t>(size_.x) * 3;
    // With 3 rows, image row 0 is copied from GL row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < size_.y; ++y)
        std::memcpy(&image.rgb[y * row], &bottomUp[(size_.y - 1 - y) * row], row);
    return image;
}

}  // namespace app
