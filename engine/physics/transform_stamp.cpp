/*
 * Records the local transform values along a parent chain and later compares a chain against that
 * record. matches and sameChain share one walk and differ only in the test applied to each link.
 * capture must run first, since an empty record matches only an empty chain.
 */
#include "engine/physics/transform_stamp.h"

namespace eng {

void TransformStamp::capture(const Transform& from, const Transform* stop) {
    links_.clear();
    for (const Transform* t = &from; t && t != stop; t = t->parent())
        links_.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
}

template <class Same>
bool TransformStamp::walk(const Transform& from, const Transform* stop, Same same) const {
    std::size_t i = 0;
    for (const Transform* t = &from; t != stop; t = t->parent(), ++i) {
        // Running out of parents before reaching stop means the chain was re-parented away.
        if (!t || i >= links_.size() || links_[i].transform != t || !same(links_[i], *t)) return false;
    }
    // A chain that has become shorter fails here: 3 recorded links against 2 now leaves i at 2.
    return i == links_.size();
}

bool TransformStamp::matches(const Transform& from, const Transform* stop) const {
    return walk(from, stop, [](const Link& l, const Transform& t) {
        return l.position == t.localPosition() && l.rotation == t.localRotation() && l.scale == t.localScale();
    });
}

bool TransformStamp::sameChain(const Transform& from, const Transform* stop) const {
    return walk(from, stop, [](const Link&, const Transform&) { return true; });
}

}  // namespace eng
