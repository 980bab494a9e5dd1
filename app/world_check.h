// The part of `truckgame check` that looks at a scene's ground: every level's legs follow a
// road, water keeps off the roads and off the way straight on past every marker, the ground is
// flat along the roads and round the markers, and each pool's drawn water covers its trigger.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_file.h"

namespace app {

// One line per fault, each naming the file.
std::vector<std::string> worldFaults(const eng::StagedObjects& staged, const std::string& file);

}  // namespace app
