// Delayed self-calls of registered operations, in scaled time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"

namespace {

using Lines = std::vector<std::string>;
// A quarter is exact in binary, so sums of frame times hit due times such as 0.5 and 1.0 without
// rounding.
constexpr double kQuarter = 0.25;

struct InvokeTarget : eng::Component {
    void A() { eng::log("A at frame " + std::to_string(eng::time().frameCount())); }
    void B() { eng::log("B at frame " + std::to_string(eng::time().frameCount())); }
    // Schedules itself again from inside its own call, so the new delay counts from the time of
    // that call.
    void Again() {
        eng::log("Again at frame " + std::to_string(eng::time().frameCount()));
        invoke("Again", 0.5);
    }
    // Registered like the others but takes an argument, so a delayed call to it must be refused
    // for its signature and not for an unknown name.
    void WithText(const std::string&) {}
    static void reflect(eng::TypeBuilder<InvokeTarget>& t) {
        t.op("A", &InvokeTarget::A).op("B", &InvokeTarget::B).op("Again", &InvokeTarget::Again).op("WithText", &InvokeTarget::WithText);
    }
};
ENG_REGISTER(InvokeTarget);

class Invoke : public ::testing::Test {
protected:
    Invoke() : log(engine.console()), target(eng::createObject("T").addComponent<InvokeTarget>()) {}
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kQuarter);
    }
    // The declaration order matters: members are built from top to bottom, and both the log and
    // the target need a living engine.
    eng::Engine engine;
    eng::ConsoleCapture log;
    InvokeTarget& target;
};

TEST(InvokeTiming, RunsAfterScaledSeconds) {
    struct Case {
        float scale;
        Lines expected;  // over 10 quarter-second frames
    };
    // Due after 1 scaled second: 4 frames of 0.25, or 8 frames of 0.125 at half speed. At scale 0
    // scaled time stands still, so the call stays pending.
    const Case cases[] = {
        {1.0f, {"A at frame 4"}},
        {0.5f, {"A at frame 8"}},
        {0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        eng::Engine engine;
        eng::ConsoleCapture log(engine.console());
        auto& target = eng::createObject("T").addComponent<InvokeTarget>();
        engine.time().setTimeScale(c.scale);
        target.invoke("A", 1.0);
        EXPECT_TRUE(target.isInvoking("A"));
        for (int i = 0; i < 10; ++i) engine.frame(kQuarter);
        EXPECT_EQ(log.texts(), c.expected);
        // A call that ran is no longer pending, so only the stopped case still reports one.
        EXPECT_EQ(target.isInvoking("A"), c.expected.empty());
    }
}

TEST_F(Invoke, DueCallsRunEarliestFirstAndRescheduleFromTheirOwnCall) {
    // Scheduled out of due order on purpose. Frame 1 ends at 0.25, where Again (due 0) runs before
    // B (due 0.25). A follows at 0.5 in frame 2. Again set its next call for 0.25 + 0.5 = 0.75,
    // which is frame 3, and the one after that falls beyond the last frame here.
    target.invoke("A", 0.5);
    target.invoke("B", 0.25);
    target.invoke("Again", 0.0);
    frames(1);
    frames(1);
    frames(2);
    EXPECT_EQ(log.texts(), (Lines{"Again at frame 1", "B at frame 1", "A at frame 2", "Again at frame 3"}));
}

TEST_F(Invoke, CancelByNameOrAll) {
    target.invoke("A", 0.25);
    target.invoke("B", 0.25);
    target.cancelInvoke("A");
    EXPECT_FALSE(target.isInvoking("A"));
    EXPECT_TRUE(target.isInvoking("B"));
    frames(1);
    EXPECT_EQ(log.texts(), (Lines{"B at frame 1"}));
    target.invoke("A", 0.25);
    target.invoke("B", 0.25);
    // Without a name every pending call of the component goes, so the log stays as it was.
    target.cancelInvoke();
    frames(2);
    EXPECT_EQ(log.texts(), (Lines{"B at frame 1"}));
}

TEST(InvokeLife, RunsWhileInactiveOrDisabledButNotOnceDestroyed) {
    struct Case {
        const char* what;
        std::function<void(InvokeTarget&)> act;
        bool runs;
    };
    const Case cases[] = {
        {"object switched off", [](InvokeTarget& t) { t.gameObject().setActive(false); }, true},
        {"component disabled", [](InvokeTarget& t) { t.setEnabled(false); }, true},
        {"object marked for destruction", [](InvokeTarget& t) { eng::destroy(t.gameObject()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        eng::ConsoleCapture log(engine.console());
        auto& target = eng::createObject("T").addComponent<InvokeTarget>();
        target.invoke("A", 0.25);
        // Applied after scheduling, so each case changes the state while a call is already
        // waiting.
        c.act(target);
        engine.frame(kQuarter);
        engine.frame(kQuarter);
        // The call is due in the first of the two frames, so a count of one also shows that it
        // does not repeat in the second.
        EXPECT_EQ(log.texts().size(), c.runs ? 1u : 0u);
        EXPECT_TRUE(log.texts("error").empty());
    }
}

// A component marked for destruction on its own gets no delayed call either.
TEST(InvokeLife, NotRunForAComponentMarkedForDestruction) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    auto& target = eng::createObject("T").addComponent<InvokeTarget>();
    target.invoke("A", 0.25);
    // Only the component goes, its object stays, unlike in the table above.
    eng::destroy(target);
    engine.frame(kQuarter);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(Invoke, DestructionCancels) {
    target.invoke("A", 1.0);
    eng::destroy(target.gameObject());
    // Two seconds, well past the due time of one, so a call that survived would have shown.
    frames(8);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(Invoke, UnknownOrArgumentTakingOperationIsAnErrorLine) {
    for (const char* op : {"Nope", "WithText"}) {
        SCOPED_TRACE(op);
        // Cleared in each pass so that the count of one below belongs to this operation alone.
        log.clear();
        target.invoke(op, 0.0);
        // The refusal happens in the call itself and leaves nothing pending, even with a delay of
        // 0.
        EXPECT_FALSE(target.isInvoking(op));
        const Lines errors = log.texts("error");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(op), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("\"T\""), std::string::npos) << errors[0];
    }
    frames(1);
    // The last pass left its error line in the log, so texts() without a kind does not include
    // errors. An empty result means that no refused operation ran later.
    EXPECT_TRUE(log.texts().empty());
}

}  // namespace
