#include "platform/vehicle/vehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/engine.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/ground_raycaster.h"

namespace platform {

ENG_REGISTER(Vehicle);

namespace {

// Bullet's wheel frame: x right, y up, z forward, like the engine's objects.
constexpr int kRightAxis = 0;
constexpr int kUpAxis = 1;
constexpr int kForwardAxis = 2;
const btVector3 kWheelDown(0, -1, 0);
// Pointing left makes the tyre model roll a wheel towards +z for a positive engine force.
const btVector3 kWheelAxle(-1, 0, 0);

constexpr std::size_t kSteeredWheels = 2;  // the first two: the front pair
constexpr float kReverseShare = 1.0f / 3.0f;
// The engine force fades from full at 90 % of the top speed to none at it.
constexpr float kGovernorBand = 0.1f;
// Springs never give up: their force is limited only by how far they can be pushed in.
constexpr float kUnlimitedSpringForce = 1.0e7f;  // N

// A move of the chassis's object smaller than these is no placing by code.
constexpr float kPlacedDistance = 1.0e-4f;  // m
constexpr float kPlacedTurn = 1.0e-5f;      // between axis directions: about 0.0006 degrees

float governor(float speed, float top) {
    if (top <= 0.0f) return 0.0f;
    return std::clamp((top - speed) / (kGovernorBand * top), 0.0f, 1.0f);
}

}  // namespace

// The vehicle's part in Bullet's step: an action, which Bullet runs right after it has moved
// the bodies. Everything Bullet needs lives here and only while the vehicle is enabled.
class Vehicle::Action final : public btActionInterface {
public:
    explicit Action(Vehicle& owner) : owner_(owner) {}
    ~Action() override { detach(); }

    void attach(btDiscreteDynamicsWorld& world) {
        if (world_) return;
        world_ = &world;
        world_->addAction(this);
    }
    void detach() {
        if (!world_) return;
        world_->removeAction(this);
        world_ = nullptr;
    }
    void restNext() { restNext_ = true; }

    // The chassis while it is in Bullet's world; else null.
    btRigidBody* chassis() const {
        eng::Rigidbody* rigidbody = owner_.gameObject().getComponent<eng::Rigidbody>();
        btRigidBody* body = rigidbody ? rigidbody->bulletBody() : nullptr;
        return body && body->isInWorld() && !body->isStaticOrKinematicObject() ? body : nullptr;
    }
    const btRaycastVehicle* vehicle() const { return vehicle_.get(); }

    void updateAction(btCollisionWorld* world, btScalar step) override {
        btRigidBody* body = chassis();
        if (!body) {
            // Out of the simulation: it comes back at rest wherever it is put.
            restNext_ = true;
            return;
        }
        if (!vehicle_ || vehicle_->getRigidBody() != body) build(*body, *world);
        const eng::Transform& t = owner_.transform();
        const btTransform placed = eng::toBt(t.rotation(), t.position());
        if (restNext_ || movedByCode(placed)) putAtRest(*body, placed);
        if (owner_.driver_) owner_.driver_->drive(owner_, step);
        owner_.followInput();
        tune();
        applyControls(step);
        vehicle_->updateVehicle(step);
        last_ = body->getWorldTransform();
    }
    void debugDraw(btIDebugDraw*) override {}

private:
    void build(btRigidBody& body, btCollisionWorld& world) {
        vehicle_.reset();
        raycaster_ = std::make_unique<GroundRaycaster>(world, body);
        vehicle_ = std::make_unique<btRaycastVehicle>(btRaycastVehicle::btVehicleTuning(), &body, raycaster_.get());
        vehicle_->setCoordinateSystem(kRightAxis, kUpAxis, kForwardAxis);
        if (mounts_.empty()) {
            // Read once: from here on the vehicle itself moves the wheel objects.
            const glm::mat4 toVehicle = glm::inverse(owner_.transform().localToWorld());
            for (const auto& wheel : owner_.wheels) {
                const glm::vec3 centre = wheel ? glm::vec3(toVehicle * glm::vec4(wheel->transform().position(), 1.0f))
                                               : glm::vec3(0.0f);
                mounts_.push_back(centre + glm::vec3(0.0f, owner_.suspensionRestLength, 0.0f));
            }
        }
        btRaycastVehicle::btVehicleTuning tuning;
        for (std::size_t i = 0; i < mounts_.size(); ++i)
            vehicle_->addWheel(eng::toBt(mounts_[i]), kWheelDown, kWheelAxle, owner_.suspensionRestLength,
                               owner_.wheelRadius, tuning, i < kSteeredWheels);
        restNext_ = true;
    }

