// Bringing Bullet in line with the objects: what went live or left, what code changed.
//
// Invariants after sync():
// - every live collider has a shape built from its current fields and its object's scale;
// - a solid collider with an owner is child `child` of its owner's compound (parts order); any
//   other live collider is a collision object of its own in Bullet's world;
// - every live body is in Bullet's world with a compound of its parts (or an empty shape);
// - each stamp holds the transforms the Bullet pose was taken from.
// A part's shape is freed only after its body has left Bullet's world and dropped the compound.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>

#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_shapes.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

BodySettings settingsOf(const Rigidbody& r) {
    return {r.mass, r.isKinematic, r.useGravity, r.drag, r.angularDrag};
}

const Transform* stopOf(const ColliderState& state) {
    return state.owner ? &state.owner->transform() : nullptr;
}

// Bullet's damping is the fraction of speed lost per second, applied as (1 - d)^dt.
float damping(float drag) { return 1.0f - std::exp(-std::max(0.0f, drag)); }

}  // namespace

void PhysicsWorld::sync() {
    checkBodies();
    checkColliders();
    if (liveColliders_ != colliders_.size()) compactColliders();
    if (ownersDirty_) resolveOwners();
    for (Collider* c : colliders_)
        if (c->state_->dirty) buildCollider(*c->state_);
    bool rebuild = false;
    for (Rigidbody* r : bodies_) rebuild = rebuild || r->state_->dirty;
    if (rebuild) {
        // Every body's parts in one pass over the colliders.
        for (Collider* c : colliders_) {
            const ColliderState& cs = *c->state_;
            if (cs.owner && !cs.builtTrigger && cs.owner->state_->dirty) cs.owner->state_->gathered.push_back(c);
        }
        for (Rigidbody* r : bodies_)
            if (r->state_->dirty) buildBody(*r->state_);
    }
    place();
}

void PhysicsWorld::compactColliders() {
    std::size_t out = 0;
    for (Collider* c : colliders_) {
        if (!c) continue;
        c->state_->slot = out;
        colliders_[out++] = c;
    }
    colliders_.resize(out);
}

void PhysicsWorld::checkBodies() {
    std::vector<Rigidbody*> leaving;
    for (Rigidbody* r : bodies_) {
        // Marked for destruction during this frame: gone for physics now, not at the frame's end.
        if (r->isDestroying()) {
            leaving.push_back(r);
            continue;
        }
        BodyState& state = *r->state_;
        if (settingsOf(*r) != state.applied) state.dirty = true;
        if (state.stamp.matches(r->transform(), nullptr)) continue;
        state.teleport = true;
        if (r->transform().lossyScale() != state.builtScale) {
            // Every part's shape carries the body's scale.
            state.dirty = true;
            for (Collider* c : state.parts) c->state_->dirty = true;
            for (Collider* c : state.carried) c->state_->dirty = true;
        }
    }
    for (Rigidbody* r : leaving) remove(*r);
}

void PhysicsWorld::checkColliders() {
    std::vector<Collider*> leaving;
    for (Collider* c : colliders_) {
        if (!c) continue;
        ColliderState& state = *c->state_;
        if (c->isDestroying()) {
            leaving.push_back(c);
            continue;
        }
        if (state.dirty) continue;
        if (c->isTrigger != state.builtTrigger || !c->hasShape(state.built)) {
            state.dirty = true;
            continue;
        }
        const Transform* stop = stopOf(state);
        if (state.stamp.matches(c->transform(), stop)) continue;
        if (!state.stamp.sameChain(c->transform(), stop)) ownersDirty_ = true;
        // A static collider that only moved keeps its Bullet object; anything else is built again
        // (a part's offset lives in its body's compound).
        if (!state.owner && c->transform().lossyScale() == state.builtScale) {
            if (!state.poseDirty) moved_.push_back(c);
            state.poseDirty = true;
        } else {
            state.dirty = true;
        }
    }
    for (Collider* c : leaving) remove(*c);
}

void PhysicsWorld::indexOwners() {
    ownerIndex_.clear();
    for (Rigidbody* r : bodies_)
        if (!r->isDestroying()) ownerIndex_.push_back({&r->gameObject(), r});
    const auto byObject = [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); };
    std::sort(ownerIndex_.begin(), ownerIndex_.end(), byObject);
    // One entry per object; an object with several bodies keeps the first in component order.
    std::size_t out = 0;
    for (std::size_t i = 0; i < ownerIndex_.size();) {
        std::size_t end = i + 1;
        while (end < ownerIndex_.size() && ownerIndex_[end].first == ownerIndex_[i].first) ++end;
        Rigidbody* first = ownerIndex_[i].second;
        if (end - i > 1) {
            const auto from = ownerIndex_.begin() + static_cast<std::ptrdiff_t>(i);
            const auto to = ownerIndex_.begin() + static_cast<std::ptrdiff_t>(end);
            for (const auto& component : ownerIndex_[i].first->components()) {
                const auto it = std::find_if(from, to, [&](const auto& e) { return e.second == component.get(); });
                if (it != to) {
                    first = it->second;
                    break;
                }
            }
        }
        ownerIndex_[out++] = {ownerIndex_[i].first, first};
        i = end;
    }
    ownerIndex_.resize(out);
}

