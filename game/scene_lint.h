// Checks of configured references that the level scenes depend on; `truckgame check` reports
// what they find before anybody plays a broken scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/registry/lint_checks.h"
#include "game/progress/catalogue.h"

namespace game {

using eng::requireSet;

// A list with at least `count` entries (one per level, or enough choices), none of them empty.
template <class T>
void requireEntries(std::vector<std::string>& faults, std::string_view field, const std::vector<eng::Ref<T>>& list,
                    std::size_t count = kLevelCount) {
    if (list.size() < count)
        faults.push_back(std::string(field) + " has " + std::to_string(list.size()) + " entries; it needs " +
                         std::to_string(count) + ", one per level");
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) faults.push_back(std::string(field) + " entry " + std::to_string(i) + " is empty");
}

}  // namespace game
