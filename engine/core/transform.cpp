/*
 * Keeps position, rotation and scale relative to the parent and computes world values on demand by
 * walking up the parent chain, so moving a parent needs no update below it. World setters convert
 * into the parent's space before storing. Parent pointers and child lists must always agree:
 * attach and detach edit both sides, while setParent hands the whole move to the world. Each
 * change of pose or parent raises the transform's own revision, not those of its descendants.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace eng {

namespace {

// Brings an angle into [0, 360): -30 becomes 330 and 725 becomes 5.
float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod can leave 360 - epsilon rounding to 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

// Applied to a vector, the product turns it about z first, then x, then y. eulerFromQuat takes
// apart this same order, so the two must change together.
glm::quat quatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 eulerFromQuat(const glm::quat& rotation) {
    // R = Ry * Rx * Rz: m[1][2] = -sin(x), m[0][2] / m[2][2] = tan(y), m[1][0] / m[1][1] = tan(z)
    // (row, column); glm stores columns, so element (r, c) is m[c][r].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    // Within about a quarter degree of vertical both atan2 arguments near zero, so y and z cannot
    // be told apart. For x = 90, y = 30, z = 10 the other branch returns y = 20, z = 0, which is
    // the same rotation.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: z folds into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    ++revision_;
}
void Transform::setLocalRotation(const glm::quat& r) {
    localRotation_ = glm::normalize(r);
    ++revision_;
}
void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    ++revision_;
}

glm::mat4 Transform::localToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// Multiplies scales axis by axis and ignores rotations between the levels, so it can differ from
// the scale within localToWorld when a rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

// With an unrotated parent at (10, 0, 0) and scale 2, world (14, 0, 0) is stored as local (2, 0,
// 0).
void Transform::setPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? glm::vec3(glm::inverse(parent_->localToWorld()) * glm::vec4(world, 1.0f)) : world;
    ++revision_;
}

void Transform::setRotation(const glm::quat& world) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
    ++revision_;
}

// Follows a path such as "a/b" one child level per part; an empty path gives this transform. The
// first child with a matching name is taken without backtracking, so a second "a" that does have a
// "b" is not tried. Inactive children match too.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return World::current().rootIndex(*owner_);
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after this transform has been taken out: moving A to 2 in A, B, C
// gives B, C, A. Larger values mean last, and roots are left where they are.
void Transform::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Transform::setParent(Transform* parent, bool keepWorld) { World::current().reparent(*this, parent, keepWorld); }

// Expects a detached transform, since an old parent's list is not touched here. Local values stay
// as they are, so the world pose may jump.
void Transform::attach(Transform* parent, std::size_t index) {
    parent_ = parent;
    ++revision_;
    if (parent) {
        auto& siblings = parent->children_;
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    }
}

void Transform::detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = nullptr;
    ++revision_;
}

}  // namespace eng
