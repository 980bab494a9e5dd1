/*
 * Builds a depth-only framebuffer around one texture and computes the matrices for drawing into it
 * and looking it up. fit() comes first in a frame, since lightViewProjection() and textureMatrix()
 * both give what it stored. begin() leaves its framebuffer and viewport set, so the caller sets
 * its own for the next pass.
 */
#include "app/window/shadow_map.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>

#include "app/window/window_error.h"

namespace app {

ShadowMap::ShadowMap(int size) : size_(size) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler then returns the comparison instead of the depth: 1 where the reference is
    // at most the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run when the constructor throws, so both objects are deleted
        // here.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &depth_);
        throw WindowError("cannot draw the sun's shadows (framebuffer status " + std::to_string(status) + ")");
    }
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::fit(glm::vec3 eye, glm::vec3 forward, glm::vec3 towardsSun) {
    glm::vec3 flat(forward.x, 0.0f, forward.z);
    // Looking straight up or down leaves no horizontal direction to normalise, so +z stands in.
    flat = glm::length(flat) > 1e-4f ? glm::normalize(flat) : glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 centre = eye + flat * kAhead;
    centre.y = eye.y - 6.0f;
    const glm::vec3 sun = glm::normalize(towardsSun);
    // lookAt() needs an up vector that is not parallel to the view, so a sun nearly overhead takes
    // z.
    const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    glm::mat4 view = glm::lookAt(centre + sun * (kDepth * 0.5f), centre, up);
    // Snap the box's centre to the texel grid of the sun's view.
    const float texelWorld = 2.0f * kHalfWidth / static_cast<float>(size_);
    glm::vec4 origin = view * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // With size 2048 a texel is 64 / 2048 = 0.03125 m; an origin at x = 10.02 rounds to 321
    // texels, 10.03125, and the view shifts by 0.01125.
    const glm::vec2 snapped(std::round(origin.x / texelWorld) * texelWorld, std::round(origin.y / texelWorld) * texelWorld);
    view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped.x - origin.x, snapped.y - origin.y, 0.0f)) * view;
    const glm::mat4 projection = glm::ortho(-kHalfWidth, kHalfWidth, -kHalfWidth, kHalfWidth, 0.0f, kDepth);
    lightViewProjection_ = projection * view;
}

glm::mat4 ShadowMap::textureMatrix() const {
    // Halves first, then adds 0.5, so -1 becomes 0 and 1 stays 1.
    const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return toTexture * lightViewProjection_;
}

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace app