    // Fields changed by code take effect at the next step.
    void tune() {
        for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
            btWheelInfo& w = vehicle_->getWheelInfo(i);
            w.m_suspensionRestLength1 = owner_.suspensionRestLength;
            w.m_wheelsRadius = owner_.wheelRadius;
            w.m_suspensionStiffness = owner_.suspensionStiffness;
            w.m_wheelsDampingCompression = owner_.suspensionCompressionDamping;
            w.m_wheelsDampingRelaxation = owner_.suspensionRelaxationDamping;
            w.m_frictionSlip = owner_.frictionSlip;
            w.m_rollInfluence = owner_.rollInfluence;
            w.m_maxSuspensionTravelCm = owner_.suspensionRestLength * 100.0f;
            w.m_maxSuspensionForce = kUnlimitedSpringForce;
        }
    }

    bool movedByCode(const btTransform& placed) const {
        if (!last_) return true;
        if (placed.getOrigin().distance(last_->getOrigin()) > kPlacedDistance) return true;
        // Rotations go through the object's quaternion and back, so they differ in the last bits.
        for (int i = 0; i < 3; ++i)
            if (placed.getBasis().getColumn(i).distance(last_->getBasis().getColumn(i)) > kPlacedTurn) return true;
        return false;
    }

    void putAtRest(btRigidBody& body, const btTransform& pose) {
        const btVector3 zero(0, 0, 0);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.setLinearVelocity(zero);
        body.setAngularVelocity(zero);
        body.setInterpolationLinearVelocity(zero);
        body.setInterpolationAngularVelocity(zero);
        body.clearForces();
        vehicle_->resetSuspension();
        for (int i = 0; i < vehicle_->getNumWheels(); ++i) vehicle_->getWheelInfo(i).m_deltaRotation = 0.0f;
        restNext_ = false;
    }

    void applyControls(float step) {
        const float speed = owner_.forwardSpeed();
        const float steering = glm::radians(owner_.maxSteerAngle) * owner_.steer_;
        float engine = 0.0f;
        if (owner_.brake_ <= 0.0f) {
            engine = owner_.throttle_ * owner_.maxEngineForce;
            if (engine > 0.0f) engine *= governor(speed, owner_.maxSpeed);
            if (engine < 0.0f) engine *= governor(-speed, owner_.maxSpeed * kReverseShare);
        }
        const int wheels = vehicle_->getNumWheels();
        const int driven = std::max(0, wheels - static_cast<int>(kSteeredWheels));
        // The tyre model takes a brake as the largest impulse it may use to stop a wheel (it
        // brakes only wheels without an engine force).
        float braking = owner_.rollingResistance;
        if (owner_.brake_ > 0.0f) braking = owner_.brake_ * owner_.maxBrakeForce;
        else if (owner_.throttle_ == 0.0f) braking += owner_.engineBraking;
        const float brakeImpulse = wheels > 0 ? braking * step / static_cast<float>(wheels) : 0.0f;
        for (int i = 0; i < wheels; ++i) {
            const bool steered = static_cast<std::size_t>(i) < kSteeredWheels;
            vehicle_->setSteeringValue(steered ? steering : 0.0f, i);
            vehicle_->applyEngineForce(!steered && driven > 0 ? engine / static_cast<float>(driven) : 0.0f, i);
            vehicle_->setBrake(brakeImpulse, i);
        }
    }

    Vehicle& owner_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    std::unique_ptr<GroundRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    std::vector<glm::vec3> mounts_;   // per wheel: where its spring hangs in the vehicle, m
    std::optional<btTransform> last_;  // the chassis as the last step left it
    bool restNext_ = true;
};

Vehicle::Vehicle() = default;
Vehicle::~Vehicle() = default;

