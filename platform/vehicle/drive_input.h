// The driving input: what the player (or the autopilot) asks of a vehicle, in a driver's terms,
// from several sources at once (the keyboard, the on-screen controls, a game controller, the
// autopilot). Each source keeps its request until it changes it or lets go; the vehicle reads
// them together:
//   steer: the sources' sum, kept within -1 (full left) and 1 (full right);
//   accelerate, brake, handbrake: the strongest source's, 0 to 1.
//
// The pedals become the vehicle's controls by its speed along its heading:
//   accelerate drives forward, but first brakes while the vehicle still rolls backwards;
//   brake brakes while it rolls forward and reverses once it (nearly) stands;
//   handbrake brakes and never drives;
//   accelerate goes before brake (both held drive forward), handbrake before both.
#pragma once

#include <array>
#include <optional>

namespace platform {

struct DriveRequest {
    float steer = 0.0f;       // -1 full left to 1 full right
    float accelerate = 0.0f;  // 0 to 1
    float brake = 0.0f;       // 0 to 1: brakes, then reverses
    float handbrake = 0.0f;   // 0 to 1: brakes only
};

enum class DriveSource { Keyboard, Screen, Gamepad, Autopilot };
inline constexpr int kDriveSourceCount = 4;

// The vehicle's own controls (vehicle.h): throttle -1 full reverse to 1 full forward, steer -1
// to 1, brake 0 to 1.
struct VehicleControls {
    float throttle = 0.0f;
    float steer = 0.0f;
    float brake = 0.0f;
};

class DriveInput {
public:
    // m/s: the brake pedal reverses, and accelerate drives, once the vehicle rolls the wrong way
    // slower than this.
    static constexpr float kReverseBelow = 0.5f;

    // Values out of range are kept within it; NaN counts as 0.
    void set(DriveSource source, const DriveRequest& request);
    void release(DriveSource source);
    void releaseAll();

    // Some source holds a request.
    bool engaged() const;
    bool engaged(DriveSource source) const { return requests_[index(source)].has_value(); }
    // What the sources ask together.
    DriveRequest combined() const;

    // The vehicle's controls for a request at a forward speed (m/s, negative backwards).
    static VehicleControls controlsFor(const DriveRequest& request, float forwardSpeed);

private:
    static std::size_t index(DriveSource s) { return static_cast<std::size_t>(s); }

    std::array<std::optional<DriveRequest>, kDriveSourceCount> requests_{};
};

// Moves `value` towards `target` by at most `step` (a digital control's steering, which turns
// at a steady rate rather than jumping to full lock).
float approach(float value, float target, float step);

}  // namespace platform
