/*
 * Logs a world ray from each enabled camera for every touch that begins in the current frame and,
 * on request, the names of those cameras.
 */
#include "engine/camera/camera_probe.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "engine/input/input.h"

namespace eng {

ENG_REGISTER(CameraProbe);

namespace {

// Three decimals, without the "-0.000" that rounding leaves of tiny negative values.
std::string vec(const glm::vec3& v) {
    // A magnitude under half of the last printed digit becomes plain zero: -0.0004 prints as
    // 0.000, while -0.0006 passes through and prints as -0.001.
    auto one = [](float x) { return std::abs(x) < 0.0005f ? 0.0f : x; };
    return fmt::format("({:.3f}, {:.3f}, {:.3f})", one(v.x), one(v.y), one(v.z));
}

}  // namespace

void CameraProbe::reflect(TypeBuilder<CameraProbe>& t) {
    t.field("label", &CameraProbe::label).op("ListCameras", &CameraProbe::ListCameras);
}

void CameraProbe::onFrame() {
    for (const Touch& touch : input().touches()) {
        // Two touches beginning in one frame with three enabled cameras give six lines; held or
        // moving touches give none.
        if (touch.phase != TouchPhase::Began) continue;
        for (const Camera* camera : cameras().enabled()) {
            const Ray ray = camera->screenPointToRay(touch.position);
            log(fmt::format("{} frame {}: touch {} camera {} ray {} -> {}", prefix(), time().frameCount(), touch.id,
                            camera->name(), vec(ray.origin), vec(ray.direction)));
        }
    }
}

void CameraProbe::ListCameras() {
    std::string names;
    for (const Camera* camera : cameras().enabled()) names += (names.empty() ? "" : ", ") + camera->name();
    log(prefix() + " cameras: " + (names.empty() ? "none" : names));
}

}  // namespace eng