void Vehicle::reflect(eng::TypeBuilder<Vehicle>& t) {
    auto positive = [](float v) {
        if (!(v > 0.0f)) throw eng::FieldError("must be more than 0");
    };
    auto notNegative = [](float v) {
        if (v < 0.0f) throw eng::FieldError("must not be negative");
    };
    t.field("wheels", &Vehicle::wheels)
        .field("wheelRadius", &Vehicle::wheelRadius, positive)
        .field("suspensionRestLength", &Vehicle::suspensionRestLength, positive)
        .field("suspensionStiffness", &Vehicle::suspensionStiffness, positive)
        .field("suspensionCompressionDamping", &Vehicle::suspensionCompressionDamping, notNegative)
        .field("suspensionRelaxationDamping", &Vehicle::suspensionRelaxationDamping, notNegative)
        .field("frictionSlip", &Vehicle::frictionSlip, notNegative)
        .field("rollInfluence", &Vehicle::rollInfluence, notNegative)
        .field("maxEngineForce", &Vehicle::maxEngineForce, notNegative)
        .field("maxBrakeForce", &Vehicle::maxBrakeForce, notNegative)
        .field("rollingResistance", &Vehicle::rollingResistance, notNegative)
        .field("engineBraking", &Vehicle::engineBraking, notNegative)
        .field("maxSteerAngle", &Vehicle::maxSteerAngle, notNegative)
        .field("maxSpeed", &Vehicle::maxSpeed, notNegative)
        .op("SetThrottle", &Vehicle::SetThrottle)
        .op("SetSteer", &Vehicle::SetSteer)
        .op("SetBrake", &Vehicle::SetBrake)
        .op("Stop", &Vehicle::Stop)
        .lint([](const Vehicle& v) {
            std::vector<std::string> faults;
            if (v.wheels.size() != 4)
                faults.push_back("wheels has " + std::to_string(v.wheels.size()) + " entries; a vehicle has 4");
            for (std::size_t i = 0; i < v.wheels.size(); ++i)
                if (!v.wheels[i]) faults.push_back("wheels entry " + std::to_string(i) + " is empty");
            return faults;
        });
}

void Vehicle::setThrottle(float value) { throttle_ = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f; }
void Vehicle::setSteer(float value) { steer_ = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f; }
void Vehicle::setBrake(float value) { brake_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

void Vehicle::stop() {
    throttle_ = steer_ = brake_ = 0.0f;
    input_.releaseAll();
    followed_ = false;
    if (action_) action_->restNext();
}

void Vehicle::request(DriveSource source, const DriveRequest& r) {
    input_.set(source, r);
    followInput();
}

void Vehicle::release(DriveSource source) {
    input_.release(source);
    followInput();
}

void Vehicle::followInput() {
    if (!input_.engaged()) {
        if (followed_) throttle_ = steer_ = brake_ = 0.0f;
        followed_ = false;
        return;
    }
    const VehicleControls c = DriveInput::controlsFor(input_.combined(), forwardSpeed());
    setThrottle(c.throttle);
    setSteer(c.steer);
    setBrake(c.brake);
    followed_ = true;
}

void Vehicle::onEnable() {
    if (!action_) action_ = std::make_unique<Action>(*this);
    auto& physics = gameObject().world().engine().service<eng::PhysicsWorld>();
    action_->attach(physics.bulletWorld());
    // Switched back on, it starts at rest where it stands.
    action_->restNext();
}

void Vehicle::onDisable() {
    if (action_) action_->detach();
}

glm::vec3 Vehicle::position() const {
    const btRigidBody* body = action_ ? action_->chassis() : nullptr;
    return body ? eng::toGlm(body->getWorldTransform().getOrigin()) : transform().position();
}

glm::vec3 Vehicle::forward() const {
    const btRigidBody* body = action_ ? action_->chassis() : nullptr;
    if (!body) return transform().forward();
    return eng::toGlm(body->getWorldTransform().getBasis().getColumn(kForwardAxis));
}

glm::vec3 Vehicle::velocity() const {
    const btRigidBody* body = action_ ? action_->chassis() : nullptr;
    return body ? eng::toGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

float Vehicle::forwardSpeed() const { return glm::dot(velocity(), forward()); }

int Vehicle::wheelsOnGround() const {
    const btRaycastVehicle* vehicle = action_ ? action_->vehicle() : nullptr;
    if (!vehicle) return 0;
    int count = 0;
    for (int i = 0; i < vehicle->getNumWheels(); ++i) count += vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact;
    return count;
}

void Vehicle::onFrame() {
    const btRaycastVehicle* vehicle = action_ ? action_->vehicle() : nullptr;
    if (!vehicle) return;
    // The wheel objects show where the last step left each wheel: spring, steering and spin.
    const int count = std::min(vehicle->getNumWheels(), static_cast<int>(wheels.size()));
    for (int i = 0; i < count; ++i) {
        eng::GameObject* wheel = wheels[static_cast<std::size_t>(i)].get();
        if (!wheel) continue;
        const btTransform& pose = vehicle->getWheelInfo(i).m_worldTransform;
        wheel->transform().setPosition(eng::toGlm(pose.getOrigin()));
        wheel->transform().setRotation(eng::toGlm(pose.getRotation()));
    }
}

}  // namespace platform
