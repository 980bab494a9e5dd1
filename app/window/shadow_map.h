// The sun's shadow map: a depth texture the casters are drawn into from the sun, over a square
// box that follows the camera (centred some metres ahead of it, on the ground it looks at), so
// the shadows near the truck are sharp. The box moves in whole texels, so shadows do not shimmer
// as the camera moves.
#pragma once

#include <GL/glew.h>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace app {

class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Places the box for a camera at `eye` looking along `forward`, lit from `towardsSun`.
    void fit(glm::vec3 eye, glm::vec3 forward, glm::vec3 towardsSun);
    // World to the sun's clip space, and world to the texture's [0, 1] cube.
    const glm::mat4& lightViewProjection() const { return lightViewProjection_; }
    glm::mat4 textureMatrix() const;

    // Binds the map's framebuffer and viewport, cleared, to draw casters into.
    void begin() const;
    GLuint texture() const { return depth_; }
    int size() const { return size_; }
    float texel() const { return 1.0f / static_cast<float>(size_); }
    float halfWidth() const { return kHalfWidth; }

private:
    static constexpr float kHalfWidth = 32.0f;  // m, half the side of the box
    static constexpr float kAhead = 22.0f;      // m the box's centre lies ahead of the camera
    static constexpr float kDepth = 240.0f;     // m along the sun's rays

    int size_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    glm::mat4 lightViewProjection_{1.0f};
};

}  // namespace app
