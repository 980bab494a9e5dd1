/*
 * Ties colliders to the physics world while they are enabled and describes each kind as a plain
 * ColliderShape value. shape() writes such a description, and hasShape() tells whether an earlier
 * one still matches the current fields. The two must cover the same fields in each class, or a
 * change would go unnoticed. The reflect methods register the editable fields with checks that
 * refuse bad values.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace eng {

ENG_REGISTER(BoxCollider);
ENG_REGISTER(SphereCollider);
ENG_REGISTER(CapsuleCollider);
ENG_REGISTER(HeightfieldCollider);
ENG_REGISTER(CompoundCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::onEnable() {
    // Kept so that onDisable leaves the same world it joined, without looking up the service
    // again.
    physics_ = &gameObject().world().engine().service<PhysicsWorld>();
    physics_->add(*this);
}

void Collider::onDisable() {
    if (physics_) physics_->remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::ownerOf(*this); }

void Collider::refuseNegative(float value, const char* what) {
    // Zero passes; -1 for a radius gives "a radius must not be negative".
    if (value < 0.0f) throw FieldError(std::string("a ") + what + " must not be negative");
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

// The kind is not compared, so built must come from a box. The comparison is exact: the smallest
// change to a field counts.
bool BoxCollider::hasShape(const ColliderShape& built) const {
    return built.center == center && built.size == size;
}

void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) {
    reflectCommon(t);
    t.field("size", &BoxCollider::size, [](const glm::vec3& v) {
        // Each axis is checked alone, so (1, -1, 1) is refused, while a flat box with a 0 passes.
        refuseNegative(v.x, "size");
        refuseNegative(v.y, "size");
        refuseNegative(v.z, "size");
    });
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

bool SphereCollider::hasShape(const ColliderShape& built) const {
    return built.center == center && built.radius == radius;
}

void SphereCollider::reflect(TypeBuilder<SphereCollider>& t) {
    reflectCommon(t);
    t.field("radius", &SphereCollider::radius, [](float r) { refuseNegative(r, "radius"); });
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.axis = axis;
    return s;
}

// The axis counts too: turning a capsule from Y to X changes its shape though its measures stay
// the same.
bool CapsuleCollider::hasShape(const ColliderShape& built) const {
    return built.center == center && built.radius == radius && built.height == height && built.axis == axis;
}

void CapsuleCollider::reflect(TypeBuilder<CapsuleCollider>& t) {
    reflectCommon(t);
    t.field("radius", &CapsuleCollider::radius, [](float r) { refuseNegative(r, "radius"); })
        .field("height", &CapsuleCollider::height, [](float h) { refuseNegative(h, "height"); })
        .field("axis", &CapsuleCollider::axis, [](Axis a) {
            // An enum can hold a number outside its named values. The axis later indexes the scale
            // vector when the Bullet shape is built, so anything else would read past its three
            // components.
            if (a != Axis::X && a != Axis::Y && a != Axis::Z) throw FieldError("expected X, Y or Z");
        });
}

ColliderShape HeightfieldCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Heightfield;
    s.center = center;
    // Shares the grid with the description instead of copying the heights.
    s.heightfield = heightfield_;
    return s;
}

bool HeightfieldCollider::hasShape(const ColliderShape& built) const {
    // Compares pointers, not heights: another grid with equal heights counts as a change, and
    // heights altered in place would not.
    return built.center == center && built.heightfield == heightfield_;
}

void HeightfieldCollider::reflect(TypeBuilder<HeightfieldCollider>& t) { reflectCommon(t); }

ColliderShape CompoundCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Compound;
    s.center = center;
    // The part list is shared; a null or empty one ends up as an empty Bullet shape.
    s.parts = parts_;
    return s;
}

bool CompoundCollider::hasShape(const ColliderShape& built) const {
    // As with heightfields, the identity of the list decides, so changed parts need a new list to
    // be noticed.
    return built.center == center && built.parts == parts_;
}

void CompoundCollider::reflect(TypeBuilder<CompoundCollider>& t) { reflectCommon(t); }

}  // namespace eng
