// Colliders: the shapes that the physics world knows an object by.
//
// A collider belongs to the nearest Rigidbody on its object or a parent (that body then moves
// it); without one it is static. Sizes are in the object's own space and in metres: the
// object's world scale applies to them. A trigger collider takes part in no collision; the
// physics world reports which colliders overlap it to the components of its object through the
// trigger hooks (see physics_world.h for when). Field changes by code take effect at the next
// physics step or ray test.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/heightfield.h"
#include "engine/registry/type_registry.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;
struct ColliderState;

enum class Axis { X, Y, Z };
template <>
struct EnumNames<Axis> {
    static constexpr std::array names{std::string_view("X"), std::string_view("Y"), std::string_view("Z")};
};

struct ColliderPart;

// What a collider describes, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Heightfield, Compound };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};  // metres, in the object's space
    glm::vec3 size{1.0f};    // box: edge lengths in metres
    float radius = 0.5f;     // sphere and capsule, metres
    float height = 2.0f;     // capsule: end to end, caps included, metres
    Axis axis = Axis::Y;     // capsule: the axis its height runs along
    std::shared_ptr<const Heightfield> heightfield;  // heightfield: its grid (compared by identity)
    std::shared_ptr<const std::vector<ColliderPart>> parts;  // compound: its parts (compared by identity)
    bool operator==(const ColliderShape&) const = default;
};

// One shape of a compound: a box, sphere or capsule placed in the collider's space (m).
struct ColliderPart {
    ColliderShape shape;  // its own centre is ignored: `at` places it
    glm::vec3 at{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0.0f};  // metres, in the object's space

    virtual ColliderShape shape() const = 0;
    // Whether shape() would equal `built`, a shape this collider gave before: the physics world
    // asks every step, so it compares the fields without making a shape.
    virtual bool hasShape(const ColliderShape& built) const = 0;
    // The body this collider moves with: the first live Rigidbody on its object or a parent.
    Rigidbody* attachedRigidbody() const;

    void onEnable() final;
    void onDisable() final;

protected:
    template <class T>
    static void reflectCommon(TypeBuilder<T>& t) {
        t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
    }
    // Field check for files: throws FieldError naming `what` when value is negative.
    static void refuseNegative(float value, const char* what);

private:
    friend class PhysicsWorld;
    std::unique_ptr<ColliderState> state_;
    PhysicsWorld* physics_ = nullptr;
};

class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.0f};  // edge lengths, metres

    ColliderShape shape() const override;
    bool hasShape(const ColliderShape& built) const override;
    static void reflect(TypeBuilder<BoxCollider>& t);
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;  // metres; scaled by the largest scale component

    ColliderShape shape() const override;
    bool hasShape(const ColliderShape& built) const override;
    static void reflect(TypeBuilder<SphereCollider>& t);
};

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;  // metres; scaled by the larger of the two scale components across axis
    float height = 2.0f;  // end to end, caps included, metres; never less than two radii
    Axis axis = Axis::Y;

    ColliderShape shape() const override;
    bool hasShape(const ColliderShape& built) const override;
    static void reflect(TypeBuilder<CapsuleCollider>& t);
};

// Static ground of any shape: heights on a grid (heightfield.h) that code hands over, never read
// from files; the grid's first sample stands at the collider's centre. Without a valid grid it
// collides with nothing. For objects without a Rigidbody: Bullet moves no concave shape.
class HeightfieldCollider final : public Collider {
public:
    void setHeightfield(std::shared_ptr<const Heightfield> heightfield) { heightfield_ = std::move(heightfield); }
    const std::shared_ptr<const Heightfield>& heightfield() const { return heightfield_; }

    ColliderShape shape() const override;
    bool hasShape(const ColliderShape& built) const override;
    static void reflect(TypeBuilder<HeightfieldCollider>& t);

private:
    std::shared_ptr<const Heightfield> heightfield_;
};

// Static scenery of many simple shapes (a wood's trunks, a field of rocks) as one collider: parts
// that code hands over, never read from files. Without parts it collides with nothing. The
// object's scale moves and sizes the parts, and is meant to be uniform when parts are turned.
class CompoundCollider final : public Collider {
public:
    void setParts(std::vector<ColliderPart> parts) {
        parts_ = std::make_shared<const std::vector<ColliderPart>>(std::move(parts));
    }
    const std::shared_ptr<const std::vector<ColliderPart>>& parts() const { return parts_; }

    ColliderShape shape() const override;
    bool hasShape(const ColliderShape& built) const override;
    static void reflect(TypeBuilder<CompoundCollider>& t);

private:
    std::shared_ptr<const std::vector<ColliderPart>> parts_;
};

}  // namespace eng
