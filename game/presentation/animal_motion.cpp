#include "game/presentation/animal_motion.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "platform/vehicle/vehicle.h"

ENG_REGISTER(AnimalMotion);

namespace game::motion {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kGravity = 9.81f;       // m/s²
constexpr float kBlendRate = 5.0f;      // 1/s: gaits settle within about half a second
constexpr float kFallSeconds = 0.8f;    // from standing to lying on its side
constexpr float kRiseSeconds = 1.2f;    // and back up
constexpr float kSwayHz = 1.1f;         // a rider's lean springs back at about this rate
constexpr float kSwayDamping = 0.3f;    // of the critical damping
constexpr float kSwaySettleSeconds = 10.0f;  // the lean's swing has died away by then
constexpr float kSwayPerAccel = 0.012f;  // rad of lean per m/s² of the vehicle's acceleration
constexpr float kSwayMax = 0.1f;         // rad: a hard stop or a sharp turn leans it about 6 degrees

bool on(const eng::Animator& a, std::string_view parameter) { return a.hasParameter(parameter) && a.getBool(parameter); }

float approach(float value, float target, float k) { return value + (target - value) * k; }

float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float wave(float cycles) { return std::sin(kTau * cycles); }

// Stride cycles per second of a leg of that length swinging as a pendulum.
float naturalHz(float legLength) { return std::sqrt(kGravity / std::max(legLength, 0.05f)) / kTau; }

}  // namespace

Gait gaitOf(const eng::Animator& a) {
    if (on(a, "GotAttacked")) return Gait::Down;
    if (on(a, "run") || on(a, "Running")) return Gait::Run;
    if (on(a, "walk") || on(a, "Walking")) return Gait::Walk;
    if (on(a, "LockBack")) return Gait::LookBack;
    return Gait::Stand;
}

void advance(Blend& b, Gait gait, bool riding, const Build& build, float seconds) {
    if (seconds <= 0.0f) return;
    const float k = 1.0f - std::exp(-kBlendRate * seconds);
    // A rider stands braced: it may look round or fall, but never walks off the bed.
    b.walk = approach(b.walk, gait == Gait::Walk && !riding ? 1.0f : 0.0f, k);
    b.run = approach(b.run, gait == Gait::Run && !riding ? 1.0f : 0.0f, k);
    b.look = approach(b.look, gait == Gait::LookBack ? 1.0f : 0.0f, k);
    b.riding = approach(b.riding, riding ? 1.0f : 0.0f, k);
    if (gait == Gait::Down) b.down = std::min(1.0f, b.down + seconds / kFallSeconds);
    else b.down = std::max(0.0f, b.down - seconds / kRiseSeconds);

    // The stride's pace slides from the walk's to the run's with their shares, so the legs never
    // jump when the gait changes.
    const float moving = b.walk + b.run;
    const float runShare = moving > 1e-4f ? b.run / moving : 0.0f;
    const float hz = naturalHz(build.legLength) * (1.3f + 1.2f * runShare);
    b.stride = std::fmod(b.stride + hz * seconds, 1.0f);
    b.clock += seconds;
}

void sway(Blend& b, glm::vec3 acceleration, float seconds) {
    // Leaning against the acceleration: forward when the vehicle brakes, outward in a turn.
    const glm::vec2 target = glm::clamp(glm::vec2(-acceleration.z, acceleration.x) * kSwayPerAccel, -kSwayMax, kSwayMax);
    const float omega = kTau * kSwayHz;
    // Small steps keep the spring steady however long the frame. Ten seconds damp the lean to
    // nothing, so a longer frame steps only its last ten and a huge one still ends.
    constexpr float kStep = 1.0f / 120.0f;
    float left = std::min(seconds, kSwaySettleSeconds);
    for (int steps = static_cast<int>(std::ceil(left / kStep)); steps > 0; --steps, left -= kStep) {
        const float h = std::min(left, kStep);
        const glm::vec2 accel = -omega * omega * (b.tilt - target) - 2.0f * kSwayDamping * omega * b.tiltRate;
        b.tiltRate += accel * h;
        b.tilt += b.tiltRate * h;
    }
}

