// The rays a vehicle's wheels cast to find the ground: they hit solid colliders only, never a
// trigger and never the vehicle's own chassis.
#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;
class btCollisionWorld;

namespace platform {

class GroundRaycaster final : public btVehicleRaycaster {
public:
    GroundRaycaster(btCollisionWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}

    // The closest solid surface between from and to; null when there is none.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
};

}  // namespace platform
