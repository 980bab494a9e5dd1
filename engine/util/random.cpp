#include "engine/util/random.h"

namespace eng {

std::int32_t Random::range(std::int32_t min, std::int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    // 24 random bits: every float in [0, 1) that the draw can reach is equally spaced.
    return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace eng
