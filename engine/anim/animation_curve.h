// Animation curves: keyframes (time, value, in and out tangents) joined by cubic Hermite
// segments. Before the first key the curve keeps the first value, after the last the last one.
// A curve without keys evaluates to 0.
//
// In scene files a curve is written {"keys": [[time, value, inTangent, outTangent], ...]} with
// times rising; a curve without keys is refused there (null stands for "no curve").
#pragma once

#include <vector>

#include "engine/registry/field_traits.h"

namespace eng {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope (value per time) arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in rising time order; throws std::invalid_argument for times that do not rise or are
    // not finite.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: slow out of (t0, v0), slow into (t1, v1).
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float t0, float t1, float value);

    float evaluate(float time) const;
    float operator()(float time) const { return evaluate(time); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Adds a key in time order, replacing one at the same time.
    void addKey(const Keyframe& key);
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

template <>
struct FieldTraits<AnimationCurve> {
    static constexpr std::string_view kind = "a curve {\"keys\": [[time, value, inTangent, outTangent], ...]}";
    static void read(const json& j, AnimationCurve& out, FieldReader& reader);
    static json write(const AnimationCurve& curve, FieldWriter& writer);
};

}  // namespace eng
