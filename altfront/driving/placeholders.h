// Two components the alternate driving scenes carry without behaviour: the truck there drives
// as the scene places it, and no countdown runs. Their hooks are the empty defaults.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class GamePlayManager : public eng::Component {
public:
    void SpawnVehicle() {}

    static void reflect(eng::TypeBuilder<GamePlayManager>& t) { t.op("SpawnVehicle", &GamePlayManager::SpawnVehicle); }
};

class TimeCounter : public eng::Component {
public:
    static void reflect(eng::TypeBuilder<TimeCounter>&) {}
};
