// Whether two glTF binaries hold the same model up to float rounding. Builds that compile the
// builder differently (optimised or not, sanitisers) may round a sine or an arctangent one unit
// in the last place apart; every number must agree to 1e-5 of its size, everything else exactly.
#pragma once

#include <string>

namespace mb {

// Empty when they agree, else what differs first.
std::string compareGlb(const std::string& shipped, const std::string& built);

}  // namespace mb
