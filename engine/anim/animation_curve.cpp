/*
 * Builds, evaluates and serialises keyframe curves. Everything rests on key times that strictly
 * rise: the constructor refuses other input, addKey inserts by time, and evaluate relies on the
 * order for its binary search and its division by the segment length. Reading from JSON checks the
 * shape and number range first, then hands the keys to the constructor for the ordering check and
 * turns its exception into a FieldError.
 */
#include "engine/anim/animation_curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const Keyframe& k = keys_[i];
        if (!std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) || !std::isfinite(k.outTangent))
            throw std::invalid_argument(fmt::format("key {} holds a number that is not finite", i));
        // Equal times are refused as well, since they would make a segment of zero length.
        if (i > 0 && !(k.time > keys_[i - 1].time))
            throw std::invalid_argument(fmt::format("key {} at time {} does not come after time {}", i, k.time, keys_[i - 1].time));
    }
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times make this slope infinite or NaN, which the constructor then refuses.
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

void AnimationCurve::addKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one. With keys at 0, 1 and 2, a key at 1
    // replaces the second, while one at 1.5 goes in before the last.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) *at = key;
    else keys_.insert(at, key);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN compares false with everything, so without this line it would pass both range checks and
    // the search would return end().
    if (std::isnan(time)) return keys_.front().value;
    // These two checks leave only times strictly between the first and last key, so the search
    // below always has a key on both sides.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The segment [a, b] holding time: b is the first key after it.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite basis; tangents are slopes per unit of time, so they scale with the segment.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // For linear(0, 0, 2, 10) at time 0.5, s is 0.25, the span 2 and both slopes 5: 1.40625 +
    // 1.5625 - 0.46875 gives 2.5, exactly on the line.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// The target is assigned only for null or after all checks pass, so a refused curve leaves it as
// it was.
void FieldTraits<AnimationCurve>::read(const json& j, AnimationCurve& out, FieldReader&) {
    if (j.is_null()) {
        out = AnimationCurve();
        return;
    }
    if (!j.is_object()) throwExpected(kind, j);
    // Runs before the lookup so that a misspelled "keys" is reported by its own name.
    for (const auto& [key, value] : j.items())
        if (key != "keys") throw FieldError(fmt::format("unknown key \"{}\" (a curve has only \"keys\")", key));
    const auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array()) throwExpected(kind, j);
    if (keys->empty()) throw FieldError("a curve needs at least one key");
    std::vector<Keyframe> frames;
    frames.reserve(keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const json& k = (*keys)[i];
        if (!k.is_array() || k.size() != 4 || !std::all_of(k.begin(), k.end(), [](const json& n) { return n.is_number(); }))
            throw FieldError(fmt::format("key {}: expected [time, value, inTangent, outTangent], found {}", i, describeJson(k)));
        float n[4];
        for (int c = 0; c < 4; ++c) {
            const double v = k[c].get<double>();
            // The range is checked while the number is still a double: 1e39 is finite there but
            // does not fit a float.
            if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max())
                throw FieldError(fmt::format("key {}: {} is not a finite number", i, k[c].dump()));
            n[c] = static_cast<float>(v);
        }
        frames.push_back({n[0], n[1], n[2], n[3]});
    }
    try {
        // The order is checked on the narrowed floats, so times such as 1.0 and 1.00000001, which
        // become equal, are refused.
        out = AnimationCurve(std::move(frames));
    } catch (const std::invalid_argument& e) {
        throw FieldError(e.what());
    }
}

json FieldTraits<AnimationCurve>::write(const AnimationCurve& curve, FieldWriter&) {
    // An empty curve has to be written as null, because read refuses an empty "keys" array.
    if (curve.keys().empty()) return nullptr;
    json keys = json::array();
    for (const Keyframe& k : curve.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return json{{"keys", std::move(keys)}};
}

}  // namespace eng
