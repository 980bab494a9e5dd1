// Bullet shapes for colliders, with the object's scale applied.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

class btCollisionShape;
class btTransform;

namespace eng {

// scale: the object's world scale. Negative sizes count as 0.
std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape, const glm::vec3& scale);
// Where a shape's own origin lies from the collider's centre, before scale (m): the middle of a
// heightfield's grid and height range, where Bullet centres it; zero for the other shapes.
glm::vec3 shapeOrigin(const ColliderShape& shape);
// Where the shape of collider sits in the world: its object's pose, moved by the scaled centre.
btTransform shapePose(const Collider& collider);
// The object's pose without scale.
btTransform objectPose(const Transform& transform);

}  // namespace eng
