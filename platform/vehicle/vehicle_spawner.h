// The vehicle spawner: brings the scene's vehicle into play. Spawning switches the vehicle on,
// sets it at rest (at the spawn point when one is set, else where it stands) and has the vehicle
// camera follow it. In the gameplay scene the level set-up places the truck, so no spawn point is
// set there.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "platform/vehicle/vehicle_camera.h"

namespace platform {

class VehicleSpawner : public eng::Component {
public:
    eng::Ref<eng::GameObject> vehicle;       // the vehicle's object
    eng::Ref<eng::GameObject> spawnPoint;    // where it spawns, turned as this object; none: where it is
    eng::Ref<VehicleCamera> vehicleCamera;   // follows the vehicle once spawned; may be empty

    void spawn();
    void Spawn() { spawn(); }

    static void reflect(eng::TypeBuilder<VehicleSpawner>& t);
};

}  // namespace platform
