#include "app/autoplay/autopilot.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr float kCruise = 14.0f;      // m/s on the open ground
constexpr float kPassing = 7.0f;      // m/s through the loading point and the cages
constexpr float kTurning = 3.0f;      // m/s, the least it slows to for the sharpest turn
constexpr float kEasing = 2.5f;       // m/s^2, the deceleration it plans with
constexpr float kCreep = 1.2f;        // m/s, its least speed on the way onto the final marker
constexpr float kLateral = 5.0f;      // m/s^2, the most sideways acceleration it steers for
constexpr float kSteerGain = 1.5f;    // steer per radian of heading error, over the full lock
constexpr float kThrottleGain = 0.5f; // throttle per m/s below the wanted speed
constexpr float kBrakeGain = 0.25f;   // brake per m/s above it
constexpr float kCoastBand = 0.3f;    // m/s above the wanted speed it only coasts
constexpr float kHoldWithin = 1.0f;   // m from the final marker's centre: stop and hold
constexpr float kHoldLost = 4.0f;     // m: a held truck this far off drives on again
constexpr float kReverseWithin = 12.0f;  // m: a final marker this close behind is backed onto
constexpr float kReverseSpeed = 2.0f;    // m/s backwards
constexpr float kBehind = glm::radians(100.0f);

// The heading of a ground direction, radians: 0 along +z, growing towards +x.
float headingOf(glm::vec3 d) { return std::atan2(d.x, d.z); }

// The shorter turn from one heading to another, radians in [-pi, pi].
float turnBetween(float from, float to) { return std::remainder(to - from, 2.0f * glm::pi<float>()); }

}  // namespace

Autopilot::Autopilot(const LevelTargets& targets) : targets_(targets) {
    const platform::Vehicle& v = targets.vehicle();
    // Taken from the wheel objects as the level starts: front left to rear left.
    wheelbase_ = v.wheels.size() >= 3 && v.wheels[0] && v.wheels[2]
                     ? glm::distance(v.wheels[0]->transform().position(), v.wheels[2]->transform().position())
                     : 4.0f;
}

void Autopilot::drive(platform::Vehicle& vehicle, float seconds) {
    seconds_ += seconds;
    const Leg leg = targets_.leg();
    // Record when the legs ended; every earlier leg has ended with a later one.
    for (int l = static_cast<int>(leg_); l < static_cast<int>(leg); ++l)
        if (!finished_[static_cast<std::size_t>(l)]) finished_[static_cast<std::size_t>(l)] = seconds_;
    leg_ = leg;
    const platform::DriveRequest r = leg == Leg::Done ? hold() : toward(vehicle, leg, targets_.target(leg));
    vehicle.request(platform::DriveSource::Autopilot, r);
}

// It slows down and holds with the handbrake, which never turns into reversing.
platform::DriveRequest Autopilot::hold(float steer) { return {steer, 0.0f, 0.0f, 1.0f}; }

platform::DriveRequest Autopilot::toward(const platform::Vehicle& vehicle, Leg leg, glm::vec3 target) {
    glm::vec3 to = target - vehicle.position();
    to.y = 0.0f;
    const float distance = glm::length(to);
    const float speed = vehicle.forwardSpeed();
    const float error = turnBetween(headingOf(vehicle.forward()), headingOf(to));
    const float fullLock = glm::radians(std::max(1.0f, vehicle.maxSteerAngle));

    if (leg == Leg::Parking) {
        if (holding_ && distance > kHoldLost) holding_ = false;
        if (holding_ || distance < kHoldWithin) {
            holding_ = true;
            return hold();
        }
        if (std::abs(error) > kBehind && distance < kReverseWithin) {
            // Overshot: back onto it with the brake pedal, which brakes, then reverses.
            // Backwards, the tail turns the other way round.
            const float tailError = turnBetween(headingOf(-vehicle.forward()), headingOf(to));
            const float steer = std::clamp(-tailError * kSteerGain / fullLock, -1.0f, 1.0f);
            const float pedal = speed > platform::DriveInput::kReverseBelow ? 1.0f : speed > -kReverseSpeed ? 0.5f : 0.0f;
            return {steer, 0.0f, pedal, 0.0f};
        }
    }

    // Wanted speed: the least of cruising, what the turn ahead allows and what still lets it
    // slow down in time for the target.
    const float sharpness = std::min(1.0f, std::abs(error) / (glm::pi<float>() / 2.0f));
    float wanted = std::max(kTurning, kCruise * (1.0f - sharpness));
    if (leg == Leg::Parking)
        wanted = std::min(wanted, std::max(kCreep, std::sqrt(2.0f * kEasing * std::max(0.0f, distance - kHoldWithin / 2))));
    else
        wanted = std::min(wanted, std::sqrt(kPassing * kPassing + 2.0f * kEasing * distance));

    // Steer by the heading error, but no harder than the tyres hold at this speed.
    const float v2 = std::max(1.0f, speed * speed);
    const float gripLimit = std::clamp(std::atan(kLateral * wheelbase_ / v2) / fullLock, 0.15f, 1.0f);
    const float steer = std::clamp(error * kSteerGain / fullLock, -gripLimit, gripLimit);

    const float gap = wanted - speed;
    if (gap >= 0.0f) return {steer, std::clamp(gap * kThrottleGain, 0.0f, 1.0f), 0.0f, 0.0f};
    if (gap < -kCoastBand) {
        platform::DriveRequest r = hold(steer);
        r.handbrake = std::clamp(-gap * kBrakeGain, 0.0f, 1.0f);
        return r;
    }
    return {steer, 0.0f, 0.0f, 0.0f};
}

}  // namespace app
