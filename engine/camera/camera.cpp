/*
 * Converts between screen pixels, world space and OpenGL's spaces for a perspective camera, and
 * keeps the camera listed while it is enabled. Picking rays and projected points use the same
 * half-angle tangent and aspect ratio, so they are inverses of each other and must change
 * together. Only the object's position and rotation enter the calculations.
 */
#include "engine/camera/camera.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/camera/cameras.h"
#include "engine/core/screen.h"

namespace eng {

ENG_REGISTER(Camera);

namespace {

void checkFieldOfView(float degrees) {
    // Written as a negated range test so that NaN is refused too; checkClip() does the same.
    if (!(degrees > 0.0f && degrees < 180.0f))
        throw FieldError(fmt::format("a field of view lies between 0 and 180 degrees, not {}", degrees));
}

void checkClip(float metres) {
    if (!(metres > 0.0f)) throw FieldError(fmt::format("a clip plane lies in front of the camera, not at {}", metres));
}

}  // namespace

void Camera::reflect(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView, checkFieldOfView)
        .field("nearClip", &Camera::nearClip, checkClip)
        .field("farClip", &Camera::farClip, checkClip)
        .field("depth", &Camera::depth);
}

// At 60 degrees on a 1920 by 1080 screen, the top right corner has ndc (1, 1) and gives about
// (1.026, 0.577, 1).
glm::vec3 Camera::throughScreen(glm::vec2 point, glm::vec2 screenSize) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float aspect = screenSize.x / screenSize.y;
    const glm::vec2 ndc = point / screenSize * 2.0f - 1.0f;  // -1 to 1 across the screen
    return {ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f};
}

Ray Camera::screenPointToRay(glm::vec2 point) const {
    const Screen& screen = Engine::current().service<Screen>();
    return screenPointToRay(point, glm::vec2(screen.width, screen.height));
}

Ray Camera::screenPointToRay(glm::vec2 point, glm::vec2 screenSize) const {
    const glm::vec3 local = throughScreen(point, screenSize);
    const glm::quat rotation = transform().rotation();
    // Because local has z = 1, multiplying by nearClip puts the origin exactly on the near plane.
    // The direction is normalised separately, since local is longer than 1 away from the screen's
    // centre.
    return {transform().position() + rotation * (local * nearClip), glm::normalize(rotation * local)};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    if (local.z == 0.0f) return {screenSize * 0.5f, 0.0f};  // in the eye's plane: no screen point
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float aspect = screenSize.x / screenSize.y;
    const glm::vec2 ndc(local.x / (local.z * tanHalf * aspect), local.y / (local.z * tanHalf));
    const glm::vec2 pixels = (ndc + 1.0f) * 0.5f * screenSize;
    // Behind the camera the division by a negative z mirrors x and y through the screen's centre,
    // so callers must check the sign of z before using the pixels.
    return {pixels, local.z};
}

glm::mat4 Camera::viewMatrix() const {
    // Our camera frame has forward = right x up; OpenGL's eye looks down -z, so z flips.
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    const glm::mat4 inverseRotation = glm::mat4_cast(glm::inverse(transform().rotation()));
    // Applied right to left: move the camera to the origin, undo its rotation, then flip z. A
    // point 5 metres straight ahead ends at z = -5.
    return flip * inverseRotation * glm::translate(glm::mat4(1.0f), -transform().position());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

void Camera::onEnable() { cameras().add(*this); }
void Camera::onDisable() {
    // Unlike onEnable(), this looks the list up with findService() and accepts that there may be
    // none.
    if (Cameras* list = Engine::current().findService<Cameras>()) list->remove(*this);
}

}  // namespace eng
