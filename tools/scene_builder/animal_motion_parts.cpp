#include "tools/scene_builder/animal_motion_parts.h"

#include "game/presentation/animal_motion.h"
#include "platform/vehicle/vehicle.h"

namespace tools {

namespace {

constexpr float kLegShare = 0.5f;  // of an animal's height: where its legs meet the body

eng::GameObject* vehicleAbove(eng::GameObject& object) {
    for (eng::Transform* t = object.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<platform::Vehicle>()) return &t->gameObject();
    return nullptr;
}

}  // namespace

void addAnimalMotion(eng::GameObject& animal, glm::vec3 size) {
    auto& motion = animal.addComponent<AnimalMotion>();
    motion.vehicle = vehicleAbove(animal);
    motion.legLength = kLegShare * size.y;
}

}  // namespace tools
