// Position, rotation and scale of a scene object, relative to its parent.
//
// Units: metres for positions, degrees for Euler angles. Euler angles follow the engine's
// convention: a rotation of (x, y, z) turns z degrees about the forward axis, then x about the
// right axis, then y about the up axis (R = Ry * Rx * Rz). The hierarchy (parent and ordered
// children) lives here too, since every scene object has exactly one transform.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

glm::quat quatFromEuler(const glm::vec3& degrees);
// Angles in [0, 360), as a designer reads them.
glm::vec3 eulerFromQuat(const glm::quat& rotation);

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local values, relative to the parent.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& r);
    void setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }
    void setLocalScale(const glm::vec3& s);

    // World values.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    void setEulerAngles(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    glm::mat4 localToWorld() const;
    glm::vec3 forward() const;

    // Changes with every write of a local value (even of the same value) and every change of
    // parent, so that code keeping something derived from the transform (the physics world's
    // static colliders) can skip unchanged ones with one compare per transform.
    std::uint32_t revision() const { return revision_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // Direct child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    // Moves this transform under parent (nullptr: to the root of its scene). With
    // keepWorld the world position, rotation and scale are kept. Activation hooks run when the
    // move changes whether the object is active in the hierarchy.
    void setParent(Transform* parent, bool keepWorld = true);

private:
    friend class World;
    void attach(Transform* parent, std::size_t index);
    void detach();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint32_t revision_ = 0;
};

}  // namespace eng
