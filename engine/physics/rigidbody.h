// A body that the physics world moves: every collider on its object and below it (down to the
// next Rigidbody) becomes one compound body. Dynamic bodies fall, collide and write their pose
// back to their object after each step; kinematic bodies follow their object and push others.
// Setting an object's position or rotation by code moves its body there at the next step.
#pragma once

#include <glm/vec3.hpp>

#include <memory>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class btRigidBody;

namespace eng {

class PhysicsWorld;
struct BodyState;

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;          // kilograms, more than 0
    bool isKinematic = false;   // moved only by code, never by forces
    bool useGravity = true;     // falls at 9.81 m/s^2
    float drag = 0.0f;          // per second: speed decays as exp(-drag * t)
    float angularDrag = 0.05f;  // per second, for the turning speed

    // Metres per second, world space; zero while the body is not live.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& metresPerSecond);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& radiansPerSecond);
    // A force in newtons acting through the whole next step (then cleared), or an impulse in
    // newton seconds that changes the velocity at once. Ignored while not live or kinematic.
    void addForce(const glm::vec3& newtons);
    void addImpulse(const glm::vec3& newtonSeconds);

    // Bullet's body, for code that drives Bullet directly (the raycast vehicle). It is made when
    // the component first goes live and stays the same object for the component's life; it is
    // in Bullet's world only while the component is live (after the next step or ray test).
    btRigidBody* bulletBody() const;

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<Rigidbody>& t);

private:
    friend class PhysicsWorld;
    std::unique_ptr<BodyState> state_;
    PhysicsWorld* physics_ = nullptr;
};

}  // namespace eng
