// A mutator for harnesses whose input is JSON: most mutations parse the input and change its
// tree (drop a list entry or a key, copy one node over another, swap in an edge value), which
// byte mutations rarely manage without breaking the syntax; the rest are libFuzzer's own byte
// mutations, so broken files keep being tried too. A harness opts in with
//     TRUCK_FUZZ_JSON_MUTATOR
// at file scope (it defines LLVMFuzzerCustomMutator).
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

std::size_t mutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed);

}  // namespace fuzz

#define TRUCK_FUZZ_JSON_MUTATOR                                                                          \
    extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, \
                                                   unsigned int seed) {                                  \
        return fuzz::mutateJson(data, size, maxSize, seed);                                              \
    }
