// The animals' motion in the window: an AnimalMotion beside each animal's animator.
#pragma once

#include "engine/core/game_object.h"

namespace tools {

// Adds the motion beside an animal's Animator. An animal under a vehicle (the truck's bed) rides
// it: it stands and sways.
void addAnimalMotion(eng::GameObject& animal);

}  // namespace tools
