// A perspective camera. It looks along its object's forward axis (local +z) with local +x to the
// right of the screen and local +y up; the object's scale plays no part. It covers the whole
// screen (eng::Screen), whose points are pixels from the bottom-left corner.
//
// Enabled cameras (on active objects) are listed by Cameras (cameras.h), by depth.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/ray.h"
#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // degrees, vertical
    float nearClip = 0.3f;      // metres
    float farClip = 1000.0f;    // metres
    float depth = 0.0f;         // cameras draw (and are listed) from low to high depth

    // The ray from the near plane through a screen point (pixels), for the screen's current size.
    Ray screenPointToRay(glm::vec2 point) const;
    Ray screenPointToRay(glm::vec2 point, glm::vec2 screenSize) const;
    // A world point as (x, y) pixels and z = metres in front of the camera (negative: behind).
    glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;

    // For drawing with OpenGL conventions: world to eye space (the eye looks along -z), and eye
    // to clip space.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<Camera>& t);

private:
    glm::vec3 throughScreen(glm::vec2 point, glm::vec2 screenSize) const;  // local, z = 1
};

}  // namespace eng
