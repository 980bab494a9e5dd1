#include "platform/vehicle/truck_prefab.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/gamepad_driver.h"
#include "platform/vehicle/keyboard_driver.h"
#include "platform/vehicle/vehicle.h"

namespace platform {

namespace {

struct Part {
    const char* name;
    glm::vec3 centre;  // m, in the truck
    glm::vec3 size;    // m
};

// The parts sit above the origin, so the centre of mass is low and the truck hard to tip over.
constexpr std::array<Part, 3> kChassis{{
    {"Cab", {0.0f, 1.3f, 2.2f}, {2.3f, 1.8f, 1.8f}},
    {"Cargo", {0.0f, 1.45f, -0.9f}, {2.4f, 2.1f, 4.4f}},
    {"Frame", {0.0f, 0.2f, 0.0f}, {1.8f, 0.4f, 6.2f}},
}};

struct Wheel {
    const char* name;
    glm::vec3 centre;  // m, in the truck, springs fully extended
};

// Axles 3.9 m apart, 2.1 m track; the centre of mass midway, so each wheel carries a quarter.
constexpr std::array<Wheel, 4> kWheels{{
    {"WheelFL", {-1.05f, 0.0f, 1.95f}},
    {"WheelFR", {1.05f, 0.0f, 1.95f}},
    {"WheelRL", {-1.05f, 0.0f, -1.95f}},
    {"WheelRR", {1.05f, 0.0f, -1.95f}},
}};

}  // namespace

TruckParts makeTruck(const std::string& name, eng::Transform* parent) {
    eng::World& world = eng::World::current();
    TruckParts parts;
    parts.root = &world.createObject(name, parent);
    parts.root->addComponent<eng::Rigidbody>().mass = kTruckMass;
    Vehicle& vehicle = parts.root->addComponent<Vehicle>();
    parts.root->addComponent<KeyboardDriver>();
    parts.root->addComponent<GamepadDriver>();
    for (std::size_t i = 0; i < kChassis.size(); ++i) {
        eng::GameObject& part = world.createObject(kChassis[i].name, &parts.root->transform());
        part.setTag("Player");
        part.transform().setLocalPosition(kChassis[i].centre);
        part.addComponent<eng::BoxCollider>().size = kChassis[i].size;
        parts.chassis[i] = &part;
    }
    for (std::size_t i = 0; i < kWheels.size(); ++i) {
        eng::GameObject& wheel = world.createObject(kWheels[i].name, &parts.root->transform());
        wheel.transform().setLocalPosition(kWheels[i].centre);
        parts.wheels[i] = &wheel;
        vehicle.wheels.emplace_back(wheel);
    }
    return parts;
}

float truckRestHeight() {
    const Vehicle defaults;
    // Four equal springs hold the weight: each is pushed in by g / (4 x stiffness).
    const float sink = eng::PhysicsWorld::kGravity / (4.0f * defaults.suspensionStiffness);
    return defaults.wheelRadius - kWheels[0].centre.y - sink;
}

}  // namespace platform
