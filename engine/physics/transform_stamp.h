// A snapshot of the local transforms along one parent chain, so that the physics world notices
// with a few compares per step when code moved, turned, scaled or re-parented anything between
// a collider and its body (or the root). The engine's transforms carry no change flags of their
// own; comparing local values is cheaper than recomputing world matrices for every collider.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/transform.h"

namespace eng {

class TransformStamp {
public:
    // Records the chain from `from` up to `stop` (exclusive; nullptr: up to the root).
    void capture(const Transform& from, const Transform* stop);
    // The chain still has the same parents and the same local values.
    bool matches(const Transform& from, const Transform* stop) const;
    // The chain still has the same parents (values may differ).
    bool sameChain(const Transform& from, const Transform* stop) const;

private:
    struct Link {
        const Transform* transform;  // compared, never dereferenced: it may be gone
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    template <class Same>
    bool walk(const Transform& from, const Transform* stop, Same same) const;

    std::vector<Link> links_;
};

}  // namespace eng
