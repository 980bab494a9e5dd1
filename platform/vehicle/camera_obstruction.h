// What stands between a followed vehicle and its camera: how far a sight line runs before it
// meets something solid. Solid are colliders that are not triggers and the opaque shapes drawn in
// the 3D view (a figure without a collider, such as a cage box, still blocks the view); the
// objects under `skip` (the vehicle itself, with its load) never count, nor do flat patches on
// the ground.
#pragma once

#include <glm/vec3.hpp>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace platform {

// Metres from `from` towards `to` to the first solid thing; the whole length when none is there.
float clearDistance(eng::World& world, const eng::GameObject& skip, glm::vec3 from, glm::vec3 to);

}  // namespace platform
