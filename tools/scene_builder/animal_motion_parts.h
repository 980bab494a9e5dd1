// The animals' motion in the window: an AnimalMotion beside each animal's animator.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"

namespace tools {

// Adds the motion beside the Animator of an animal of `size` (m: width, height, length). An animal under a vehicle (the truck's bed) rides it: it stands and sways.
void addAnimalMotion(eng::GameObject& animal, glm::vec3 size);

}  // namespace tools
