// Ray tests.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

// Rays longer than this are cut to it: Bullet needs a finite end point.
constexpr float kLongestRay = 1.0e5f;  // metres

// The closest hit on a collider of this world, with the compound child it lies on.
struct ClosestHit final : btCollisionWorld::ClosestRayResultCallback {
    ClosestHit(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), hitTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyObject) return true;
        if (object->getUserIndex() != kColliderObject) return false;  // not one of ours
        return hitTriggers || !static_cast<const ColliderState*>(object->getUserPointer())->builtTrigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports only hits closer than the closest so far, so the last one stands.
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    bool hitTriggers;
    int child = -1;
};

}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            RayTriggers triggers) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length)) return std::nullopt;
    sync();
    // Bodies moved in the last step still have the bounds of where they were.
    dynamics_->updateAabbs();
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + direction / length * reach);
    ClosestHit hit(from, to, triggers == RayTriggers::Hit);
    dynamics_->rayTest(from, to, hit);
    if (!hit.hasHit()) return std::nullopt;
    Collider* collider = nullptr;
    const btCollisionObject* object = hit.m_collisionObject;
    if (object->getUserIndex() == kColliderObject) {
        collider = static_cast<const ColliderState*>(object->getUserPointer())->collider;
    } else {
        const auto& parts = static_cast<const BodyState*>(object->getUserPointer())->parts;
        if (hit.child >= 0 && static_cast<std::size_t>(hit.child) < parts.size())
            collider = parts[static_cast<std::size_t>(hit.child)];
    }
    if (!collider) return std::nullopt;
    return RayHit{collider, toGlm(hit.m_hitPointWorld), glm::normalize(toGlm(hit.m_hitNormalWorld)),
                  hit.m_closestHitFraction * reach};
}

}  // namespace eng