// The same answer as ownerOf, from the index.
Rigidbody* PhysicsWorld::indexedOwnerOf(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const GameObject* object = &t->gameObject();
        const auto it = std::lower_bound(ownerIndex_.begin(), ownerIndex_.end(), object,
                                         [](const auto& e, const GameObject* o) { return std::less<>()(e.first, o); });
        if (it != ownerIndex_.end() && it->first == object) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::resolveOwners() {
    ownersDirty_ = false;
    indexOwners();
    for (Collider* c : colliders_) {
        ColliderState& state = *c->state_;
        Rigidbody* owner = indexedOwnerOf(*c);
        if (owner == state.owner) continue;
        detach(state);
        state.owner = owner;
        state.dirty = true;
    }
}

void PhysicsWorld::detach(ColliderState& state) {
    if (state.child >= 0 && state.owner) {
        BodyState& body = *state.owner->state_;
        takeOut(body);
        body.dirty = true;
    }
    state.child = -1;
    if (state.objectInWorld) {
        dynamics_->removeCollisionObject(state.object.get());
        state.objectInWorld = false;
        if (state.owner) std::erase(state.owner->state_->carried, state.collider);
    }
    if (state.poseDirty) {
        std::erase(moved_, state.collider);
        state.poseDirty = false;
    }
}

void PhysicsWorld::takeOut(BodyState& state) {
    if (state.inWorld) {
        dynamics_->removeRigidBody(state.body.get());
        state.inWorld = false;
    }
    state.body->setCollisionShape(&state.empty);
    for (Collider* c : state.parts) c->state_->child = -1;
    state.parts.clear();
    state.compound.reset();
}

void PhysicsWorld::buildCollider(ColliderState& state) {
    Collider& c = *state.collider;
    detach(state);
    state.built = c.shape();
    state.builtTrigger = c.isTrigger;
    state.builtScale = c.transform().lossyScale();
    state.shape = makeShape(state.built, state.builtScale);
    state.stamp.capture(c.transform(), stopOf(state));
    state.dirty = false;
    if (state.owner) state.offset = objectPose(state.owner->transform()).inverse() * shapePose(c);
    if (state.owner && !state.builtTrigger) {
        // A solid part: its body builds the compound again.
        BodyState& body = *state.owner->state_;
        takeOut(body);
        body.dirty = true;
        return;
    }
    if (!state.object) {
        state.object = std::make_unique<btCollisionObject>();
        state.object->setUserIndex(kColliderObject);
        state.object->setUserPointer(&state);
    }
    btCollisionObject& object = *state.object;
    object.setCollisionShape(state.shape.get());
    int flags = state.builtTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (state.owner) {
        // Carried by its body (placed after every step); kinematic so that Bullet never moves it.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object.forceActivationState(DISABLE_DEACTIVATION);
        object.setWorldTransform(objectPose(state.owner->transform()) * state.offset);
        state.owner->state_->carried.push_back(&c);
    } else {
        // Asleep: Bullet then neither updates its bounds nor tests it against other static ones.
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object.forceActivationState(ISLAND_SLEEPING);
        object.setWorldTransform(shapePose(c));
    }
    object.setCollisionFlags(flags);
    const int group = state.builtTrigger ? physics_group::kTriggers : physics_group::kStatic;
    dynamics_->addCollisionObject(&object, group, btBroadphaseProxy::AllFilter);
    state.objectInWorld = true;
}

void PhysicsWorld::buildBody(BodyState& state) {
    Rigidbody& r = *state.rigidbody;
    takeOut(state);
    state.parts.swap(state.gathered);
    state.gathered.clear();
    std::sort(state.parts.begin(), state.parts.end(),
              [](const Collider* a, const Collider* b) { return a->state_->id < b->state_->id; });
    btRigidBody& body = *state.body;
    if (!state.parts.empty()) {
        state.compound = std::make_unique<btCompoundShape>(state.parts.size() > 4);
        for (std::size_t i = 0; i < state.parts.size(); ++i) {
            ColliderState& part = *state.parts[i]->state_;
            state.compound->addChildShape(part.offset, part.shape.get());
            part.child = static_cast<int>(i);
        }
        body.setCollisionShape(state.compound.get());
    }
    state.applied = settingsOf(r);
    state.builtScale = r.transform().lossyScale();
    const BodySettings& s = state.applied;
    if (s.kinematic) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (state.compound) state.compound->calculateLocalInertia(s.mass, inertia);
        body.setMassProps(s.mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    body.updateInertiaTensor();
    // Gravity per body: the world's would be applied to every body when it is added.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, s.gravity ? -kGravity : 0.0f, 0));
    body.setDamping(damping(s.drag), damping(s.angularDrag));
    body.forceActivationState(DISABLE_DEACTIVATION);
    dynamics_->addRigidBody(&body, physics_group::kBodies, btBroadphaseProxy::AllFilter);
    state.inWorld = true;
    state.dirty = false;
}

void PhysicsWorld::place() {
    for (Rigidbody* r : bodies_) {
        BodyState& state = *r->state_;
        if (!state.teleport) continue;
        const btTransform pose = objectPose(r->transform());
        state.body->setWorldTransform(pose);
        // Also where Bullet thinks the body came from, so a kinematic body gets no speed from it.
        state.body->setInterpolationWorldTransform(pose);
        dynamics_->updateSingleAabb(state.body.get());
        state.stamp.capture(r->transform(), nullptr);
        state.teleport = false;
    }
    for (Rigidbody* r : bodies_) {
        // Triggers carried by a body: where the body is now.
        const btTransform& pose = r->state_->body->getWorldTransform();
        for (Collider* c : r->state_->carried) {
            ColliderState& state = *c->state_;
            state.object->setWorldTransform(pose * state.offset);
            dynamics_->updateSingleAabb(state.object.get());
        }
    }
    for (Collider* c : moved_) {
        ColliderState& state = *c->state_;
        state.object->setWorldTransform(shapePose(*c));
        dynamics_->updateSingleAabb(state.object.get());
        state.stamp.capture(c->transform(), nullptr);
        state.poseDirty = false;
    }
    moved_.clear();
}

}  // namespace eng
