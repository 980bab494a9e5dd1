// The stand-in's stock truck, built by code (for scenes made by tools, and for tests): a root
// object with a Rigidbody, a Vehicle, a KeyboardDriver and a GamepadDriver; three chassis parts
// on child objects, each with a box collider and the tag "Player"; four wheel objects. Its
// origin is its centre of mass, at axle height; it faces +z.
#pragma once

#include <array>
#include <string>

#include "engine/core/game_object.h"

namespace platform {

struct TruckParts {
    eng::GameObject* root = nullptr;
    std::array<eng::GameObject*, 3> chassis{};  // "Cab", "Cargo", "Frame"
    std::array<eng::GameObject*, 4> wheels{};   // front left, front right, rear left, rear right
};

inline constexpr float kTruckMass = 1500.0f;  // kg

// Builds the truck in the current world, under parent when given, at the parent's origin.
TruckParts makeTruck(const std::string& name, eng::Transform* parent = nullptr);

// How high the truck's origin stands above flat ground when it rests on its wheels, m.
float truckRestHeight();

}  // namespace platform
