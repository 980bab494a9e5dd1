// Scenario targets:
//   NAME           an object of that exact name
//   A/B            child B of object A (a path of any depth)
//   @Type          the first active object carrying a component of that type, else the first
//                  inactive one
//   #Tag           the first object with that tag
//   @Type.field    the object that field of that type's component on @Type refers to
//   @Type.field[I] the object that entry I of that list field refers to
// The search covers the loaded scenes and kept objects, active or not, in the order the objects
// were added.
#pragma once

#include <string>
#include <string_view>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace app {

struct TargetResult {
    eng::GameObject* object = nullptr;
    std::string problem;  // why nothing matched
};

TargetResult resolveTarget(eng::World& world, std::string_view target);

}  // namespace app
