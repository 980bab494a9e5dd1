// Dresses the game's objects with their models (assets/models, made by tools/model_builder): the
// trucks, the animals, the cages, the loading ramp and the markers. Dressed objects show their
// models instead of their colliders.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/color.h"
#include "platform/vehicle/truck_prefab.h"

namespace tools {

// The stock truck as the player drives it: the body on its root, a wheel on each wheel object
// (which the vehicle turns and steers), its chassis colliders hidden. `model` names the paint.
void dressTruck(const platform::TruckParts& truck, const std::string& model = "truck");

// A truck to look at (no physics) under parent, standing on the ground at the parent's origin
// and turned `heading` degrees: the body and four wheels.
eng::GameObject& makeShowroomTruck(const std::string& id, const std::string& name, eng::GameObject& parent,
                                   const std::string& model, float heading);

// The showroom's concrete floor and a turntable under the trucks on show.
void makeShowroomFloor();

// An animal standing with its feet at `position`: the model of its kind ("Cow" is "cow").
eng::GameObject& makeAnimalFigure(const std::string& id, const std::string& name, eng::GameObject& parent, glm::vec3 position);

// A cage pen under parent with its floor at `position` and its gate turned `heading` degrees
// from +x.
eng::GameObject& makeCage(const std::string& id, eng::GameObject& parent, glm::vec3 position, float heading);

// The loading ramp under parent, its foot at `position`, rising towards `heading` degrees from -x.
eng::GameObject& makeLoadingRamp(const std::string& id, eng::GameObject& parent, glm::vec3 position, float heading);

// A glowing ring of `radius` (m) on the ground and a light column above it, in `color`, under a
// marker object that stands `height` above the ground (m); the marker's trigger is not drawn.
void addMarkerLight(eng::GameObject& marker, float radius, float height, eng::Color color);

// Marker colours: the loading point, the cages, the final marker.
inline constexpr eng::Color kLoadingLight{1.0f, 0.8f, 0.15f, 1.0f};
inline constexpr eng::Color kCageLight{1.0f, 0.45f, 0.1f, 1.0f};
inline constexpr eng::Color kFinalLight{0.25f, 1.0f, 0.35f, 1.0f};

}  // namespace tools
