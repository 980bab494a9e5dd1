// What the 3D view shows this frame, independent of any renderer: one entry per unit shape
// (shape.h) with its matrix from the shape's space to world space and its colour.
//
// Which objects show: those active in the hierarchy and not marked for destruction.
// - An object with ShapeRenderer components shows each enabled one.
// - An object with a mesh source (mesh_draw.h) and no ShapeRenderer shows nothing here.
// - An object without either shows its enabled colliders, so that scenes not yet dressed still
//   show something useful: solid for static colliders and for colliders of a body, translucent
//   for triggers. A capsule shows as a cylinder between two balls.
// Entries come in the order of the world's objects, then of their components.
#pragma once

#include <glm/mat4x4.hpp>

#include <vector>

#include "engine/render/shape.h"
#include "engine/ui/color.h"

namespace eng {

class GameObject;
class World;

struct ShapeDraw {
    glm::mat4 world{1.0f};  // unit shape to world space (metres)
    Shape shape = Shape::Box;
    Color color;
    const GameObject* object = nullptr;  // whose shape it is; valid until objects change
};

inline constexpr Color kStaticColliderColor{0.62f, 0.62f, 0.58f, 1.0f};
inline constexpr Color kBodyColliderColor{0.90f, 0.55f, 0.20f, 1.0f};
inline constexpr Color kTriggerColliderColor{0.25f, 0.70f, 1.00f, 0.30f};

std::vector<ShapeDraw> collectShapes(const World& world);

}  // namespace eng
