// The autopilot: drives the level's truck through its driving input only (steer, accelerate,
// brake pedal, handbrake, as a player would; it never moves the truck itself), to the loading point, then the cages, then onto the
// final marker, where it stops and holds until the level ends.
//
// It runs every physics step (a platform::VehicleDriver), so a level plays the same whatever the
// frame length. It aims at the target's centre, steers by the heading error (less at speed, so
// the tyres keep their grip), slows for sharp turns, passes the loading point and the cages at a
// moderate speed, and brakes to a stop on the final marker, reversing if it ever overshoots.
#pragma once

#include <array>
#include <optional>

#include "app/autoplay/level_targets.h"
#include "platform/vehicle/vehicle.h"

namespace app {

class Autopilot final : public platform::VehicleDriver {
public:
    explicit Autopilot(const LevelTargets& targets);

    void drive(platform::Vehicle& vehicle, float seconds) override;

    // Physics seconds driven so far, and when each leg was first seen over (for loading and
    // cages: reached; for parking: the level ended).
    double seconds() const { return seconds_; }
    std::optional<double> finishedAt(Leg leg) const { return finished_[static_cast<std::size_t>(leg)]; }

private:
    platform::DriveRequest toward(const platform::Vehicle& vehicle, Leg leg, glm::vec3 target);
    static platform::DriveRequest hold(float steer = 0.0f);

    const LevelTargets& targets_;
    float wheelbase_;  // m, front to rear axle
    Leg leg_ = Leg::Loading;
    bool holding_ = false;  // stopped on the final marker
    double seconds_ = 0.0;
    std::array<std::optional<double>, 4> finished_{};
};

}  // namespace app