Pose poseOf(const Blend& b, const Build& build) {
    Pose p;
    const float s = b.stride;
    const float down = smooth(0.0f, 1.0f, b.down);
    const float idle = std::clamp(1.0f - b.walk - b.run - b.look - down, 0.0f, 1.0f);
    const float clock = static_cast<float>(std::fmod(static_cast<double>(b.clock), 3600.0));

    // Grazing: the head goes down for a few seconds in every cycle of 11 to 16 s.
    const float cycle = 11.0f + 5.0f * build.seed;
    const float u = std::fmod(clock / cycle + build.seed, 1.0f);
    const float graze = smooth(0.35f, 0.45f, u) * (1.0f - smooth(0.75f, 0.85f, u)) * idle * (1.0f - b.riding);

    // Four legs: a walk in lateral sequence (each foot a quarter cycle after the last), a run
    // as a gallop (hind pair, then fore pair).
    constexpr std::array<float, 4> walkOffset{0.25f, 0.75f, 0.0f, 0.5f};
    constexpr std::array<float, 4> runOffset{0.5f, 0.6f, 0.0f, 0.1f};
    constexpr std::array<float, 4> sprawl{-0.25f, -0.25f, 0.25f, 0.25f};  // stiff legs of a fallen animal
    for (std::size_t i = 0; i < 4; ++i) {
        const float swing = b.walk * 0.35f * wave(s + walkOffset[i]) + b.run * 0.6f * wave(s + runOffset[i]);
        p.legs[i] = swing * (1.0f - down) + sprawl[i] * (down + 0.25f * b.riding);
    }
    for (std::size_t i = 0; i < 2; ++i)
        p.pair[i] = (b.walk * 0.5f + b.run * 0.8f) * wave(s + 0.5f * static_cast<float>(i)) * (1.0f - down) + 0.3f * down;

    // The body bobs twice a stride and rocks in the gallop; standing, it breathes.
    const float L = build.legLength;
    p.lift.y = L * (0.02f * b.walk + 0.06f * b.run) * (0.5f + 0.5f * std::cos(2.0f * kTau * s)) +
               idle * 0.004f * wave(clock / 3.2f + build.seed);
    p.bodyPitch = b.run * 0.07f * wave(s + 0.25f) + b.tilt.x * b.riding;
    p.bodyRoll = b.walk * 0.025f * wave(s) + b.tilt.y * b.riding;
    p.fall = down * 1.5f;

    // The head nods with the stride, looks round now and then, grazes, turns back, or drops.
    const float glance = 0.25f * wave(clock / 7.0f + 5.0f * build.seed) * (idle - graze);
    p.headPitch = b.walk * 0.06f * wave(2.0f * s) + b.run * 0.12f * wave(2.0f * s + 0.1f) +
                  graze * (0.7f + 0.05f * wave(clock * 1.5f)) - 0.15f * b.look + 0.3f * down;
    p.headYaw = glance + 1.1f * b.look;

    // The tail swishes while standing, swings with the walk and lifts in the run.
    p.tailYaw = idle * 0.25f * wave(clock / 1.7f + 3.0f * build.seed) + b.walk * 0.15f * wave(s) +
                b.run * 0.1f * wave(2.0f * s);
    p.tailPitch = -0.5f * b.run;
    return p;
}

Rig::Rig(const eng::Model& model) {
    for (std::size_t n = 0; n < kNodes; ++n) {
        index[n] = model.findNode(kNames[n]);
        rest[n] = index[n] >= 0 ? model.nodes[static_cast<std::size_t>(index[n])].local : glm::mat4(1.0f);
    }
    const float half = 0.5f * (model.boundsMax.x - model.boundsMin.x);
    if (half > 0.0f) halfWidth = half;
    // The legs' pivots in the model (parents come before their children), above the feet at 0.
    std::vector<glm::mat4> toModel(model.nodes.size());
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const eng::ModelNode& node = model.nodes[i];
        toModel[i] = node.parent < 0 ? node.local : toModel[static_cast<std::size_t>(node.parent)] * node.local;
    }
    float sum = 0.0f;
    int legs = 0;
    for (Node n : {LegFL, LegFR, LegRL, LegRR, LegL, LegR})
        if (has(n)) {
            sum += toModel[static_cast<std::size_t>(index[n])][3].y;
            ++legs;
        }
    if (legs > 0 && sum > 0.0f) legLength = sum / static_cast<float>(legs);
}

