// The engine's random source. Same seed, same sequence, on every platform: the integer range
// uses its own unbiased mapping rather than the library's distributions, whose results differ
// between implementations.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform integer in [min, maxExclusive); min when the range is empty.
    std::int32_t range(std::int32_t min, std::int32_t maxExclusive);
    // Uniform float in [0, 1).
    float value();

private:
    std::mt19937_64 engine_;
};

}  // namespace eng
