// The engine's physics: a Bullet discrete dynamics world (gravity 9.81 m/s^2 down the y axis)
// that advances with the engine's fixed steps of 0.02 s, trigger calls after each step, and ray
// tests. Every engine has one, made on first use: physics() or engine().service<PhysicsWorld>().
//
// One fixed step:
//   1. sync: Bullet takes over what code changed since the last step (colliders and bodies that
//      went live or were switched off, field values, objects moved, turned, scaled or
//      re-parented by code);
//   2. Bullet advances the bodies by the step;
//   3. dynamic bodies write their pose back to their objects;
//   4. trigger calls of the step: first every enter, then every stay, then every exit, each
//      group ordered by trigger, then by the other collider, in the order the colliders first
//      went live. A pair that overlaps in a step gets one stay call in it, its first step
//      included (enter, then stay). The calls go to every component of the trigger's object
//      (disabled ones too, so they can enable themselves), with the other collider.
//
// Which pairs count: a trigger and any other collider (a trigger too) whose shapes overlap, when
// at least one of the two moves with a Rigidbody, and never two parts of the same body. Two
// colliders without a body never meet, so static triggers are never tested against each other.
// Shapes overlap when they touch or interpenetrate, as Bullet's narrow phase finds them at the
// start of the step.
//
// A collider switched off (its component or its object) or marked for destruction leaves the
// world at once: its pairs end silently (no exit call), and calls still due in the current step
// for it are dropped; a hook may do this to any object during the trigger calls. Switched on
// again, it starts afresh with an enter. A hook that throws gives an error line; the other calls
// still run.
//
// Identical runs (the same scene, the same steps, the same calls) give bit-identical poses and
// the same calls.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_contacts.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btGhostPairCallback;
struct btOverlapFilterCallback;

namespace eng {

struct BodyState;
struct ColliderState;

enum class TriggerPhase { Enter, Stay, Exit };

// Whether a ray test sees trigger colliders.
enum class RayTriggers { Hit, Ignore };

struct RayHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   // world space, metres
    glm::vec3 normal{0.0f};  // of the surface hit, unit length
    float distance = 0.0f;   // from the ray's origin, metres
};

// Bullet collision filter groups of the objects this world makes, for code that casts its own
// rays through bulletWorld() (a vehicle's wheels should not rest on triggers).
namespace physics_group {
inline constexpr int kBodies = 1;     // solid parts of Rigidbodies (Bullet's DefaultFilter)
inline constexpr int kStatic = 2;     // solid colliders without a body (StaticFilter)
inline constexpr int kTriggers = 16;  // trigger colliders (SensorTrigger)
}  // namespace physics_group

class PhysicsWorld final : public Service, public FixedStepClient {
public:
    static constexpr float kGravity = 9.81f;  // m/s^2, down the y axis

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(double seconds) override;

    // The first collider along the ray from origin in direction, within maxDistance metres.
    // Triggers are hit unless told otherwise. A ray that starts inside a collider does not hit
    // that collider. Gives nothing for a zero direction or a distance that is not positive.
    std::optional<RayHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  RayTriggers triggers = RayTriggers::Hit);

    // Trigger calls of one phase to every component of target, with other, as a contact would
    // give them (same order, same error handling), bypassing the simulation. Stops when target
    // is switched off or marked for destruction by one of the calls.
    void deliver(TriggerPhase phase, GameObject& target, Collider& other);

    // Brings Bullet in line with the objects now. Steps and ray tests do this themselves; code
    // that works on bulletWorld() directly calls it first.
    void sync();
    // Bullet's world, for code that drives Bullet directly (the raycast vehicle).
    btDiscreteDynamicsWorld& bulletWorld() { return *dynamics_; }

    // Live colliders and bodies.
    std::size_t colliderCount() const { return liveColliders_; }
    std::size_t bodyCount() const { return bodies_.size(); }
    // The body a collider belongs to: the first live Rigidbody on its object or a parent.
    static Rigidbody* ownerOf(const Collider& collider);

private:
    friend class Collider;
    friend class Rigidbody;
    struct PairFilter;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& rigidbody);
    void remove(Rigidbody& rigidbody);

    // sync, in this order (physics_sync.cpp)
    void checkBodies();
    void checkColliders();
    void compactColliders();
    void resolveOwners();
    void indexOwners();
    Rigidbody* indexedOwnerOf(const Collider& collider) const;
    void buildCollider(ColliderState& state);
    void buildBody(BodyState& state);
    void place();
    void detach(ColliderState& state);
    void takeOut(BodyState& state);

    void writeBack();
    void collectContacts();
    void deliverContacts(const TriggerContacts::Changes& changes);

    Engine& engine_;
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<PairFilter> pairFilter_;
    std::unique_ptr<btGhostPairCallback> ghostPairs_;

    // Live, in the order they went live; one that leaves becomes null (so that leaving costs
    // the same however many there are) until the next sync closes the gaps.
    std::vector<Collider*> colliders_;
    std::size_t liveColliders_ = 0;
    // The body of each object that carries one (the first live one in component order), sorted
    // by object: finding a collider's body costs a search per parent, not a scan of components.
    std::vector<std::pair<const GameObject*, Rigidbody*>> ownerIndex_;
    std::vector<Rigidbody*> bodies_;    // live, in the order they went live
    std::vector<Collider*> moved_;      // static colliders whose objects code moved
    struct DueCall;
    std::vector<DueCall> due_;          // the trigger calls of the step being delivered
    std::uint64_t nextColliderId_ = 1;
    bool ownersDirty_ = false;
    TriggerContacts contacts_;
};

inline PhysicsWorld& physics() { return engine().service<PhysicsWorld>(); }

}  // namespace eng
