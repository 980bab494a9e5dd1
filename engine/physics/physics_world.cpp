#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_state.h"

namespace eng {

// Decides which pairs of objects Bullet's broad phase keeps (see "Which pairs count" in the
// header). Objects this world did not make keep Bullet's own group and mask test.
struct PhysicsWorld::PairFilter final : btOverlapFilterCallback {
    struct Side {
        const Rigidbody* body = nullptr;  // the body it moves with
        bool trigger = false;
        bool dynamic = false;
    };
    static bool side(const btBroadphaseProxy* proxy, Side& out) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kColliderObject) {
            const auto* state = static_cast<const ColliderState*>(object->getUserPointer());
            out = {state->owner, state->builtTrigger, false};
            return true;
        }
        if (object->getUserIndex() == kBodyObject) {
            const auto* state = static_cast<const BodyState*>(object->getUserPointer());
            out = {state->rigidbody, false, !state->applied.kinematic};
            return true;
        }
        return false;
    }
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        Side a;
        Side b;
        if (!side(p0, a) || !side(p1, b))
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
        if (!a.body && !b.body) return false;
        if (a.body == b.body) return false;
        // Without a trigger, a pair matters only when something in it responds to collisions.
        return a.trigger || b.trigger || a.dynamic || b.dynamic;
    }
};

// One trigger call still to be made in the step being delivered.
struct PhysicsWorld::DueCall {
    TriggerPhase phase;
    Ref<Collider> trigger;
    Ref<Collider> other;
    std::uint32_t triggerEpoch;
    std::uint32_t otherEpoch;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get());
    dynamics_->setGravity(btVector3(0, -kGravity, 0));
    // Static colliders keep their bounds until this world moves them (updateSingleAabb), so a
    // thousand static triggers cost nothing per step.
    dynamics_->setForceUpdateAllAabbs(false);
    pairFilter_ = std::make_unique<PairFilter>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // For Bullet ghost objects that other code may add (this world itself uses none).
    ghostPairs_ = std::make_unique<btGhostPairCallback>();
    broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostPairs_.get());
    engine_.addFixedStepClient(*this);
}

PhysicsWorld::~PhysicsWorld() {
    engine_.removeFixedStepClient(*this);
    // Objects unregister when destroyed, before services go; whatever is left leaves Bullet first.
    for (std::size_t i = colliders_.size(); i-- > 0;)
        if (colliders_[i]) remove(*colliders_[i]);
    while (!bodies_.empty()) remove(*bodies_.back());
    // Bullet's parts go in the reverse order of their making.
    dynamics_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    configuration_.reset();
}

// ---- registration ---------------------------------------------------------------------------

void PhysicsWorld::add(Collider& collider) {
    if (!collider.state_) {
        collider.state_ = std::make_unique<ColliderState>();
        collider.state_->collider = &collider;
        collider.state_->id = nextColliderId_++;
    }
    ColliderState& state = *collider.state_;
    if (state.registered) return;
    state.registered = true;
    ++state.epoch;
    state.dirty = true;
    state.owner = nullptr;
    state.slot = colliders_.size();
    colliders_.push_back(&collider);
    ++liveColliders_;
    ownersDirty_ = true;
}

void PhysicsWorld::remove(Collider& collider) {
    if (!collider.state_ || !collider.state_->registered) return;
    ColliderState& state = *collider.state_;
    detach(state);
    state.registered = false;
    ++state.epoch;
    state.owner = nullptr;
    colliders_[state.slot] = nullptr;
    --liveColliders_;
    contacts_.forget(state.id);
}

void PhysicsWorld::add(Rigidbody& rigidbody) {
    if (!rigidbody.state_) {
        auto state = std::make_unique<BodyState>();
        state->rigidbody = &rigidbody;
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &state->empty);
        state->body = std::make_unique<btRigidBody>(info);
        state->body->setUserIndex(kBodyObject);
        state->body->setUserPointer(state.get());
        rigidbody.state_ = std::move(state);
    }
    BodyState& state = *rigidbody.state_;
    if (state.registered) return;
    state.registered = true;
    state.dirty = true;
    state.teleport = true;
    bodies_.push_back(&rigidbody);
    ownersDirty_ = true;
}

void PhysicsWorld::remove(Rigidbody& rigidbody) {
    if (!rigidbody.state_ || !rigidbody.state_->registered) return;
    BodyState& state = *rigidbody.state_;
    takeOut(state);
    for (Collider* c : colliders_) {
        if (!c) continue;
        ColliderState& cs = *c->state_;
        if (cs.owner != &rigidbody) continue;
        detach(cs);
        cs.owner = nullptr;
        cs.dirty = true;
    }
    state.registered = false;
    state.body->setLinearVelocity(btVector3(0, 0, 0));
    state.body->setAngularVelocity(btVector3(0, 0, 0));
    state.body->clearForces();
    std::erase(bodies_, &rigidbody);
    ownersDirty_ = true;
}

