// Animal motion: the animator's states read from either family of parameters, gaits that blend
// without jumps, a fall and a rise, riders that stand and lean against the truck's acceleration,
// poses turned from the model's rest matrices, and nothing loaded or posed without a window.
#include "game/presentation/animal_motion.h"

#include <gtest/gtest.h>

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/model.h"
#include "engine/render/model_library.h"
#include "engine/render/model_renderer.h"
#include "game/presentation/animal_animation.h"
#include "platform/vehicle/vehicle_fixture.h"

namespace {

using game::motion::Blend;
using game::motion::Build;
using game::motion::Gait;
using game::motion::Pose;

constexpr float kFrame = 1.0f / 60.0f;

float widest(const Pose& p) {
    float m = 0.0f;
    for (float a : p.legs) m = std::max(m, std::abs(a));
    return m;
}

// The largest change of any angle of the pose from one frame to the next over `seconds`.
struct Stretch {
    float largestStep = 0.0f;
    float widestLeg = 0.0f;  // over the last second
    Blend blend;
};
Stretch drive(Blend blend, Gait gait, float seconds, bool riding = false, Build build = {}) {
    Stretch r;
    Pose last = game::motion::poseOf(blend, build);
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        game::motion::advance(blend, gait, riding, build, kFrame);
        const Pose p = game::motion::poseOf(blend, build);
        std::vector<float> now{p.bodyPitch, p.bodyRoll, p.fall, p.headPitch, p.headYaw, p.tailYaw, p.tailPitch, p.lift.y};
        std::vector<float> before{last.bodyPitch, last.bodyRoll, last.fall, last.headPitch, last.headYaw, last.tailYaw, last.tailPitch, last.lift.y};
        for (std::size_t k = 0; k < 4; ++k) {
            now.push_back(p.legs[k]);
            before.push_back(last.legs[k]);
        }
        for (std::size_t k = 0; k < now.size(); ++k) r.largestStep = std::max(r.largestStep, std::abs(now[k] - before[k]));
        if (i >= frames - 60) r.widestLeg = std::max(r.widestLeg, widest(p));
        last = p;
    }
    r.blend = blend;
    return r;
}

TEST(AnimalGait, EitherFamilyOfParametersNamesTheGait) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    const struct {
        std::vector<std::string> declared;
        std::vector<const char*> on;
        Gait gait;
    } cases[] = {
        {{}, {}, Gait::Stand},
        {{"idle", "run", "walk"}, {"idle"}, Gait::Stand},
        {{"idle", "run", "walk"}, {"walk"}, Gait::Walk},
        {{"idle", "run", "walk"}, {"run"}, Gait::Run},
        {{"Walking", "Idle", "LockBack", "GotAttacked", "Running"}, {"Walking"}, Gait::Walk},
        {{"Walking", "Idle", "LockBack", "GotAttacked", "Running"}, {"Running"}, Gait::Run},
        {{"Walking", "Idle", "LockBack", "GotAttacked", "Running"}, {"LockBack"}, Gait::LookBack},
        {{"Walking", "Idle", "LockBack", "GotAttacked", "Running"}, {"GotAttacked", "Running"}, Gait::Down},
        {{"Walking", "Idle", "LockBack", "GotAttacked", "Running"}, {"Idle"}, Gait::Stand},
    };
    for (const auto& c : cases) {
        eng::GameObject& o = eng::createObject("Animal");
        auto& animator = o.addComponent<eng::Animator>();
        for (const std::string& p : c.declared) animator.setBool(p, false);
        for (const char* p : c.on) animator.setBool(p, true);
        EXPECT_EQ(game::motion::gaitOf(animator), c.gait) << (c.on.empty() ? "none" : c.on.front());
    }
    // Asking for names an animator does not have writes nothing.
    EXPECT_TRUE(log.lines().empty());
}

TEST(AnimalGait, GaitsBlendWithoutJumpsAndSwingTheLegsAsTheyShould) {
    Stretch r = drive({}, Gait::Stand, 2.0f);
    EXPECT_LT(r.widestLeg, 0.01f) << "standing legs stay still";
    Stretch walk = drive(r.blend, Gait::Walk, 2.0f);
    EXPECT_NEAR(walk.widestLeg, 0.35f, 0.03f);
    Stretch run = drive(walk.blend, Gait::Run, 2.0f);
    EXPECT_NEAR(run.widestLeg, 0.6f, 0.05f);
    Stretch back = drive(run.blend, Gait::Stand, 2.0f);
    EXPECT_LT(back.widestLeg, 0.02f);
    // At 60 frames a second no angle moves more than a gallop's stride does in a frame (about
    // 5 degrees), whatever changes.
    for (const Stretch& x : {r, walk, run, back}) EXPECT_LT(x.largestStep, 0.12f);

    // The run's stride is quicker than the walk's, and a smaller animal's quicker still.
    auto strides = [](Gait gait, float legLength) {
        Blend b;
        double cycles = 0.0;
        for (int i = 0; i < 600; ++i) {
            const float before = b.stride;
            game::motion::advance(b, gait, false, Build{legLength, 0.0f}, kFrame);
            cycles += b.stride - before + (b.stride < before ? 1.0f : 0.0f);
        }
        return cycles;
    };
    EXPECT_GT(strides(Gait::Run, 0.7f), 1.5 * strides(Gait::Walk, 0.7f));
    EXPECT_GT(strides(Gait::Walk, 0.2f), 1.5 * strides(Gait::Walk, 0.7f));
}

