// Animal motion: an animal's animator states shown as what the window draws. Legs swing while it
// walks or runs, the head bobs, grazes or looks back, the body breathes while it stands, falls
// onto its side when it is attacked, and sways while it rides on a vehicle (standing, never
// walking there). Gaits blend into each other over a fraction of a second.
//
// Presentation only: the component reads the animator's parameters, the scaled frame time and
// the vehicle's velocity, and writes nothing but node poses of the animal's ModelRenderer, and
// those only once that renderer has drawn its model. Headless runs load no model and stay as they
// are; a frozen game (time scale 0) freezes the animals too.
//
// The model's nodes, by name: "body" (the root), "head" (pivot at the neck), "leg_fl", "leg_fr",
// "leg_rl", "leg_rr" (pivot at the top of the leg; a turn about local x swings it), "tail"; birds
// have "leg_l" and "leg_r". Nodes a model lacks are left alone. Poses turn each node from its rest
// matrix in the model. Model origin at the feet, facing +z.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {
struct Model;
class ModelRenderer;
}  // namespace eng
namespace platform {
class Vehicle;
}

namespace game::motion {

enum class Gait { Stand, Walk, Run, LookBack, Down };

// The gait the animator's parameters ask for, from either family of states (farm: "idle",
// "walk", "run"; wild: "Idle", "Walking", "Running", "LockBack", "GotAttacked"). Nothing on, or
// an idle state: Stand. Reads only parameters the animator has, so it writes no error line.
Gait gaitOf(const eng::Animator& animator);

// The blended state of one animal, advanced every frame.
struct Blend {
    float walk = 0.0f;       // 0 to 1: how much of the walk shows
    float run = 0.0f;        // 0 to 1: how much of the run shows
    float look = 0.0f;       // 0 to 1: the head turned back
    float down = 0.0f;       // 0 standing to 1 lying on its side
    float riding = 0.0f;     // 0 to 1: standing braced on a vehicle (no grazing)
    float stride = 0.0f;     // stride cycles so far (its fraction is where the legs are)
    float clock = 0.0f;      // s of scaled time since the animal started
    glm::vec2 tilt{0.0f};    // rad: pitch (nose down positive) and roll of a rider's sway
    glm::vec2 tiltRate{0.0f};  // rad/s
};

struct Build {
    float legLength = 0.7f;  // m, hip height: sets the pace of the stride (the model's, once drawn)
    float seed = 0.0f;       // 0 to 1: where this animal's breathing and grazing stand in their cycles
};

// Moves the blend on by `seconds` towards what `gait` asks. A rider stands whatever the gait.
void advance(Blend& blend, Gait gait, bool riding, const Build& build, float seconds);
// A rider's sway: `acceleration` of the vehicle in the rider's frame (x right, z forward), m/s².
// The body leans against it on a damped spring.
void sway(Blend& blend, glm::vec3 acceleration, float seconds);

// Angles in radians: a positive turn about x brings the nose (or a foot) down and back.
struct Pose {
    glm::vec3 lift{0.0f};  // m, the body's offset in the model
    float bodyPitch = 0.0f;
    float bodyRoll = 0.0f;
    float fall = 0.0f;  // about the ground edge at the animal's left side
    float headPitch = 0.0f;
    float headYaw = 0.0f;
    std::array<float, 4> legs{};  // front left, front right, rear left, rear right
    std::array<float, 2> pair{};  // a bird's left and right leg
    float tailYaw = 0.0f;
    float tailPitch = 0.0f;
};

Pose poseOf(const Blend& blend, const Build& build);

// The nodes a pose turns, found in a model: their indices (-1: none) and rest matrices.
struct Rig {
    enum Node { Body, Head, LegFL, LegFR, LegRL, LegRR, LegL, LegR, Tail, kNodes };
    static constexpr std::array<const char*, kNodes> kNames{"body", "head", "leg_fl", "leg_fr", "leg_rl",
                                                           "leg_rr", "leg_l", "leg_r", "tail"};
    std::array<int, kNodes> index{};
    std::array<glm::mat4, kNodes> rest{};
    float halfWidth = 0.3f;  // m: the body's half width, the lever of a fall
    float legLength = 0.7f;  // m: how high the legs' pivots stand above the feet, on average

    explicit Rig(const eng::Model& model);
    bool has(Node n) const { return index[n] >= 0; }
};

// Sets the pose of every node the rig has on the renderer.
void applyPose(eng::ModelRenderer& renderer, const Rig& rig, const Pose& pose);

}  // namespace game::motion

// On an animal's object, beside its Animator: shows the animator's states as motion (above).
class AnimalMotion : public eng::Component {
public:
    eng::Ref<eng::GameObject> vehicle;    // the vehicle it rides on; none for animals on the ground

    const game::motion::Blend& blend() const { return blend_; }

    void onStart() override;
    void onFrame() override;

    static void reflect(eng::TypeBuilder<AnimalMotion>& t);

private:
    void findModel();
    glm::vec3 riderAcceleration(float seconds);

    bool searched_ = false;  // for the renderer and the vehicle, once
    eng::Ref<platform::Vehicle> vehicleBody_;

    game::motion::Blend blend_;
    game::motion::Build build_;
    eng::Ref<eng::Animator> animator_;
    eng::Ref<eng::ModelRenderer> renderer_;
    const eng::Model* model_ = nullptr;
    std::unique_ptr<game::motion::Rig> rig_;
    glm::vec3 lastVelocity_{0.0f};
    bool haveVelocity_ = false;
};
