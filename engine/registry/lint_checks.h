// Checks that a component type's lint runs on its configured values; `truckgame check` reports
// what they find before anybody plays a broken scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

// A reference that must be set.
template <class T>
void requireSet(std::vector<std::string>& faults, std::string_view field, const Ref<T>& ref) {
    if (!ref) faults.push_back(std::string(field) + " is not set");
}

}  // namespace eng
