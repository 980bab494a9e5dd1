/*
 * Runs a spawn in one fixed order: switch on, place, bring to rest, hand to the camera. Without a
 * vehicle it returns before touching the camera.
 */
#include "platform/vehicle/vehicle_spawner.h"

#include "platform/vehicle/vehicle.h"

namespace platform {

ENG_REGISTER(VehicleSpawner);

void VehicleSpawner::reflect(eng::TypeBuilder<VehicleSpawner>& t) {
    t.field("vehicle", &VehicleSpawner::vehicle)
        .field("spawnPoint", &VehicleSpawner::spawnPoint)
        .field("vehicleCamera", &VehicleSpawner::vehicleCamera)
        .op("Spawn", &VehicleSpawner::Spawn);
}

void VehicleSpawner::spawn() {
    if (!vehicle) return;
    vehicle->setActive(true);
    if (spawnPoint) {
        vehicle->transform().setPosition(spawnPoint->transform().position());
        vehicle->transform().setRotation(spawnPoint->transform().rotation());
    }
    if (Vehicle* v = vehicle->getComponent<Vehicle>()) v->stop();
    if (vehicleCamera) {
        vehicleCamera->target = vehicle;
        // Needs the vehicle already placed: snap takes heading and position from the target's
        // transform at once.
        vehicleCamera->snap();
    }
}

}  // namespace platform
