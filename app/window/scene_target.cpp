/*
 * Keeps one framebuffer with colour and depth renderbuffers and reuses it until the size or the
 * wanted sample count changes. A frame calls bind(), draws, then calls resolve(), which reads what
 * bind() left in framebuffer_. A zero framebuffer_ means that nothing is built, the state
 * release() returns to.
 */
#include "app/window/scene_target.h"

#include <algorithm>
#include <string>

#include "app/window/window_error.h"

namespace app {

SceneTarget::~SceneTarget() { release(); }

// OpenGL ignores the name 0 here, so a release before the first bind deletes nothing. Zeroing the
// names makes bind() build again.
void SceneTarget::release() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = color_ = depth_ = 0;
}

void SceneTarget::bind(glm::ivec2 size) {
    if (framebuffer_ && size == size_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return;
    }
    release();
    size_ = size;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Fewer samples, down to none, until the driver accepts the framebuffer.
    for (int samples = std::min(wanted_, static_cast<int>(most)); samples >= 0; samples = samples > 1 ? samples / 2 : samples - 1) {
        // With 4 wanted and supported, the tries are 4, 2, 1 and 0 samples; -1 ends the loop.
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            samples_ = samples;
            return;
        }
        // Deletes the refused attempt, whose names the next try would overwrite.
        release();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    throw WindowError("cannot draw the 3D view off screen");
}

void SceneTarget::setWantedSamples(int samples) {
    if (samples == wanted_) return;
    wanted_ = std::max(0, samples);
    release();  // made again at the next bind
}

void SceneTarget::resolve(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Joins the read and draw bindings again, so later drawing lands in the destination.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace app
