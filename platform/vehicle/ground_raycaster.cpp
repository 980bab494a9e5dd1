/*
 * Finds the nearest solid surface along a wheel's ray in one pass over Bullet's world. castRay
 * hands a GroundRay to rayTest; its needsCollision filter measures boxes and all-box compounds
 * itself and turns them away from Bullet, while other shapes come back through addSingleResult.
 * Both routes keep the nearer hit in the shared best_, which castRay then copies out.
 */
#include "platform/vehicle/ground_raycaster.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/physics_world.h"

namespace platform {

namespace {

struct Hit {
    btScalar fraction = 1.0f;  // along the ray, 0 at its start, 1 at its end
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
    const btCollisionObject* object = nullptr;
};

// Where the ray from `from` along `ray` (t from 0 to 1) enters the box of half extents `half`
// posed at `pose`; nothing when it misses or starts inside.
std::optional<Hit> enterBox(const btTransform& pose, const btVector3& half, const btVector3& from, const btVector3& ray) {
    // In the box's own frame the faces lie square to the axes, so the ray is clipped against one
    // pair of faces per axis. With half 1 on y, a start at y = 3 and a ray of y = -4, the faces
    // give 0.5 and 1 after the swap, so it enters at 0.5.
    const btTransform toBox = pose.inverse();
    const btVector3 o = toBox(from);
    const btVector3 d = toBox.getBasis() * ray;
    btScalar enter = -1.0f;
    btScalar exit = 1.0f;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: there is nothing to divide by, and the ray either stays
        // between them or misses the box.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
            continue;
        }
        btScalar near = (-half[i] - o[i]) / d[i];
        btScalar far = (half[i] - o[i]) / d[i];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            axis = i;
        }
        exit = std::min(exit, far);
    }
    // A negative enter means the start is already past the entry face, inside the box or beyond
    // it. An enter above exit means the ray leaves one pair of faces before it reaches another.
    if (axis < 0 || enter < 0.0f || enter > exit) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    return Hit{enter, from + ray * enter, pose.getBasis() * normal, nullptr};
}

// Bullet measures rays against convex shapes iteratively, to a precision that falls with the
// shape's size (centimetres on a ground box a kilometre wide), which would make a resting
// vehicle shiver. Boxes, and bodies made of boxes, are measured exactly here instead; Bullet
// measures the rest.
struct GroundRay final : btCollisionWorld::RayResultCallback {
    GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject& skip)
        : from_(from), ray_(to - from), skip_(skip) {
        m_collisionFilterMask = eng::physics_group::kBodies | eng::physics_group::kStatic;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // These tests come first because measuring records a hit, which a skipped or filtered
        // object must not do.
        if (object == &skip_ || !RayResultCallback::needsCollision(proxy)) return false;
        return !measuredExactly(*object);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Boxes measured here do not update Bullet's own closest fraction, so it may still report
        // a farther hit; this drops it.
        if (result.m_hitFraction < best_.fraction) {
            const btVector3 normal = normalInWorldSpace
                                         ? result.m_hitNormalLocal
                                         : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            best_ = {result.m_hitFraction, from_ + ray_ * result.m_hitFraction, normal, result.m_collisionObject};
        }
        return best_.fraction;
    }

    const Hit& best() const { return best_; }

private:
    bool measuredExactly(const btCollisionObject& object) const {
        const btCollisionShape* shape = object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            consider(object, pose, *static_cast<const btBoxShape*>(shape));
            return true;
        }
        if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
        const auto& compound = *static_cast<const btCompoundShape*>(shape);
        // One child of another shape leaves the whole compound to Bullet, so all children are
        // checked before any is recorded.
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (compound.getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            consider(object, pose * compound.getChildTransform(i),
                     *static_cast<const btBoxShape*>(compound.getChildShape(i)));
        return true;
    }

    void consider(const btCollisionObject& object, const btTransform& pose, const btBoxShape& box) const {
        std::optional<Hit> hit = enterBox(pose, box.getHalfExtentsWithMargin(), from_, ray_);
        if (!hit || hit->fraction >= best_.fraction) return;
        hit->object = &object;
        best_ = *hit;
    }

    btVector3 from_;
    btVector3 ray_;
    const btCollisionObject& skip_;
    // Mutable because Bullet's needsCollision is const, yet it records hits here.
    mutable Hit best_;
};

}  // namespace

void* GroundRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    GroundRay ray(from, to, chassis_);
    world_.rayTest(from, to, ray);
    const Hit& hit = ray.best();
    if (!hit.object) return nullptr;
    result.m_hitPointInWorld = hit.point;
    result.m_hitNormalInWorld = hit.normal.normalized();
    result.m_distFraction = hit.fraction;
    return const_cast<btCollisionObject*>(hit.object);
}

}  // namespace platform