Rigidbody* PhysicsWorld::ownerOf(const Collider& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (Rigidbody* body : t->gameObject().getComponents<Rigidbody>())
            if (body->state_ && body->state_->registered) return body;
    return nullptr;
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::fixedStep(double seconds) {
    sync();
    // No substeps: exactly one Bullet step of the engine's fixed length.
    dynamics_->stepSimulation(static_cast<btScalar>(seconds), 0);
    writeBack();
    collectContacts();
    deliverContacts(contacts_.finish());
}

void PhysicsWorld::writeBack() {
    for (Rigidbody* rigidbody : bodies_) {
        BodyState& state = *rigidbody->state_;
        if (!state.inWorld || state.applied.kinematic) continue;
        const btTransform& pose = state.body->getWorldTransform();
        Transform& transform = rigidbody->transform();
        transform.setPosition(toGlm(pose.getOrigin()));
        transform.setRotation(toGlm(pose.getRotation()));
        // Written by the world, not moved by code: the next sync must not teleport it.
        state.stamp.capture(transform, nullptr);
    }
}

namespace {

// One side of a Bullet contact: which collider of the object the point lies on.
Collider* colliderAt(const btCollisionObject* object, int child) {
    if (object->getUserIndex() == kColliderObject)
        return static_cast<const ColliderState*>(object->getUserPointer())->collider;
    if (object->getUserIndex() == kBodyObject) {
        const auto& parts = static_cast<const BodyState*>(object->getUserPointer())->parts;
        if (child >= 0 && static_cast<std::size_t>(child) < parts.size()) return parts[static_cast<std::size_t>(child)];
    }
    return nullptr;
}

bool mayBeTrigger(const btCollisionObject* object) {
    return object->getUserIndex() == kColliderObject &&
           static_cast<const ColliderState*>(object->getUserPointer())->builtTrigger;
}

}  // namespace

void PhysicsWorld::collectContacts() {
    contacts_.begin();
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (!mayBeTrigger(a) && !mayBeTrigger(b)) continue;
        for (int k = 0, points = manifold->getNumContacts(); k < points; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            // Bullet keeps points a little apart too (its contact threshold); those do not overlap.
            if (point.getDistance() > 0.0f) continue;
            // For a compound, the index names the child shape, i.e. the part collider.
            Collider* ca = colliderAt(a, point.m_index0);
            Collider* cb = colliderAt(b, point.m_index1);
            if (!ca || !cb) continue;
            const ColliderState& sa = *ca->state_;
            const ColliderState& sb = *cb->state_;
            if (sa.builtTrigger) contacts_.found({sa.id, sb.id, ca, cb});
            if (sb.builtTrigger) contacts_.found({sb.id, sa.id, cb, ca});
        }
    }
}

namespace {

const char* hookName(TriggerPhase phase) {
    switch (phase) {
        case TriggerPhase::Enter: return "trigger enter hook";
        case TriggerPhase::Stay: return "trigger stay hook";
        default: return "trigger exit hook";
    }
}

// Calls the phase's hook on every component of target while stillDue() holds.
template <class StillDue>
void callHooks(World& world, TriggerPhase phase, GameObject& target, Collider& other, StillDue stillDue) {
    // The receivers are fixed before the first call (hooks may add components). Objects rarely
    // carry many components: those fit on the stack, so a step with calls allocates nothing.
    constexpr std::size_t kInline = 8;
    const auto& components = target.components();
    std::array<Ref<Component>, kInline> inlineReceivers;
    std::vector<Ref<Component>> manyReceivers;
    if (components.size() > kInline) manyReceivers.resize(components.size());
    Ref<Component>* receivers = components.size() > kInline ? manyReceivers.data() : inlineReceivers.data();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) receivers[i] = components[i].get();
    for (std::size_t i = 0; i < count; ++i) {
        if (!stillDue()) return;
        Component* c = receivers[i].get();
        if (!c || c->isDestroying()) continue;
        world.dispatch(*c, hookName(phase), [&] {
            switch (phase) {
                case TriggerPhase::Enter: c->onTriggerEnter(other); break;
                case TriggerPhase::Stay: c->onTriggerStay(other); break;
                case TriggerPhase::Exit: c->onTriggerExit(other); break;
            }
        });
    }
}

}  // namespace

void PhysicsWorld::deliverContacts(const TriggerContacts::Changes& changes) {
    // Everything is captured before the first call, since the calls change the registrations.
    // Steps never nest (hooks cannot run frames), so one list serves every step.
    due_.clear();
    auto capture = [&](TriggerPhase phase, const std::vector<TriggerContacts::Pair>& pairs) {
        for (const auto& p : pairs)
            due_.push_back({phase, p.trigger, p.other, p.trigger->state_->epoch, p.other->state_->epoch});
    };
    capture(TriggerPhase::Enter, changes.entered);
    capture(TriggerPhase::Stay, changes.staying);
    capture(TriggerPhase::Exit, changes.exited);
    // Hooks may switch colliders off or on again: a call is still due only while both colliders
    // are in the same registration as when the step found the pair.
    auto live = [](const Ref<Collider>& ref, std::uint32_t epoch) {
        const Collider* c = ref.get();
        return c && !c->isDestroying() && c->state_->registered && c->state_->epoch == epoch;
    };
    for (const DueCall& d : due_) {
        auto stillDue = [&] { return live(d.trigger, d.triggerEpoch) && live(d.other, d.otherEpoch); };
        if (stillDue()) callHooks(engine_.world(), d.phase, d.trigger->gameObject(), *d.other, stillDue);
    }
}

void PhysicsWorld::deliver(TriggerPhase phase, GameObject& target, Collider& other) {
    const Ref<GameObject> ref(target);
    const Ref<Collider> otherRef(other);
    auto stillDue = [&] {
        const GameObject* o = ref.get();
        return o && o->activeInHierarchy() && !o->isDestroying() && otherRef.get();
    };
    if (stillDue()) callHooks(engine_.world(), phase, target, other, stillDue);
}

}  // namespace eng