TEST(AnimalGait, AnAttackedAnimalFallsOntoItsSideAndRisesAgain) {
    Stretch fall = drive({}, Gait::Down, 0.4f);
    const float half = game::motion::poseOf(fall.blend, {}).fall;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 1.2f);
    fall = drive(fall.blend, Gait::Down, 1.0f);
    EXPECT_NEAR(game::motion::poseOf(fall.blend, {}).fall, 1.5f, 1e-4f);
    EXPECT_LT(fall.largestStep, 0.09f);
    Stretch rise = drive(fall.blend, Gait::Stand, 1.5f);
    EXPECT_NEAR(game::motion::poseOf(rise.blend, {}).fall, 0.0f, 1e-4f);
    EXPECT_LT(rise.largestStep, 0.09f);
}

TEST(AnimalGait, RidersStandAndLeanAgainstTheVehiclesAcceleration) {
    // Told to walk on the bed, a rider keeps its feet.
    Stretch ride = drive({}, Gait::Walk, 2.0f, true);
    EXPECT_LT(ride.widestLeg, 0.1f);
    EXPECT_NEAR(ride.blend.riding, 1.0f, 1e-3f);

    const Build build;
    auto lean = [&](glm::vec3 acceleration, float seconds) {
        Blend b = ride.blend;
        for (float t = 0.0f; t < seconds; t += kFrame) {
            game::motion::advance(b, Gait::Stand, true, build, kFrame);
            game::motion::sway(b, acceleration, kFrame);
        }
        return b;
    };
    const Blend braking = lean({0.0f, 0.0f, -6.0f}, 1.0f);
    EXPECT_GT(game::motion::poseOf(braking, build).bodyPitch, 0.04f) << "leans forward, nose down";
    const Blend turning = lean({5.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_GT(game::motion::poseOf(turning, build).bodyRoll, 0.04f) << "leans out of a right turn";
    EXPECT_LE(std::abs(lean({0.0f, 0.0f, -100.0f}, 2.0f).tilt.x), 0.15f) << "within bounds";

    // Once the vehicle runs steady the lean dies away.
    Blend settled = braking;
    for (int i = 0; i < 240; ++i) game::motion::sway(settled, glm::vec3(0.0f), kFrame);
    EXPECT_LT(std::abs(settled.tilt.x), 0.01f);
}

// However long a frame, the lean's spring ends its steps and comes to rest where it leans to
// (a frame of 1e30 s once never ended: its steps no longer shortened what was left).
TEST(AnimalGait, ARidersLeanSettlesInAFrameOfAnyLength) {
    const glm::vec3 braking{0.0f, 0.0f, -6.0f};
    Blend steady;
    for (int i = 0; i < 30 * 60; ++i) game::motion::sway(steady, braking, 1.0f / 60.0f);
    for (float seconds : {20.0f, 1e6f, 1e30f, std::numeric_limits<float>::max()}) {
        Blend b;
        game::motion::sway(b, braking, seconds);
        EXPECT_NEAR(b.tilt.x, steady.tilt.x, 1e-4f) << seconds;
        EXPECT_NEAR(b.tilt.y, steady.tilt.y, 1e-4f) << seconds;
        EXPECT_NEAR(b.tiltRate.x, 0.0f, 1e-3f) << seconds;
    }
}

// A small model: the body raised 0.8 m, a head at its front, one front leg; no tail.
eng::Model smallModel() {
    eng::Model m;
    m.nodes.push_back({"body", -1, glm::translate(glm::mat4(1.0f), {0.0f, 0.8f, 0.0f}), {}});
    m.nodes.push_back({"head", 0, glm::translate(glm::mat4(1.0f), {0.0f, 0.2f, 0.9f}), {}});
    m.nodes.push_back({"leg_fl", 0, glm::translate(glm::mat4(1.0f), {-0.3f, -0.1f, 0.7f}), {}});
    m.boundsMin = {-0.4f, 0.0f, -1.0f};
    m.boundsMax = {0.4f, 1.4f, 1.2f};
    return m;
}

TEST(AnimalPose, NodesTurnAboutTheirPivotsFromTheModelsRest) {
    eng::Engine engine;
    const eng::Model model = smallModel();
    const game::motion::Rig rig(model);
    EXPECT_TRUE(rig.has(game::motion::Rig::LegFL));
    EXPECT_FALSE(rig.has(game::motion::Rig::Tail));
    EXPECT_FLOAT_EQ(rig.halfWidth, 0.4f);
    EXPECT_FLOAT_EQ(rig.legLength, 0.7f) << "the leg's pivot stands 0.8 - 0.1 m above the feet";

    eng::GameObject& o = eng::createObject("Cow");
    auto& renderer = o.addComponent<eng::ModelRenderer>();
    Pose pose;
    pose.legs[0] = 0.5f;
    pose.headPitch = 0.6f;
    game::motion::applyPose(renderer, rig, pose);

    ASSERT_NE(renderer.nodePose("leg_fl"), nullptr);
    const glm::mat4& leg = *renderer.nodePose("leg_fl");
    // The pivot stays where the rest puts it; the foot 0.6 m below swings back (-z).
    const glm::vec3 pivot = leg * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(glm::distance(pivot, glm::vec3(-0.3f, -0.1f, 0.7f)), 0.0f, 1e-5f);
    const glm::vec3 foot = leg * glm::vec4(0, -0.6f, 0, 1);
    EXPECT_NEAR(foot.z, 0.7f - 0.6f * std::sin(0.5f), 1e-5f);
    const glm::vec3 nose = *renderer.nodePose("head") * glm::vec4(0, 0, 0.3f, 1);
    EXPECT_LT(nose.y, 0.2f) << "a positive pitch brings the nose down";
    EXPECT_EQ(renderer.nodePose("tail"), nullptr) << "nodes the model lacks get no pose";
    EXPECT_EQ(renderer.nodePose("leg_l"), nullptr);

    // Fallen, the body lies on its left side: its top points to -x, its back at body height
    // comes down to about the ground beside the feet.
    pose = {};
    pose.fall = 1.5707963f;
    game::motion::applyPose(renderer, rig, pose);
    const glm::mat4& body = *renderer.nodePose("body");
    const glm::vec3 up = glm::normalize(glm::vec3(body * glm::vec4(0, 1, 0, 0)));
    EXPECT_NEAR(up.x, -1.0f, 1e-4f);
    const glm::vec3 centre = body * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(centre.y, 0.4f, 1e-4f) << "the centre lies half the body's width above the ground";
}

TEST(AnimalMotionComponent, HeadlessItFollowsTheAnimatorButLoadsAndPosesNothing) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    eng::GameObject& o = eng::createObject("Cow");
    auto& animator = o.addComponent<eng::Animator>();
    auto& states = o.addComponent<animation>();
    states.ani = &animator;
    auto& renderer = o.addComponent<eng::ModelRenderer>();
    renderer.model = "cow";
    auto& motion = o.addComponent<AnimalMotion>();
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    EXPECT_LT(motion.blend().walk, 1e-6f);
    states.Walk();
    engine.frame(kFrame);
    const float first = motion.blend().walk;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.2f) << "the walk blends in";
    for (int i = 0; i < 120; ++i) engine.frame(kFrame);
    EXPECT_GT(motion.blend().walk, 0.99f);

    // Frozen, the animal holds still.
    engine.time().setTimeScale(0.0f);
    const float stride = motion.blend().stride;
    engine.frame(kFrame);
    EXPECT_EQ(motion.blend().stride, stride);

    EXPECT_EQ(renderer.loadedModel(), nullptr);
    EXPECT_EQ(renderer.nodePose("body"), nullptr);
    EXPECT_EQ(engine.findService<eng::ModelLibrary>(), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

using RidingAnimal = vehicle_test::VehicleTest;

TEST_F(RidingAnimal, StandsOnTheBedAndLeansForwardWhenTheTruckBrakes) {
    eng::GameObject& cow = eng::createObject("Cow");
    cow.transform().setParent(&truck.root->transform(), false);
    auto& animator = cow.addComponent<eng::Animator>();
    cow.addComponent<animation>().ani = &animator;
    auto& motion = cow.addComponent<AnimalMotion>();
    motion.vehicle = truck.root;
    place(0.0f, 0.0f, 90.0f);  // driving along +x: the rider's own frame must be used
    seconds(0.5f);
    cow.getComponent<animation>()->Walk();
    controls(1.0f, 0.0f, 0.0f);
    seconds(4.0f);
    EXPECT_GT(speed(), 8.0f);
    EXPECT_NEAR(motion.blend().riding, 1.0f, 1e-3f);
    EXPECT_LT(motion.blend().walk, 1e-3f) << "a rider does not walk, whatever its animator says";
    EXPECT_LT(motion.blend().tilt.x, -0.01f) << "pressed back while the truck speeds up";
    controls(0.0f, 0.0f, 1.0f);
    float leanest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        engine.frame(1.0 / 60.0);
        leanest = std::max(leanest, motion.blend().tilt.x);
    }
    EXPECT_GT(leanest, 0.03f) << "thrown forward as it brakes";
    EXPECT_LT(std::abs(motion.blend().tilt.y), 0.02f) << "no sideways lean on a straight road";
}

}  // namespace
