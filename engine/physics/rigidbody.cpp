/*
 * Links a Rigidbody component to the PhysicsWorld service and to the Bullet body held in its
 * BodyState. Enabling adds the component to the world and disabling takes it out again. The
 * velocity, force and impulse calls act on the Bullet body directly, but first check that the
 * state exists and is registered; when it is not, reads give zero and writes are dropped.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/engine.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"

namespace eng {

ENG_REGISTER(Rigidbody);

Rigidbody::Rigidbody() = default;
// Defined here because unique_ptr needs the full BodyState to delete it, and the header only
// declares that type.
Rigidbody::~Rigidbody() = default;

void Rigidbody::reflect(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass, [](float m) {
         // Written as a negated test so that NaN is refused as well as 0 and negative values.
         if (!(m > 0.0f)) throw FieldError("a mass must be more than 0");
     })
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("useGravity", &Rigidbody::useGravity)
        .field("drag", &Rigidbody::drag, [](float d) {
            if (d < 0.0f) throw FieldError("a drag must not be negative");
        })
        .field("angularDrag", &Rigidbody::angularDrag, [](float d) {
            if (d < 0.0f) throw FieldError("a drag must not be negative");
        });
}

void Rigidbody::onEnable() {
    physics_ = &gameObject().world().engine().service<PhysicsWorld>();
    physics_->add(*this);
}

void Rigidbody::onDisable() {
    // physics_ is null until the first enable.
    if (physics_) physics_->remove(*this);
}

btRigidBody* Rigidbody::bulletBody() const { return state_ ? state_->body.get() : nullptr; }

namespace {
bool live(const BodyState* s) { return s && s->registered; }
}  // namespace

glm::vec3 Rigidbody::velocity() const {
    return live(state_.get()) ? toGlm(state_->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (live(state_.get())) state_->body->setLinearVelocity(toBt(v));
}

glm::vec3 Rigidbody::angularVelocity() const {
    return live(state_.get()) ? toGlm(state_->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    if (live(state_.get())) state_->body->setAngularVelocity(toBt(w));
}

void Rigidbody::addForce(const glm::vec3& f) {
    if (live(state_.get()) && !isKinematic) state_->body->applyCentralForce(toBt(f));
}

void Rigidbody::addImpulse(const glm::vec3& j) {
    if (!live(state_.get()) || isKinematic) return;
    // Bullet divides by the mass it was built with: build it first when it is new.
    if (!state_->inWorld) physics_->sync();
    state_->body->applyCentralImpulse(toBt(j));
}

}  // namespace eng
