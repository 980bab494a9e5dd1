// The frame: the order of its steps, the clocks and the fixed steps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "support/probe.h"
#include "support/temp_assets.h"

namespace {

using eng::GameObject;
using eng::Time;
using Lines = std::vector<std::string>;

// Each hook, call and routine here logs a line whose digit gives its place in the frame, so one
// captured log shows the whole order.
struct FrameStepper : eng::Component {
    void onStart() override { eng::log("2 start"); }
    void onFrame() override { eng::log("4 frame"); }
    void onSceneLoaded(int) override { eng::log("7 scene loaded"); }
    void Mark() { eng::log("5 delayed call"); }
    // Started between frames, this resumes within the very next frame, after the frame hooks and
    // the delayed calls.
    eng::Routine next() {
        co_await eng::nextFrame();
        eng::log("6 routine");
    }
    // Resumes after the scene load and its hooks, but before marked objects are destroyed.
    eng::Routine last() {
        co_await eng::endOfFrame();
        eng::log("8 end of frame");
    }
    // The string is what invoke("Mark", ...) looks up, so the two must stay the same.
    static void reflect(eng::TypeBuilder<FrameStepper>& t) { t.op("Mark", &FrameStepper::Mark); }
};
ENG_REGISTER(FrameStepper);

struct StepCounter : eng::FixedStepClient {
    int steps = 0;
    bool logSteps = false;
    // The step length is the same whatever the frame's length or the time scale; only the number
    // of steps varies.
    void fixedStep(double seconds) override {
        EXPECT_DOUBLE_EQ(seconds, eng::Time::kFixedStep);
        ++steps;
        if (logSteps) eng::log("3 fixed step");
    }
};

TEST(Frame, StepsRunInOrder) {
    support::TempAssets assets;
    assets.buildList({"S1"});
    assets.scene("S1", R"({"objects": [{"name": "New", "components": [{"type": "SupportProbe"}]}]})");
    // Declared before the engine, so it outlives the engine that calls it.
    StepCounter physics;
    physics.logSteps = true;
    eng::Engine engine(assets.options());
    eng::ConsoleCapture log(engine.console());
    engine.addFixedStepClient(physics);

    // Everything is requested between frames, so it all falls due in the next one. The two
    // objects survive the load so that the load does not carry out their destruction.
    GameObject& host = eng::createObject("Host");
    eng::keepOnLoad(host);
    auto& stepper = host.addComponent<FrameStepper>();
    // A delay of 0 still waits for the next frame: a call made at once would log before the clear
    // below and be missing from the list.
    stepper.invoke("Mark", 0.0);
    stepper.startRoutine(stepper.next());
    stepper.startRoutine(stepper.last());
    GameObject& victim = eng::createObject("V");
    victim.addComponent<support::SupportProbe>();
    eng::keepOnLoad(victim);
    eng::destroy(victim);
    engine.scenes().loadScene("S1");
    // Drops V's creation and enable lines, leaving only what the frame itself logs.
    log.clear();

    // A frame of exactly one fixed step makes the step line appear once.
    engine.frame(Time::kFixedStep);
    // New is created after the start hooks of this frame have run, so it has no start line yet. V,
    // already marked, gets neither start nor loaded hook, only its two closing lines.
    EXPECT_EQ(log.texts(), (Lines{"2 start", "3 fixed step", "4 frame", "5 delayed call", "6 routine", "New create",
                                  "New enable", "7 scene loaded", "New loaded 0", "8 end of frame", "V disable",
                                  "V destroy"}));
    EXPECT_TRUE(log.texts("error").empty());
    engine.removeFixedStepClient(physics);
}

TEST(Frame, ClocksFollowTheTimeScale) {
    struct Case {
        float scale;
        double delta;
        float scaledDelta;
        int fixedSteps;  // over three frames
    };
    // With steps of 0.02 s, the first row gives 3 x 0.05 = 0.15 s, so 7 steps with 0.01 s left
    // over. The third gives 0.02 s a frame, right on the boundary, so rounding must not cost a
    // step.
    const Case cases[] = {
        {1.0f, 0.05, 0.05f, 7},
        {0.5f, 0.1, 0.05f, 7},
        {2.0f, 0.01, 0.02f, 3},
        {0.0f, 0.1, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("time scale " + std::to_string(c.scale));
        StepCounter physics;
        // A new engine for each case starts the clocks and the leftover step time from zero.
        eng::Engine engine;
        engine.addFixedStepClient(physics);
        engine.time().setTimeScale(c.scale);
        for (int i = 0; i < 3; ++i) engine.frame(c.delta);
        const Time& t = engine.time();
        EXPECT_FLOAT_EQ(t.deltaTime(), c.scaledDelta);
        EXPECT_FLOAT_EQ(t.realDeltaTime(), static_cast<float>(c.delta));
        // The expected value comes from a float, hence a wider tolerance than for real time, which
        // is compared in doubles.
        EXPECT_NEAR(t.scaledTime(), 3 * c.scaledDelta, 1e-6);
        EXPECT_NEAR(t.realTime(), 3 * c.delta, 1e-9);
        EXPECT_EQ(t.frameCount(), 3u);
        EXPECT_EQ(physics.steps, c.fixedSteps);
        engine.removeFixedStepClient(physics);
    }
}

// A long frame runs at most 25 physics steps (0.5 s of scaled time) and drops the rest, while
// the frame's own scaled delta stays whole; the next short frame steps as usual.
TEST(Frame, PhysicsCatchesUpAtMostHalfASecondAFrame) {
    struct Case {
        float scale;
        double delta;
        int steps;
    };
    // Scaled time decides, not real time: 0.52 s would need 26 steps, and scale 40 gives 0.667 s,
    // or 33 steps, so both stop at 25. Scale 20 gives 0.333 s, which is under the limit and runs
    // 16.
    const Case cases[] = {
        {1.0f, 0.5, 25}, {1.0f, 0.52, 25}, {1.0f, 300.0, 25}, {1e5f, 1.0 / 60.0, 25}, {40.0f, 1.0 / 60.0, 25},
        {20.0f, 1.0 / 60.0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", frame of " << c.delta << " s");
        StepCounter physics;
        eng::Engine engine;
        engine.addFixedStepClient(physics);
        engine.time().setTimeScale(c.scale);
        engine.frame(c.delta);
        EXPECT_EQ(physics.steps, c.steps);
        EXPECT_FLOAT_EQ(engine.time().deltaTime(), static_cast<float>(c.delta * c.scale));
        // The tolerance grows with the value, as the cases reach from a third of a second to over
        // 1600 s.
        EXPECT_NEAR(engine.time().scaledTime(), c.delta * c.scale, 1e-6 * c.delta * c.scale);
        engine.time().setTimeScale(1.0f);
        engine.frame(Time::kFixedStep);
        // The last case keeps 0.0133 s; with the new 0.02 s that is 0.0333 s, still only one step.
        EXPECT_EQ(physics.steps, c.steps + 1) << "what was dropped is not made up later";
        engine.removeFixedStepClient(physics);
    }
}

TEST(Frame, TimeScaleRefusesNegativeAndNonFiniteValues) {
    eng::Engine engine;
    engine.time().setTimeScale(0.5f);
    // NaN compares false with everything, so a plain "less than zero" test would let it through.
    // The tiny negative shows that there is no tolerance below zero.
    for (float bad : {-1.0f, -1e-6f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(engine.time().setTimeScale(bad), std::invalid_argument);
        // A refused value leaves the earlier scale in place.
        EXPECT_EQ(engine.time().timeScale(), 0.5f);
    }
    engine.time().setTimeScale(0.0f);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
}

TEST(Frame, ScaleChangesApplyFromTheNextFrame) {
    eng::Engine engine;
    engine.frame(0.1);
    engine.time().setTimeScale(0.0f);
    engine.frame(0.1);
    engine.time().setTimeScale(3.0f);
    engine.frame(0.1);
    // The three frames add 0.1 x 1, 0.1 x 0 and 0.1 x 3, while real time adds 0.1 each time.
    EXPECT_NEAR(engine.time().scaledTime(), 0.4, 1e-6);
    EXPECT_NEAR(engine.time().realTime(), 0.3, 1e-9);
}

// A NaN or negative frame delta counts as 0 for the physics steps too.
TEST(Frame, BadDeltaDoesNotUpsetTheFixedSteps) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), -1.0}) {
        SCOPED_TRACE(bad);
        StepCounter physics;
        eng::Engine engine;
        engine.addFixedStepClient(physics);
        engine.frame(bad);
        EXPECT_EQ(engine.time().realTime(), 0.0);
        // Three normal frames must give three steps. A NaN kept in the leftover time would stop
        // stepping for good, and a kept -1 s would swallow the next 50 steps.
        for (int i = 0; i < 3; ++i) engine.frame(Time::kFixedStep);
        EXPECT_EQ(physics.steps, 3);
        engine.removeFixedStepClient(physics);
    }
}

// An engine refusing its assets leaves no engine current, so the next one can start.
TEST(Frame, EngineRefusingItsAssetsLeavesNoneRunning) {
    support::TempAssets assets;
    // The scene list is a string where an array belongs, which makes the constructor throw.
    assets.write("build.json", R"({"scenes": "S1"})");
    EXPECT_THROW(eng::Engine engine(assets.options()), eng::AssetError);
    // C++ runs no destructor for an object whose constructor threw, so the constructor itself has
    // to undo its claim to be the current engine.
    EXPECT_FALSE(eng::Engine::exists());
    EXPECT_NO_THROW(eng::Engine another);
}

}  // namespace
