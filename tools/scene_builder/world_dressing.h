// The world round the roads in the driving scenes: terrain with gentle hills and its collider,
// a road along every level's legs, the pools' water surfaces in their basins, woods, rocks,
// fences and a farm by each loading point.
#pragma once

#include "engine/core/game_object.h"

namespace tools {

// The ground object, first in the file, so that its collider is the first to go live; the
// dressing below fills it in once the level objects exist.
eng::GameObject& makeGround();

// The gameplay scene's ten levels (level_routes.h); the water objects "Water<level><a|b>" must
// exist already.
void dressGameplayWorld(eng::GameObject& ground);

enum class DrivingWorld { City, Forest };
// An alternate driving scene: a loop of road through (0, 0), which the truck faces along +z.
void dressDrivingWorld(eng::GameObject& ground, DrivingWorld kind);

}  // namespace tools
