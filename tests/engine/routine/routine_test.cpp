// Timed routines: their waits, when they stop, and their failures.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "engine/routine/routine.h"

namespace {

using Lines = std::vector<std::string>;
// A quarter is exact in binary, so four frames add up to exactly 1.0 and a one-second wait ends in
// frame 4, with no rounding to push it into frame 5.
constexpr double kQuarter = 0.25;

struct RoutineHost : eng::Component {
    // Frame count at which each routine (by tag) got past its wait; -1 while waiting.
    std::vector<long> resumedAt;

    // Indexes by tag when it resumes instead of holding a reference to its slot, since a later
    // add() may grow resumedAt and move its elements.
    eng::Routine waitThen(eng::RoutineWait wait, std::size_t tag) {
        co_await std::move(wait);
        resumedAt[tag] = static_cast<long>(eng::time().frameCount());
    }
    // Logs once before its first wait and once per resume, so the log tells whether the body ran
    // at all and in which frames it went on. The loop has no end of its own.
    eng::Routine ticks(std::string label) {
        eng::log(label + " begins");
        for (;;) {
            co_await eng::nextFrame();
            eng::log(label + " tick " + std::to_string(eng::time().frameCount()));
        }
    }
    // Switches the object off from inside the running body. The line logged next shows that this
    // does not cut the body short; the one after the wait would betray a wrong resume.
    eng::Routine switchesItselfOff() {
        gameObject().setActive(false);
        eng::log("runs on to its next wait");
        co_await eng::nextFrame();
        eng::log("never");
    }
    // With true the exception leaves the body while startRoutine is still running it; with false
    // it comes out of a resume inside a frame.
    eng::Routine fails(bool beforeFirstWait) {
        if (!beforeFirstWait) co_await eng::nextFrame();
        throw std::runtime_error("routine broke");
    }
    // The slot is pushed before the routine is made and started, because the body runs up to its
    // first wait at once and its tag must name an existing slot. The first call gets slot 0, the
    // second slot 1.
    std::size_t add(std::function<eng::Routine(RoutineHost&, std::size_t)> make) {
        resumedAt.push_back(-1);
        startRoutine(make(*this, resumedAt.size() - 1));
        return resumedAt.size() - 1;
    }
    void onFrame() override {
        if (startInFrame) {
            // Cleared before the two starts, so that a single frame makes them and later frames
            // add no more.
            startInFrame = false;
            add([](RoutineHost& h, std::size_t i) { return h.waitThen(eng::nextFrame(), i); });
            add([](RoutineHost& h, std::size_t i) { return h.waitThen(eng::endOfFrame(), i); });
        }
    }
    bool startInFrame = false;
};
ENG_REGISTER(RoutineHost);

class Routines : public ::testing::Test {
protected:
    Routines() : log(engine.console()), host(eng::createObject("H").addComponent<RoutineHost>()) {}
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kQuarter);
    }
    // Members are built in this order: the capture needs the engine's console, and host comes from
    // createObject, which is given no engine and so needs one to exist already.
    eng::Engine engine;
    eng::ConsoleCapture log;
    RoutineHost& host;
};

