// A snapshot of the local transforms along one parent chain, so that the physics world notices
// with a few compares per step when code moved, turned, scaled or re-parented anything between
// a collider and its body (or the root). Each link keeps the transform's revision: an unchanged
// revision settles a link with one compare; a changed one falls back to comparing the values,
// so writing the same values again (as many scripts do every frame) still counts as no change.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/transform.h"

namespace eng {

class TransformStamp {
public:
    // Records the chain from `from` up to `stop` (exclusive; nullptr: up to the root).
    void capture(const Transform& from, const Transform* stop);
    // The chain still has the same parents and the same local values. Links whose values were
    // written again unchanged take the new revisions, so the next check is quick again.
    bool matches(const Transform& from, const Transform* stop);
    // The chain still has the same parents (values may differ).
    bool sameChain(const Transform& from, const Transform* stop) const;

private:
    struct Link {
        const Transform* transform;  // compared, never dereferenced: it may be gone
        std::uint32_t revision;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };

    std::vector<Link> links_;
};

}  // namespace eng
