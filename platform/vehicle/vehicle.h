// The car-physics stand-in: a wheeled vehicle on Bullet's raycast vehicle.
//
// The vehicle sits on an object with a Rigidbody (the chassis; its colliders are the chassis's
// parts, usually on child objects). Each physics step, after Bullet has moved the chassis, the
// vehicle casts one ray per wheel down to the solid colliders below (triggers and its own parts
// are never hit), pushes the chassis up on its springs and drives, brakes and steers it through
// the tyres. Frames then turn the wheel objects to match.
//
// Axes follow the engine: the vehicle's forward is its object's local +z, right is +x, up is +y.
// Steering to the right (positive) turns the nose towards +x, as a positive turn about y does.
//
// Placing by code: when code moves or turns the chassis's object between steps, the next step
// puts the vehicle there at rest (no speed, springs at their rest length), whatever it was doing.
//
// Controls are three numbers that hold until changed: throttle, steer and brake. Code may set
// them; drivers use the driving input (drive_input.h): the keyboard, the on-screen controls, a
// game controller and the autopilot each hold a request there, and while any of them does, the
// controls follow the requests together (set at once, and again at each step, whose speed decides
// between braking and reversing). When the last one lets go, the controls go back to rest.
// A VehicleDriver called every physics step (an autopilot) sees the vehicle exactly as the step
// does, whatever the frame length.
//
// Off the throttle and the brake the engine holds the vehicle back (engine braking), so it does
// not coast on for long.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "platform/vehicle/drive_input.h"

namespace platform {

class Vehicle;

// Drives a vehicle every physics step, before its controls act.
class VehicleDriver {
public:
    virtual ~VehicleDriver() = default;
    // seconds: the length of the step (0.02 s).
    virtual void drive(Vehicle& vehicle, float seconds) = 0;
};

class Vehicle : public eng::Component {
public:
    Vehicle();
    ~Vehicle() override;

    // The wheels, in this order: front left, front right, rear left, rear right. The front pair
    // steers, the rear pair drives, all four brake. Where each wheel object sits in the vehicle
    // when the vehicle first runs is where its centre hangs with the springs fully extended.
    std::vector<eng::Ref<eng::GameObject>> wheels;
    float wheelRadius = 0.5f;                   // m
    float suspensionRestLength = 0.6f;          // m, from a wheel's mount down to its centre, fully extended
    float suspensionStiffness = 39.24f;         // N/m per kg of chassis: four wheels sink g / (4 x this) = 6.25 cm
    float suspensionCompressionDamping = 4.4f;  // N s/m per kg of chassis, while a spring is pushed in
    float suspensionRelaxationDamping = 2.3f;   // N s/m per kg of chassis, while it springs back
    float frictionSlip = 1.2f;                  // tyre grip: friction coefficient against the ground
    float rollInfluence = 0.1f;                 // 0 to 1: how much the side forces tip the chassis over
    float maxEngineForce = 6300.0f;             // N, both driven wheels together, at full throttle
    float maxBrakeForce = 15000.0f;             // N, all wheels together, at full brake
    float rollingResistance = 300.0f;           // N, all wheels together, while the brake is off
    float engineBraking = 2700.0f;              // N, all wheels together, while throttle and brake are off
    float maxSteerAngle = 35.0f;                // degrees, of the front wheels at full steer
    float maxSpeed = 19.5f;                     // m/s forward (70 km/h); backwards a third of it

    // Controls, kept within their ranges. Braking cuts the engine (the tyre model brakes only
    // wheels that are not driven).
    void setThrottle(float value);  // -1 full reverse to 1 full forward
    void setSteer(float value);     // -1 full left to 1 full right
    void setBrake(float value);     // 0 to 1
    float throttle() const { return throttle_; }
    float steer() const { return steer_; }
    float brake() const { return brake_; }
    // Releases the controls (and every driver's request) and brings the vehicle to rest where it
    // stands at the next step.
    void stop();

    // The driving input: a source's request, held until it changes it or lets go.
    void request(DriveSource source, const DriveRequest& request);
    void release(DriveSource source);
    const DriveInput& input() const { return input_; }

    // The driver called every step (null: none). It must outlive its place here or be unset.
    void setDriver(VehicleDriver* driver) { driver_ = driver; }
    VehicleDriver* driver() const { return driver_; }

    // Where the chassis is as the physics has it (its object's values before the first step).
    glm::vec3 position() const;  // m, world
    glm::vec3 forward() const;   // unit, world
    glm::vec3 velocity() const;  // m/s, world
    // m/s along forward; negative while rolling backwards.
    float forwardSpeed() const;
    // Wheels whose ray found ground in the last step.
    int wheelsOnGround() const;
    // Physics steps the vehicle has run since it was last put at rest (placed by code, stopped,
    // or first run).
    long long stepsSinceRest() const { return stepsSinceRest_; }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    static void reflect(eng::TypeBuilder<Vehicle>& t);

    void SetThrottle(float value) { setThrottle(value); }
    void SetSteer(float value) { setSteer(value); }
    void SetBrake(float value) { setBrake(value); }
    void Stop() { stop(); }

private:
    class Action;
    friend class Action;
    // The controls from the driving input, while a source holds a request; at rest when the last
    // one has let go.
    void followInput();

    float throttle_ = 0.0f;
    float steer_ = 0.0f;
    float brake_ = 0.0f;
    VehicleDriver* driver_ = nullptr;
    DriveInput input_;
    bool followed_ = false;  // the controls came from the driving input
    long long stepsSinceRest_ = 0;
    std::unique_ptr<Action> action_;
};

}  // namespace platform
