// Where the player has to go next in a level of the gameplay scene, read from the game's own
// components every time it is asked (the guidance never changes them). The legs, in turn:
//   Loading: a loading point (Pelorin_LoaderPosition) is active: go there;
//   Cages:   the animals are on the truck (the level's entry of the cage target's trucksList is
//            active) and the final marker is on: go to the cage target;
//   Parking: the final marker (Pelorin_LevelEndFinalPosition) is on: park on it;
//   Done:    the level-complete or a level-failed panel is up; None: the scene has no level.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "game/level/level_end.h"
#include "game/level/level_setup.h"

namespace eng {
class World;
}  // namespace eng

namespace hud {

enum class Leg { None, Loading, Cages, Parking, Done };

class LevelLegs {
public:
    // Finds the level's parts in world (active or not) for the level stored in
    // "CurrentLevelNumber"; a scene without them gives a LevelLegs that reports Leg::None.
    static LevelLegs find(eng::World& world);

    bool hasLevel() const { return static_cast<bool>(finish_); }
    Leg leg() const;
    // Where the current leg ends (world, m); nothing for None and Done.
    std::optional<glm::vec3> target() const;
    // The level's way through its points: start spot, loading point, cages, final point (world,
    // m); what the scene lacks is left out.
    std::vector<glm::vec3> route() const;

private:
    int level_ = 0;
    std::vector<eng::Ref<eng::GameObject>> loaders_;
    eng::Ref<eng::GameObject> cageTarget_;
    eng::Ref<eng::GameObject> cageEntry_;
    eng::Ref<Pelorin_LevelEndFinalPosition> finish_;
    std::vector<eng::Ref<eng::GameObject>> failPanels_;
    eng::Ref<Pelorin_GamplayManager> manager_;
    eng::Ref<eng::GameObject> finalPoint_;
};

}  // namespace hud
