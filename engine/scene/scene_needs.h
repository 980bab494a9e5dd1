// The needs components declare of their objects (engine/registry/needs.h), checked on staged
// objects: scene loads refuse a file that breaks one before any hook runs, and `truckgame check`
// reports the same lines.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_file.h"

namespace eng {

// One line per unmet need: "FILE: object \"ID\": Type.field: what is wrong".
std::vector<std::string> unmetNeeds(const StagedObjects& staged, const std::string& file);

// Throws AssetError with the first unmet need's line.
void refuseUnmetNeeds(const StagedObjects& staged, const std::string& file);

}  // namespace eng
