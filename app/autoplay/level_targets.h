// What the autopilot looks at in the loaded gameplay scene: the truck, the targets of the
// level's three legs and the end panels. The legs, in turn:
//   loading: the loading point (an object with Pelorin_LoaderPosition) while one is active;
//   cages:   the cage target (Pelorin_MoveToCagesPosition) while the level's entry of its
//            trucksList is active;
//   parking: the final destination marker (Pelorin_LevelEndFinalPosition) once it is active;
//   done:    the level-complete or a level-failed panel is up.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace eng {
class World;
}
namespace platform {
class Vehicle;
}
class Pelorin_LevelEndFinalPosition;

namespace app {

enum class Leg { Loading, Cages, Parking, Done };
const char* legName(Leg leg);

class LevelTargets {
public:
    // Looks the parts up in world for the level index `level`; nothing, with what is missing in
    // `problem`, when the scene lacks one.
    static std::optional<LevelTargets> find(eng::World& world, int level, std::string& problem);

    platform::Vehicle& vehicle() const;
    eng::GameObject& truck() const { return *truck_; }

    Leg leg() const;
    // Where the leg's target stands (world, m); the truck's own place for done.
    glm::vec3 target(Leg leg) const;

    bool completed() const;
    bool failed() const;
    // Seconds of the level's countdown left; nothing before the countdown starts (the final
    // marker comes on at loading and stays on).
    std::optional<float> secondsLeft() const;

private:
    int level_ = 0;
    eng::Ref<eng::GameObject> truck_;
    std::vector<eng::Ref<eng::GameObject>> loaders_;
    eng::Ref<eng::GameObject> cageTarget_;
    eng::Ref<eng::GameObject> cageEntry_;
    eng::Ref<Pelorin_LevelEndFinalPosition> finish_;
    std::vector<eng::Ref<eng::GameObject>> failPanels_;
};

}  // namespace app
