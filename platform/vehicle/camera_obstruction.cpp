/*
 * Finds the nearest obstacle in two passes over the same line. Raycasts against the colliders give
 * a first distance, and the drawn shapes are then tested as oriented boxes up to that distance, so
 * the second pass can only shorten it. Both passes ignore what lies under `skip`.
 */
#include "platform/vehicle/camera_obstruction.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/shape_renderer.h"

namespace platform {

namespace {

constexpr int kMaxSkippedHits = 8;      // colliders of `skip` passed through along one line
constexpr float kStepPast = 0.01f;      // m, past a skipped hit

bool under(const eng::GameObject& object, const eng::GameObject& root) {
    return object.transform().isChildOf(root.transform());
}

// Where a line from `o` along `d` (t from 0 to `length`) enters the unit box centred on the
// origin of `toLocal`'s space; `length` when it does not, or starts inside.
float enterUnitBox(const glm::mat4& toLocal, glm::vec3 o, glm::vec3 d, float length) {
    // The direction is transformed without translation and not normalised again, so t stays in
    // world metres. For a box 2 m wide, centred 5 m ahead, lo is -2.5 and ld 0.5 on that axis: it
    // is entered at t = 4 and left at t = 6.
    const glm::vec3 lo = glm::vec3(toLocal * glm::vec4(o, 1.0f));
    const glm::vec3 ld = glm::vec3(toLocal * glm::vec4(d, 0.0f));
    float enter = 0.0f;
    float exit = length;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the line either misses the box or is not limited by this
        // axis, and dividing would be meaningless.
        if (std::abs(ld[i]) < 1e-9f) {
            if (std::abs(lo[i]) > 0.5f) return length;
            continue;
        }
        float a = (-0.5f - lo[i]) / ld[i];
        float b = (0.5f - lo[i]) / ld[i];
        if (a > b) std::swap(a, b);
        // An entry ahead of the start on any axis means that the line starts outside. A box wholly
        // behind the start has a negative exit and fails the test below.
        if (a > 0.0f) inside = false;
        enter = std::max(enter, a);
        exit = std::min(exit, b);
        if (enter > exit) return length;
    }
    return inside ? length : enter;
}

float solidColliders(eng::PhysicsWorld& physics, const eng::GameObject& skip, glm::vec3 from, glm::vec3 d, float length) {
    float travelled = 0.0f;
    // At most nine casts. If the ninth still hits something under `skip`, the line counts as
    // clear.
    for (int i = 0; i <= kMaxSkippedHits && travelled < length; ++i) {
        const std::optional<eng::RayHit> hit =
            physics.raycast(from + d * travelled, d, length - travelled, eng::RayTriggers::Ignore);
        if (!hit) return length;
        if (!under(hit->collider->gameObject(), skip)) return travelled + hit->distance;
        // Without the extra step the next cast could meet the same surface again and use up the
        // tries.
        travelled += hit->distance + kStepPast;
    }
    return length;
}

float drawnShapes(const eng::World& world, const eng::GameObject& skip, glm::vec3 from, glm::vec3 d, float length) {
    float best = length;
    for (const auto& owned : world.objects()) {
        const eng::GameObject& object = *owned;
        const eng::ShapeRenderer* shape = object.getComponent<eng::ShapeRenderer>();
        if (!shape || !shape->isActiveAndEnabled() || object.isDestroying()) continue;
        if (shape->shape == eng::Shape::Plane || shape->color.a < 1.0f || under(object, skip)) continue;
        // The shape's bounding box: exact for boxes, a little generous for balls and cylinders.
        const glm::vec3 size = glm::max(shape->size, glm::vec3(1e-4f));
        // Maps the unit box onto the shape. The least size above keeps the matrix invertible when
        // a side is zero.
        const glm::mat4 toWorld =
            glm::scale(glm::translate(object.transform().localToWorld(), shape->center), size);
        // With `best` as the limit, a shape farther away than the nearest so far changes nothing.
        best = std::min(best, enterUnitBox(glm::inverse(toWorld), from, d, best));
    }
    return best;
}

}  // namespace

float clearDistance(eng::World& world, const eng::GameObject& skip, glm::vec3 from, glm::vec3 to) {
    const float length = glm::distance(from, to);
    // Written this way round, the test also catches NaN, besides guarding the division below
    // against zero.
    if (!(length > 0.0f)) return 0.0f;
    const glm::vec3 d = (to - from) / length;
    const float colliders = solidColliders(world.engine().service<eng::PhysicsWorld>(), skip, from, d, length);
    return drawnShapes(world, skip, from, d, colliders);
}

}  // namespace platform
