// The host activity stand-in: every call obtains the activity afresh and releases what it
// obtained, also when it fails; failures reach the caller as HostError; the simulator answers
// by engine message, on the main thread, after its delay of real time, and only registered
// operations can be reached that way.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "platform/host/host.h"
#include "platform/host/host_handles.h"
#include "platform/host/host_simulator.h"
#include "support/probe.h"

namespace {

using Lines = std::vector<std::string>;
using platform::Host;
using platform::HostError;
using platform::HostSimulator;

// Gives each test an engine with one probe object, "M", whose operations write a log line when a
// message reaches them. Tests make calls through call() and let time pass with runFor(), then read
// the captured console: texts("host") for calls and messages, texts() for the probe's lines.
class HostTest : public ::testing::Test {
protected:
    HostTest() : log(engine.console()), host(Host::of(engine)) {
        eng::createObject("M").addComponent<support::SupportProbe>();
        engine.frame(1.0 / 60.0);  // past the probe's start hook
        log.clear();
    }

    // One call as the bridge makes it; true when it went through.
    bool call(const std::string& method, std::vector<std::string> args = {}) {
        try {
            // Both handles are locals of this block, so they go out of scope on the return as well
            // as on a HostError; the handle counts checked below rest on that.
            platform::HostPlayer player;
            platform::HostActivity activity = player.currentActivity();
            activity.call(method, args);
            return true;
        } catch (const HostError&) {
            return false;
        }
    }

    void runFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 59.0 / 60.0 s gives 59 frames even if the
        // product falls just under 59, where plain truncation would give 58.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.frame(1.0 / 60.0);
    }

    // The engine comes first because log and host are initialised from it, in order of
    // declaration.
    eng::Engine engine;
    eng::ConsoleCapture log;
    Host& host;
};

TEST_F(HostTest, EveryCallObtainsAndReleasesItsHandlesWhateverTheOutcome) {
    struct Case {
        const char* what;
        void (*setUp)(Host&);
        bool succeeds;
    };
    const Case cases[] = {
        {"no activity", [](Host& h) { h.useNone(); }, false},
        {"implemented", [](Host& h) { h.useSimulator(); }, true},
        {"no such method", [](Host& h) { h.useSimulator().implementOnly({"ShowVIVO"}); }, false},
        {"method throws", [](Host& h) { h.useSimulator().makeThrow("ShowOPPO"); }, false},
    };
    // The handle counts belong to the one host and are not reset between cases, so they are held
    // against a running total: 4 of each after the last case.
    int calls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(host);
        log.clear();
        EXPECT_EQ(call("ShowOPPO"), c.succeeds);
        ++calls;
        // The call line comes first, whatever happens next.
        EXPECT_EQ(log.texts("host"), Lines{"ShowOPPO()"});
        const auto& h = host.handles();
        EXPECT_EQ(h.playersObtained, calls);
        EXPECT_EQ(h.activitiesObtained, calls);
        EXPECT_EQ(h.playersReleased, calls);
        EXPECT_EQ(h.activitiesReleased, calls);
    }
}

TEST_F(HostTest, CallLinesQuoteEveryArgumentInOrder) {
    host.useSimulator().setSilent("ShowVideo");
    call("ShowAny", {"T"});
    call("ShowAny", {"T", "M"});
    call("ShowVideo", {"Tavi_RewardManager", "RewardCallBack", ""});
    EXPECT_EQ(log.texts("host"), (Lines{"ShowAny(\"T\")", "ShowAny(\"T\", \"M\")",
                                        "ShowVideo(\"Tavi_RewardManager\", \"RewardCallBack\", \"\")"}));
}