void applyPose(eng::ModelRenderer& renderer, const Rig& rig, const Pose& p) {
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    const glm::mat4 one(1.0f);
    auto set = [&](Rig::Node n, const glm::mat4& m) {
        if (rig.has(n)) renderer.setNodePose(Rig::kNames[n], m);
    };
    // The body falls about the ground edge at its left side: a turn about z brings the top to -x.
    const glm::vec3 edge{-rig.halfWidth, 0.0f, 0.0f};
    const glm::mat4 fall = glm::translate(one, edge) * glm::rotate(one, p.fall, z) * glm::translate(one, -edge);
    const glm::mat4 lean = glm::rotate(one, p.bodyPitch, x) * glm::rotate(one, p.bodyRoll, z);
    set(Rig::Body, glm::translate(one, p.lift) * fall * rig.rest[Rig::Body] * lean);
    set(Rig::Head, rig.rest[Rig::Head] * glm::rotate(one, p.headYaw, y) * glm::rotate(one, p.headPitch, x));
    const std::array<Rig::Node, 4> legs{Rig::LegFL, Rig::LegFR, Rig::LegRL, Rig::LegRR};
    for (std::size_t i = 0; i < legs.size(); ++i) set(legs[i], rig.rest[legs[i]] * glm::rotate(one, p.legs[i], x));
    set(Rig::LegL, rig.rest[Rig::LegL] * glm::rotate(one, p.pair[0], x));
    set(Rig::LegR, rig.rest[Rig::LegR] * glm::rotate(one, p.pair[1], x));
    set(Rig::Tail, rig.rest[Rig::Tail] * glm::rotate(one, p.tailYaw, y) * glm::rotate(one, p.tailPitch, x));
}

}  // namespace game::motion

void AnimalMotion::reflect(eng::TypeBuilder<AnimalMotion>& t) {
    t.field("vehicle", &AnimalMotion::vehicle);
}

void AnimalMotion::onStart() {
    animator_ = gameObject().getComponent<eng::Animator>();
    // Animals of a herd differ by where they stand: their breathing and grazing fall apart.
    const glm::vec3 at = transform().localPosition();
    const float h = std::sin(at.x * 12.9898f + at.y * 37.719f + at.z * 78.233f) * 43758.5453f;
    build_.seed = h - std::floor(h);
}

void AnimalMotion::onFrame() {
    const float seconds = eng::time().deltaTime();
    if (!searched_) {
        searched_ = true;
        eng::ModelRenderer* r = gameObject().getComponent<eng::ModelRenderer>();
        renderer_ = r ? r : gameObject().getComponentInChildren<eng::ModelRenderer>(true);
        if (eng::GameObject* v = vehicle.get()) vehicleBody_ = v->getComponent<platform::Vehicle>();
    }
    const bool riding = static_cast<bool>(vehicleBody_);
    const eng::Animator* animator = animator_.get();
    const game::motion::Gait gait = animator ? game::motion::gaitOf(*animator) : game::motion::Gait::Stand;
    game::motion::advance(blend_, gait, riding, build_, seconds);
    if (riding && seconds > 0.0f) game::motion::sway(blend_, riderAcceleration(seconds), seconds);

    findModel();
    if (rig_) game::motion::applyPose(*renderer_, *rig_, game::motion::poseOf(blend_, build_));
}

void AnimalMotion::findModel() {
    eng::ModelRenderer* renderer = renderer_.get();
    const eng::Model* model = renderer ? renderer->loadedModel() : nullptr;
    if (model == model_) return;
    model_ = model;
    rig_ = model ? std::make_unique<game::motion::Rig>(*model) : nullptr;
    // The stride keeps its phase; only its pace takes the model's legs.
    if (rig_) build_.legLength = rig_->legLength;
}

glm::vec3 AnimalMotion::riderAcceleration(float seconds) {
    const glm::vec3 velocity = vehicleBody_->velocity();
    const glm::vec3 change = haveVelocity_ ? velocity - lastVelocity_ : glm::vec3(0.0f);
    lastVelocity_ = velocity;
    haveVelocity_ = true;
    // The bed's own frame: the rider leans across and along the truck.
    glm::vec3 local = glm::inverse(transform().rotation()) * (change / seconds);
    const float size = glm::length(local);
    constexpr float kMax = 12.0f;  // m/s²: a placement by code is no crash into a wall
    if (size > kMax) local *= kMax / size;
    return local;
}
