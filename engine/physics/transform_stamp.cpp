/*
 * Records a parent chain child first, then walks it again in the same order, comparing the i-th
 * transform met with link i.
 */
#include "engine/physics/transform_stamp.h"

namespace eng {

void TransformStamp::capture(const Transform& from, const Transform* stop) {
    links_.clear();
    // A stop that is not an ancestor gives a chain up to the root, which matches then rejects.
    for (const Transform* t = &from; t && t != stop; t = t->parent())
        links_.push_back({t, t->revision(), t->localPosition(), t->localRotation(), t->localScale()});
}

bool TransformStamp::matches(const Transform& from, const Transform* stop) {
    std::size_t i = 0;
    for (const Transform* t = &from; t != stop; t = t->parent(), ++i) {
        // Running out of parents before reaching stop means the chain was re-parented away.
        if (!t || i >= links_.size()) return false;
        Link& l = links_[i];
        if (l.transform != t) return false;
        if (l.revision == t->revision()) continue;
        // Exact compares: a rotation rewritten as -q counts as a change, though it turns the
        // object identically.
        if (l.position != t->localPosition() || l.rotation != t->localRotation() || l.scale != t->localScale())
            return false;
        l.revision = t->revision();
    }
    // Catches a chain that got shorter: three links recorded, two walked, i is 2.
    return i == links_.size();
}

bool TransformStamp::sameChain(const Transform& from, const Transform* stop) const {
    std::size_t i = 0;
    for (const Transform* t = &from; t != stop; t = t->parent(), ++i)
        if (!t || i >= links_.size() || links_[i].transform != t) return false;
    return i == links_.size();
}

}  // namespace eng