TEST_F(HostTest, ShowVideoIsAnsweredAfterOneRealSecondAtAFrameStart) {
    host.useSimulator();
    engine.time().setTimeScale(0.0f);  // answers wait for real time, not game time
    ASSERT_TRUE(call("ShowVideo", {"M", "Say", "v"}));
    EXPECT_TRUE(log.texts().empty()) << "never inside the call";
    // 59 frames leave the answer one frame short of its second; the single frame after this makes
    // 60 and delivers it.
    runFor(59.0 / 60.0);
    EXPECT_TRUE(log.texts().empty());
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(log.texts(), Lines{"M Say v"});
    EXPECT_EQ(log.texts("host").back(), "message M.Say(\"v\")");
    runFor(2.0);
    EXPECT_EQ(log.texts().size(), 1u) << "answered once";
}

TEST_F(HostTest, WhichCallsTheSimulatorAnswersAndWithWhat) {
    struct Case {
        const char* what;
        void (*configure)(HostSimulator&);
        const char* method;
        Lines answers;
    };
    const Case cases[] = {
        {"service method echoes the value", [](HostSimulator&) {}, "SetEmail", {"M Say v"}},
        {"configured value", [](HostSimulator& s) { s.setAnswer("SetPolicy", "-1"); }, "SetPolicy", {"M Say -1"}},
        {"any method given an answer", [](HostSimulator& s) { s.setAnswer("Custom", "x"); }, "Custom", {"M Say x"}},
        {"unknown method", [](HostSimulator&) {}, "Custom", {}},
        {"silent", [](HostSimulator& s) { s.setSilent("ShowVideo"); }, "ShowVideo", {}},
        {"not implemented", [](HostSimulator& s) { s.implementOnly({"ShowOPPO"}); }, "SetEmail", {}},
        {"throws", [](HostSimulator& s) { s.makeThrow("SetMoreGame"); }, "SetMoreGame", {}},
        {"shorter delay", [](HostSimulator& s) { s.setAnswerDelay(0.0); }, "SetMoreGame", {"M Say v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Choosing the simulator again clears the settings of the row before: SetMoreGame throws
        // in the seventh row, yet answers in the eighth.
        c.configure(host.useSimulator());
        log.clear();
        call(c.method, {"M", "Say", "v"});
        // One frame more than the delay, because an answer needs a frame start even at delay 0.0:
        // that row runs 1 frame, while the default delay of a second makes it 61.
        runFor(host.simulator()->answerDelay() + 1.0 / 60.0);
        EXPECT_EQ(log.texts(), c.answers);
    }
}

TEST_F(HostTest, AnswersAreDeliveredInTheOrderTheyFallDue) {
    auto& sim = host.useSimulator();
    call("ShowVideo", {"M", "Say", "late"});
    // The delay is fixed when a call is made: the first answer stays due at 1.0 s, the second
    // falls due at 0.5 s and overtakes it.
    sim.setAnswerDelay(0.5);
    call("SetEmail", {"M", "Say", "early"});
    runFor(1.1);
    EXPECT_EQ(log.texts(), (Lines{"M Say early", "M Say late"}));
}

TEST_F(HostTest, MessagesReachOnlyRegisteredOperations) {
    // onCreate and note are member functions of the probe, but not operations callable by name.
    for (const char* operation : {"onCreate", "note", "Missing"}) {
        SCOPED_TRACE(operation);
        log.clear();
        // Sent directly, a message is handled before send returns, so the log can be checked
        // without running a frame.
        host.send({"M", operation, "x"});
        EXPECT_TRUE(log.texts().empty());
        EXPECT_EQ(log.texts("error").size(), 1u);
    }
    log.clear();
    host.send({"M", "Ping", "ignored"});
    EXPECT_EQ(log.texts(), Lines{"M Ping"});
}

TEST_F(HostTest, SwitchingBackendsDropsWaitingAnswers) {
    host.useSimulator();
    call("ShowVideo", {"M", "Say", "v"});
    // Proves that an answer was queued, so the silence after the switch means it was dropped.
    EXPECT_EQ(host.waitingMessages(), 1u);
    host.useNone();
    runFor(2.0);
    EXPECT_TRUE(log.texts().empty());
}

}  // namespace
