// Level set-up of the gameplay scene: one scene serves all ten levels; these components read
// the level index when the scene starts and switch on, move and switch off the scene's objects
// so that it shows the chosen level, then react to the truck at the loading point, the cages and
// water.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "platform/minimap/minimap.h"

namespace eng {
class Collider;
}

// Places the truck, the cage target and the level's animal group.
class Pelorin_GamplayManager : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> RandomLoaderAnimals;  // per level: the group at the loading point
    eng::Ref<eng::GameObject> trucksList;                        // the player's truck
    std::vector<eng::Ref<eng::GameObject>> trucksStartPositons;  // per level: the truck's start spot
    std::vector<eng::Ref<eng::GameObject>> finalPointsInCages;   // per level: the cage point
    eng::Ref<eng::GameObject> finalPositionInCagesPrefabe;       // the cage target marker
    eng::Ref<platform::Minimap> truckTransform;                  // may be empty

    void onStart() override;
    static void reflect(eng::TypeBuilder<Pelorin_GamplayManager>& t);

private:
    std::int32_t levelNo = 0;
};

// Shows one animal variant, drawn at random from the first ten.
class Pelorin_RandomeIndexGenerator : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> RandomLoaderAnimals;

    void onStart() override;
    static void reflect(eng::TypeBuilder<Pelorin_RandomeIndexGenerator>& t);
};

// The loading marker: the first collider that stays in it loads the animals.
class Pelorin_LoaderPosition : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> loadedAnimalsInTrucks;  // per level: the set on the truck
    std::vector<eng::Ref<eng::GameObject>> trucksList;             // not read
    std::vector<eng::Ref<eng::GameObject>> finalPositions;         // per level: the final point
    eng::Ref<eng::GameObject> finalDistinationPrefabe;             // the final destination marker
    std::int32_t levelNo = 0;

    void onStart() override;
    void onTriggerStay(eng::Collider& other) override;
    static void reflect(eng::TypeBuilder<Pelorin_LoaderPosition>& t);
};

// The cage target: a collider staying in it switches the level's entry off.
class Pelorin_MoveToCagesPosition : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> loadedAnimalsInTrucks;  // not read
    std::vector<eng::Ref<eng::GameObject>> trucksList;             // per level: switched off at the cages
    std::vector<eng::Ref<eng::GameObject>> moveToCages;            // not read
    std::vector<eng::Ref<eng::GameObject>> finalPointsInCages;     // not read
    bool engineCanBeControllable = false;                          // not read
    eng::Ref<eng::GameObject> finalPositionInCagesPrefabe;         // not read
    std::int32_t levelNo = 0;

    void onStart() override;
    void onTriggerStay(eng::Collider& other) override;
    static void reflect(eng::TypeBuilder<Pelorin_MoveToCagesPosition>& t);
};

// A water volume: the truck driving in fails the level.
class Pelorin_WaterDetector : public eng::Component {
public:
    eng::Ref<eng::GameObject> levelFailPanel;

    void onTriggerEnter(eng::Collider& other) override;
    static void reflect(eng::TypeBuilder<Pelorin_WaterDetector>& t);
};
