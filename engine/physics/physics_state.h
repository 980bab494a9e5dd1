// What the physics world keeps for each live collider and body: the Bullet objects and what they
// were built from. Only the physics sources include this.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/transform_stamp.h"

namespace eng {

class Rigidbody;

// Marks in btCollisionObject::getUserIndex() telling what getUserPointer() points at.
inline constexpr int kColliderObject = 0x7c01;  // a ColliderState (static collider or trigger)
inline constexpr int kBodyObject = 0x7c02;      // a BodyState

struct ColliderState {
    Collider* collider = nullptr;
    std::uint64_t id = 0;     // order of trigger calls; kept for the collider's life
    std::uint32_t epoch = 0;  // changes at every registration and removal
    std::size_t slot = 0;     // index in the world's list of live colliders
    bool registered = false;
    bool dirty = true;        // shape or placement to be built again
    bool poseDirty = false;   // a static collider's object moved

    Rigidbody* owner = nullptr;  // the body it is part of; null: static
    ColliderShape built;         // what the Bullet shape was made from
    bool builtTrigger = false;
    glm::vec3 builtScale{1.0f};
    std::unique_ptr<btCollisionShape> shape;
    // Static colliders and triggers are collision objects of their own; solid parts of a body
    // are children of its compound shape instead.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    int child = -1;      // index in the owner's compound
    btTransform offset;  // shape pose relative to the owner's object (parts, body triggers)
    TransformStamp stamp;  // from the collider's object up to its owner's (or the root)
};

struct BodySettings {
    float mass = 1.0f;
    bool kinematic = false;
    bool gravity = true;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool operator==(const BodySettings&) const = default;
};

struct BodyState {
    Rigidbody* rigidbody = nullptr;
    bool registered = false;
    bool dirty = true;     // compound and mass to be built again
    bool teleport = true;  // take the pose from the object
    bool inWorld = false;
    btEmptyShape empty;    // the shape while no solid part is built
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> parts;    // solid colliders, in the compound's child order
    std::vector<Collider*> gathered;  // the parts of the next build, gathered in one pass
    std::vector<Collider*> carried;  // triggers with collision objects of their own
    BodySettings applied;
    glm::vec3 builtScale{1.0f};
    TransformStamp stamp;  // from the body's object up to the root
};

}  // namespace eng