TEST(RoutineWaits, EachWaitEndsInItsFrame) {
    struct Case {
        const char* what;
        float scale;
        eng::RoutineWait (*wait)();
        long frame;  // frames are a quarter second; -1: still waiting after 12 frames
    };
    // A frame adds 0.25 times the scale to scaled time: at half speed that is 0.125, so one second
    // takes 8 frames, and at 0 the wait stays open. Real waits count the plain 0.25 and end in
    // frame 4 whatever the scale.
    const Case cases[] = {
        {"next frame", 1.0f, [] { return eng::nextFrame(); }, 1},
        {"end of frame", 1.0f, [] { return eng::endOfFrame(); }, 1},
        {"1 scaled second", 1.0f, [] { return eng::waitSeconds(1.0); }, 4},
        {"1 scaled second at half speed", 0.5f, [] { return eng::waitSeconds(1.0); }, 8},
        {"1 scaled second, time stopped", 0.0f, [] { return eng::waitSeconds(1.0); }, -1},
        {"1 real second, time stopped", 0.0f, [] { return eng::waitRealSeconds(1.0); }, 4},
        {"1 real second at double speed", 2.0f, [] { return eng::waitRealSeconds(1.0); }, 4},
        {"next frame, time stopped", 0.0f, [] { return eng::nextFrame(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        auto& h = eng::createObject("H").addComponent<RoutineHost>();
        engine.time().setTimeScale(c.scale);
        const auto wait = c.wait;
        h.add([wait](RoutineHost& self, std::size_t i) { return self.waitThen(wait(), i); });
        // Twelve frames are three seconds, well past the latest expected end in frame 8.
        for (int i = 0; i < 12; ++i) engine.frame(kQuarter);
        EXPECT_EQ(h.resumedAt[0], c.frame);
    }
}

TEST_F(Routines, RunAtOnceUntilTheFirstWaitAndNeverResumeInTheFrameTheyStartedWaiting) {
    host.startRoutine(host.ticks("t"));
    EXPECT_EQ(log.texts(), (Lines{"t begins"}));
    host.startInFrame = true;
    frames(2);
    EXPECT_EQ(log.texts(), (Lines{"t begins", "t tick 1", "t tick 2"}));
    // Started in a frame hook of frame 1: the next-frame wait ends in frame 2, the end-of-frame
    // wait in step 8 of frame 1.
    EXPECT_EQ(host.resumedAt, (std::vector<long>{2, 1}));
}

// Disabling the component leaves its routine running, while destroying it ends the routine. Each
// act comes after one tick, so it hits a routine that is in the middle of a wait.
TEST(RoutineWaits, StopWithTheirObjectButNotWithTheirComponent) {
    struct Case {
        const char* what;
        std::function<void(eng::Engine&, RoutineHost&, eng::RoutineId)> act;
        bool ticksOn;
    };
    const Case cases[] = {
        {"object switched off and on again", [](eng::Engine&, RoutineHost& h, eng::RoutineId) {
             // Off and on with no frame between: the routine has to be dropped at the moment of
             // switching off, since a check made in the next frame would find the object active.
             h.gameObject().setActive(false);
             h.gameObject().setActive(true);
         }, false},
        {"parent switched off", [](eng::Engine& e, RoutineHost& h, eng::RoutineId) {
             auto& parent = eng::createObject("P");
             h.transform().setParent(&parent.transform());
             parent.setActive(false);
             e.frame(kQuarter);
             parent.setActive(true);
         }, false},
        {"object destroyed", [](eng::Engine& e, RoutineHost& h, eng::RoutineId) {
             eng::destroy(h.gameObject());
             e.frame(0.0);
         }, false},
        {"component destroyed", [](eng::Engine& e, RoutineHost& h, eng::RoutineId) {
             eng::destroy(h);
             e.frame(0.0);
         }, false},
        {"stopped by id", [](eng::Engine&, RoutineHost& h, eng::RoutineId id) { h.stopRoutine(id); }, false},
        {"all stopped", [](eng::Engine&, RoutineHost& h, eng::RoutineId) { h.stopAllRoutines(); }, false},
        {"component disabled", [](eng::Engine&, RoutineHost& h, eng::RoutineId) { h.setEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        eng::ConsoleCapture log(engine.console());
        auto& h = eng::createObject("H").addComponent<RoutineHost>();
        const eng::RoutineId id = h.startRoutine(h.ticks("t"));
        ASSERT_NE(id, 0u);
        engine.frame(kQuarter);
        c.act(engine, h, id);
        // Drops "t begins" and the first tick, so the one measured frame leaves either a single
        // tick or nothing.
        log.clear();
        engine.frame(kQuarter);
        EXPECT_EQ(log.texts().size(), c.ticksOn ? 1u : 0u);
        EXPECT_EQ(engine.scheduler().routineCount(), c.ticksOn ? 1u : 0u);
        EXPECT_TRUE(log.texts("error").empty());
    }
}

TEST_F(Routines, StoppingOneLeavesTheOthers) {
    const eng::RoutineId a = host.startRoutine(host.ticks("a"));
    host.startRoutine(host.ticks("b"));
    frames(1);
    host.stopRoutine(a);
    log.clear();
    frames(1);
    EXPECT_EQ(log.texts(), (Lines{"b tick 2"}));
}

TEST_F(Routines, OneThatSwitchesItsObjectOffRunsToItsNextWaitAndEnds) {
    host.startRoutine(host.switchesItselfOff());
    // On again before any frame runs: a routine that was merely paused would now resume and log
    // "never".
    host.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(log.texts(), (Lines{"runs on to its next wait"}));
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    auto& parent = eng::createObject("P");
    host.transform().setParent(&parent.transform());
    // The first pass switches off the object itself, the second its parent while the object's own
    // switch is on. The error names "H", the routine's object, both times.
    for (eng::GameObject* off : {&host.gameObject(), &parent}) {
        SCOPED_TRACE(off->name());
        off->setActive(false);
        log.clear();
        EXPECT_EQ(host.startRoutine(host.ticks("t")), 0u);
        EXPECT_TRUE(log.texts().empty());  // its body never ran
        ASSERT_EQ(log.texts("error").size(), 1u);
        EXPECT_NE(log.texts("error")[0].find("\"H\""), std::string::npos) << log.texts("error")[0];
        off->setActive(true);
    }
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(Routines, ExceptionBecomesAnErrorLineAndEndsOnlyThatRoutine) {
    host.startRoutine(host.ticks("t"));
    host.startRoutine(host.fails(true));
    // This one survives its start and throws in frame 1; the ticks logged in frames 1 and 2 show
    // that neither failure disturbs its neighbour.
    host.startRoutine(host.fails(false));
    frames(2);
    const Lines errors = log.texts("error");
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& e : errors) {
        EXPECT_NE(e.find("RoutineHost"), std::string::npos) << e;
        EXPECT_NE(e.find("\"H\""), std::string::npos) << e;
        EXPECT_NE(e.find("routine broke"), std::string::npos) << e;
    }
    EXPECT_EQ(log.texts(), (Lines{"t begins", "t tick 1", "t tick 2"}));
    EXPECT_EQ(engine.scheduler().routineCount(), 1u);
}

}  // namespace

namespace {

struct OrderHost : eng::Component {
    eng::Routine waitThenLog(eng::RoutineWait wait, std::string label) {
        co_await std::move(wait);
        eng::log(label);
    }
};
ENG_REGISTER(OrderHost);

}  // namespace

// Routines due in the same frame resume in the order their waits began, whatever the kind of
// wait and whichever is due earlier; sleepers far from due take no part.
TEST(RoutineOrder, DueRoutinesResumeInTheOrderTheirWaitsBegan) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    auto& h = eng::createObject("H").addComponent<OrderHost>();
    // 100 seconds are 400 quarter-second frames. The test runs 1 + 400, so all sleepers have woken
    // by the end and the log holds 6 + 100 = 106 lines.
    for (int i = 0; i < 100; ++i) h.startRoutine(h.waitThenLog(eng::waitSeconds(100.0), "sleeper"));
    h.startRoutine(h.waitThenLog(eng::waitSeconds(0.2), "scaled 0.2"));
    h.startRoutine(h.waitThenLog(eng::nextFrame(), "next frame"));
    h.startRoutine(h.waitThenLog(eng::waitRealSeconds(0.2), "real 0.2"));
    h.startRoutine(h.waitThenLog(eng::waitSeconds(0.2), "scaled 0.2 again"));
    // Due at 0.1 s, ahead of the 0.2 s waits, yet all of them fall within the first frame of 0.25
    // s, so it keeps its place by start.
    h.startRoutine(h.waitThenLog(eng::waitSeconds(0.1), "scaled 0.1"));
    h.startRoutine(h.waitThenLog(eng::endOfFrame(), "end of frame"));
    engine.frame(kQuarter);
    EXPECT_EQ(log.texts(), (Lines{"scaled 0.2", "next frame", "real 0.2", "scaled 0.2 again", "scaled 0.1", "end of frame"}));
    EXPECT_EQ(engine.scheduler().routineCount(), 100u);
    for (int i = 0; i < 400; ++i) engine.frame(kQuarter);
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
    EXPECT_EQ(log.texts().size(), 106u);
}
