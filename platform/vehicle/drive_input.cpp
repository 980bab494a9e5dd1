/*
 * Keeps at most one request per source and merges those present into one, which controlsFor turns
 * into throttle, steer and brake. Requests are limited as they are stored, so combined has only
 * the steering sum left to limit.
 */
#include "platform/vehicle/drive_input.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The finite test comes first because clamp lets NaN through; infinities become 0 too, not the
// nearest limit.
float within(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0f; }

}  // namespace

void DriveInput::set(DriveSource source, const DriveRequest& r) {
    requests_[index(source)] = DriveRequest{within(r.steer, -1.0f, 1.0f), within(r.accelerate, 0.0f, 1.0f),
                                            within(r.brake, 0.0f, 1.0f), within(r.handbrake, 0.0f, 1.0f)};
}

void DriveInput::release(DriveSource source) { requests_[index(source)].reset(); }

void DriveInput::releaseAll() {
    for (auto& r : requests_) r.reset();
}

bool DriveInput::engaged() const {
    return std::any_of(requests_.begin(), requests_.end(), [](const auto& r) { return r.has_value(); });
}

DriveRequest DriveInput::combined() const {
    DriveRequest sum;
    for (const auto& r : requests_) {
        if (!r) continue;
        sum.steer += r->steer;
        sum.accelerate = std::max(sum.accelerate, r->accelerate);
        sum.brake = std::max(sum.brake, r->brake);
        sum.handbrake = std::max(sum.handbrake, r->handbrake);
    }
    // Limited after the loop so the order of sources doesn't matter: 1, 1 and -1 give 1, where
    // limiting inside it would give 0.
    sum.steer = std::clamp(sum.steer, -1.0f, 1.0f);
    return sum;
}

VehicleControls DriveInput::controlsFor(const DriveRequest& r, float forwardSpeed) {
    VehicleControls c;
    c.steer = r.steer;
    if (r.handbrake > 0.0f) {
        c.brake = r.handbrake;
    } else if (r.accelerate > 0.0f) {
        // At -2 m/s an accelerate of 0.8 becomes brake 0.8; at -0.3 m/s it becomes throttle 0.8.
        if (forwardSpeed < -kReverseBelow) c.brake = r.accelerate;
        else c.throttle = r.accelerate;
    } else if (r.brake > 0.0f) {
        if (forwardSpeed > kReverseBelow) c.brake = r.brake;
        else c.throttle = -r.brake;
    }
    return c;
}

// Lands exactly on a target within reach, so steering can return to exactly 0. The step must not
// be negative, or clamp's bounds would cross.
float approach(float value, float target, float step) { return std::clamp(target, value - step, value + step); }

}  // namespace platform
