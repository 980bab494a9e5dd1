// A fresh engine with flat ground and the stock truck standing on it at rest, and helpers to
// drive it by its controls for some seconds of physics steps.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "platform/vehicle/truck_prefab.h"
#include "platform/vehicle/vehicle.h"

namespace vehicle_test {

// 1 km square of ground, its top at y = 0.
inline eng::GameObject& makeGround() {
    eng::GameObject& g = eng::createObject("Ground");
    g.transform().setPosition({0.0f, -0.5f, 0.0f});
    g.addComponent<eng::BoxCollider>().size = {1000.0f, 1.0f, 1000.0f};
    return g;
}

class VehicleTest : public ::testing::Test {
protected:
    eng::Engine engine{options()};
    eng::GameObject& ground = makeGround();
    platform::TruckParts truck = platform::makeTruck("Truck");
    platform::Vehicle& vehicle = *truck.root->getComponent<platform::Vehicle>();

    static eng::EngineOptions options() {
        eng::EngineOptions o;
        o.seed = 1;
        return o;
    }
    // Puts the truck at (x, rest height, z) facing `heading` degrees (0: +z, 90: +x).
    void place(float x, float z, float heading = 0.0f) {
        truck.root->transform().setPosition({x, platform::truckRestHeight(), z});
        truck.root->transform().setEulerAngles({0.0f, heading, 0.0f});
    }
    // Frames of 0.02 s: one physics step each.
    void seconds(float s) {
        const int steps = static_cast<int>(std::lround(s / eng::Time::kFixedStep));
        for (int i = 0; i < steps; ++i) engine.frame(eng::Time::kFixedStep);
    }
    void controls(float throttle, float steer, float brake) {
        vehicle.setThrottle(throttle);
        vehicle.setSteer(steer);
        vehicle.setBrake(brake);
    }
    glm::vec3 position() const { return truck.root->transform().position(); }
    // Degrees, 0 along +z, 90 along +x.
    float heading() const {
        const glm::vec3 f = truck.root->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    float speed() const { return glm::length(vehicle.velocity()); }
};

}  // namespace vehicle_test
