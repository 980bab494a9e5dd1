/*
 * Gathers the faults each component's type finds on staged objects, in file order, and labels them
 * with the object. unmetNeeds returns the full list, while refuseUnmetNeeds turns its first entry
 * into an exception.
 */
#include "engine/scene/scene_needs.h"

#include <fmt/format.h>

#include "engine/registry/type_registry.h"

namespace eng {

std::vector<std::string> unmetNeeds(const StagedObjects& staged, const std::string& file) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < staged.objects.size(); ++i) {
        const GameObject& object = *staged.objects[i];
        const std::string where = objectLabel(file, i, object);
        for (const auto& c : object.components())
            for (const std::string& fault : c->type().unmetNeeds(*c)) faults.push_back(fmt::format("{}: {}", where, fault));
    }
    return faults;
}

void refuseUnmetNeeds(const StagedObjects& staged, const std::string& file) {
    std::vector<std::string> faults = unmetNeeds(staged, file);
    // The empty check must come first, since front() on an empty vector is undefined.
    if (!faults.empty()) throw AssetError(std::move(faults.front()));
}

}  // namespace eng
