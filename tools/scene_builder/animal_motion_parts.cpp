/*
 * Gives an animal its motion component and links it to the nearest vehicle above it, or to null
 * without one, so the animal must already be under its parent.
 */
#include "tools/scene_builder/animal_motion_parts.h"

#include "game/presentation/animal_motion.h"
#include "platform/vehicle/vehicle.h"

namespace tools {

namespace {

eng::GameObject* vehicleAbove(eng::GameObject& object) {
    // Starts at the parent: a Vehicle on the object itself does not count.
    for (eng::Transform* t = object.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<platform::Vehicle>()) return &t->gameObject();
    return nullptr;
}

}  // namespace

void addAnimalMotion(eng::GameObject& animal) { animal.addComponent<AnimalMotion>().vehicle = vehicleAbove(animal); }

}  // namespace tools
