/*
 * Builds a flat list of unit shapes by choosing one source per object: its shape renderers if it
 * has any, otherwise nothing if it has a mesh source, otherwise its colliders. Renderer shapes
 * take the object's full matrix, while collider shapes are rebuilt from position, rotation and
 * absolute scale, so parent shear or mirroring does not reach them. Nothing is kept between calls,
 * and the entries hold bare object pointers.
 */
#include "engine/render/draw_list.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/shape_renderer.h"

namespace eng {

namespace {

// glm::scale multiplies on the right, so s stretches the shape along its own axes before m turns
// and moves it.
glm::mat4 scaled(const glm::mat4& m, const glm::vec3& s) { return glm::scale(m, s); }

// The collider's pose without scale, its centre moved by the scaled offset: as physics sees it.
glm::mat4 colliderPose(const Collider& collider) {
    const Transform& t = collider.transform();
    const glm::quat rotation = t.rotation();
    // The offset takes the signed scale although sizes take its absolute value: a centre x of 1
    // under a scale of -2 moves to -2.
    const glm::vec3 at = t.position() + rotation * (collider.center * t.lossyScale());
    return glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(rotation);
}

Color colliderColor(const Collider& collider) {
    // Tested before the body, so a trigger attached to a body still gets the trigger colour.
    if (collider.isTrigger) return kTriggerColliderColor;
    return collider.attachedRigidbody() ? kBodyColliderColor : kStaticColliderColor;
}

// Sizes scale the way physics scales them (bullet_shapes.cpp): lengths by the matching scale
// component, a ball's radius by the largest one, a capsule's radius by the larger one across it.
void addCollider(const Collider& collider, std::vector<ShapeDraw>& out) {
    const ColliderShape s = collider.shape();
    const glm::vec3 scale = glm::abs(collider.transform().lossyScale());
    const glm::mat4 pose = colliderPose(collider);
    const Color color = colliderColor(collider);
    const GameObject* object = &collider.gameObject();
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            out.push_back({scaled(pose, glm::max(s.size, glm::vec3(0.0f)) * scale), Shape::Box, color, object});
            return;
        case ColliderShape::Kind::Sphere: {
            // Radius 0.5 under scale (1, 3, 2) gives a diameter of 3.
            const float d = 2.0f * std::max(0.0f, s.radius) * std::max({scale.x, scale.y, scale.z});
            out.push_back({scaled(pose, glm::vec3(d)), Shape::Sphere, color, object});
            return;
        }
        case ColliderShape::Kind::Capsule: {
            // Used as a component index, so Axis must number x, y and z as 0, 1 and 2.
            const int along = static_cast<int>(s.axis);
            float across = 0.0f;
            for (int i = 0; i < 3; ++i)
                if (i != along) across = std::max(across, scale[i]);
            const float r = std::max(0.0f, s.radius) * across;
            // Height includes both round ends: height 2 and radius 0.5 leave a straight part of 1.
            // A height below the diameter leaves 0, and the two balls coincide.
            const float straight = std::max(0.0f, std::max(0.0f, s.height) * scale[along] - 2.0f * r);
            // The unit cylinder stands along y: turn it onto the capsule's axis.
            glm::mat4 onAxis(1.0f);
            if (s.axis == Axis::X) onAxis = glm::rotate(onAxis, glm::radians(-90.0f), glm::vec3(0, 0, 1));
            if (s.axis == Axis::Z) onAxis = glm::rotate(onAxis, glm::radians(90.0f), glm::vec3(1, 0, 0));
            const glm::mat4 axisPose = pose * onAxis;
            out.push_back({scaled(axisPose, glm::vec3(2.0f * r, straight, 2.0f * r)), Shape::Cylinder, color, object});
            for (float end : {-0.5f, 0.5f}) {
                // Moved in the unscaled pose, so the offset is a real length and the ball stays
                // round.
                const glm::mat4 cap = glm::translate(axisPose, glm::vec3(0.0f, end * straight, 0.0f));
                out.push_back({scaled(cap, glm::vec3(2.0f * r)), Shape::Sphere, color, object});
            }
            return;
        }
        case ColliderShape::Kind::Heightfield:  // drawn by whoever built it (a terrain's mesh, a wood)
        case ColliderShape::Kind::Compound: return;
    }
}

}  // namespace

std::vector<ShapeDraw> collectShapes(const World& world) {
    std::vector<ShapeDraw> out;
    for (const auto& owned : world.objects()) {
        const GameObject& object = *owned;
        if (!object.activeInHierarchy() || object.isDestroying()) continue;
        const std::vector<ShapeRenderer*> renderers = object.getComponents<ShapeRenderer>();
        // Presence decides, not being enabled: an object whose shape renderers are all disabled
        // shows nothing, not its colliders.
        if (!renderers.empty()) {
            const glm::mat4 toWorld = object.transform().localToWorld();
            for (const ShapeRenderer* r : renderers) {
                if (!r->isActiveAndEnabled()) continue;
                const glm::mat4 m = scaled(glm::translate(toWorld, r->center), r->size);
                out.push_back({m, r->shape, r->color, &object});
            }
            continue;
        }
        // A disabled mesh source hides the colliders too.
        if (object.getComponent<MeshSource>()) continue;
        for (const Collider* c : object.getComponents<Collider>())
            if (c->isActiveAndEnabled()) addCollider(*c, out);
    }
    return out;
}

}  // namespace eng
