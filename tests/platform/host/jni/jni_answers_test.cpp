// Answers from Java: whatever Java thread sends them, they wait for the start of the engine's
// next frame and arrive there on the main thread, in the order they were sent, and reach only
// operations registered by name. The desktop host answers its three-string methods after its
// delay: on the engine's clock in the very frames the simulator does, on the wall clock from
// its own thread.
#include <chrono>

#include "ads/tavi_ad_manager.h"
#include "jni_fixture.h"
#include "platform/host/host_simulator.h"

using jni_test::JniInbox;
ENG_REGISTER(JniInbox);

namespace {

using jni_test::JavaHostTest;
using jni_test::Lines;

// Sends one message from a Java thread during its first frame hook.
class JniFrameSender : public eng::Component {
public:
    bool sent = false;
    void onFrame() override {
        if (sent) return;
        sent = true;
        jni_test::sendFromThread("Inbox", "Take", "during frame ", 1);
    }
};

}  // namespace

ENG_REGISTER(JniFrameSender);

namespace {

TEST_F(JavaHostTest, AnswersFromAnyJavaThreadArriveOnTheMainThreadAtTheNextFrameInOrder) {
    jni_test::sendFromThread("Inbox", "Take", "a", 2);
    TaviADManager::ShowAD("ReplyNow", "Inbox", "Take", "b");  // sent inside the call, on this thread
    jni_test::sendFromThread("Inbox", "Take", "c", 1);
    EXPECT_TRUE(JniInbox::taken.empty()) << "nothing is delivered inside a call or between frames";
    const std::uint64_t next = engine.time().frameCount() + 1;
    engine.frame(kFrame);
    EXPECT_EQ(JniInbox::values(), (Lines{"a0", "a1", "b", "c0"}));
    for (const JniInbox::Taken& t : JniInbox::taken) {
        EXPECT_EQ(t.thread, mainThread) << t.value;
        EXPECT_EQ(t.frame, next) << t.value;
    }
    const Lines hostLines = log.texts("host");
    ASSERT_EQ(hostLines.size(), 5u);
    EXPECT_EQ(hostLines[1], "message Inbox.Take(\"a0\")");
    EXPECT_EQ(hostLines[4], "message Inbox.Take(\"c0\")");
    frames(3);
    EXPECT_EQ(JniInbox::taken.size(), 4u) << "each is delivered once";
}

TEST_F(JavaHostTest, AnAnswerSentDuringAFrameWaitsForTheNext) {
    eng::createObject("Sender").addComponent<JniFrameSender>();
    engine.frame(kFrame);  // the sender's first frame hook sends
    EXPECT_TRUE(JniInbox::taken.empty());
    engine.frame(kFrame);
    EXPECT_EQ(JniInbox::values(), Lines{"during frame 0"});
}

TEST_F(JavaHostTest, AnswersReachOnlyRegisteredOperationsOfObjectsThatExist) {
    jni_test::sendFromThread("Inbox", "Unknown", "x", 1);
    jni_test::sendFromThread("Nobody", "Take", "y", 1);
    jni_test::sendFromThread("Inbox", "Take", "z", 1);
    engine.frame(kFrame);
    EXPECT_EQ(log.texts("error"), (Lines{"message Unknown(\"x0\") to \"Inbox\" has no receiver",
                                         "message Take(\"y0\"): no active object named \"Nobody\""}));
    EXPECT_EQ(JniInbox::values(), Lines{"z0"});
}

// The frames, counted from the first call, in which the Inbox took each value: answered methods
// called at different times, some of them answered in the same frame.
std::vector<std::pair<std::string, std::uint64_t>> answerFrames(eng::Engine& engine) {
    JniInbox::taken.clear();
    const std::uint64_t start = engine.time().frameCount();
    const auto runFrames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    };
    TaviADManager::ShowAD("ShowVideo", "Inbox", "Take", "video");
    runFrames(7);
    TaviADManager::ShowAD("SetEmail", "Inbox", "Take", "mail");
    TaviADManager::ShowAD("SetPolicy", "Inbox", "Take", "policy");
    TaviADManager::ShowAD("ShowADOnPlay");  // answers nothing
    runFrames(45);
    TaviADManager::ShowAD("SetMoreGame", "Inbox", "Take", "more");
    runFrames(130);
    std::vector<std::pair<std::string, std::uint64_t>> frames;
    for (const JniInbox::Taken& t : JniInbox::taken) frames.emplace_back(t.value, t.frame - start);
    return frames;
}

TEST_F(JavaHostTest, OnTheEngineClockTheDesktopHostAnswersInTheFramesTheSimulatorDoes) {
    for (const double delay : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(delay);
        host.useSimulator().setAnswerDelay(delay);
        const auto simulated = answerFrames(engine);
        jni_test::useDesktopHost(delay, true);
        host.useBackend(platform::makeJavaHost());
        const auto java = answerFrames(engine);
        ASSERT_EQ(simulated.size(), 4u);
        EXPECT_EQ(java, simulated);
        for (const JniInbox::Taken& t : JniInbox::taken) EXPECT_EQ(t.thread, mainThread);
    }
}

TEST_F(JavaHostTest, ANewBackendDropsTheAnswersStillOnTheirWay) {
    jni_test::useDesktopHost(0.5, true);
    host.useBackend(platform::makeJavaHost());
    TaviADManager::ShowAD("ShowVideo", "Inbox", "Take", "old");
    jni_test::sendFromThread("Inbox", "Take", "queued", 1);
    host.useBackend(platform::makeJavaHost());
    frames(60);
    EXPECT_TRUE(JniInbox::taken.empty()) << JniInbox::values().front();
    TaviADManager::ShowAD("ShowVideo", "Inbox", "Take", "new");
    frames(31);
    EXPECT_EQ(JniInbox::values(), Lines{"new"});
}

TEST_F(JavaHostTest, OnTheWallClockTheDesktopHostAnswersFromItsOwnThreadAfterItsDelay) {
    using Clock = std::chrono::steady_clock;
    jni_test::useDesktopHost(0.05, false);
    const Clock::time_point asked = Clock::now();
    TaviADManager::ShowAD("SetEmail", "Inbox", "Take", "wall");
    while (JniInbox::taken.empty() && Clock::now() - asked < std::chrono::seconds(10)) {
        engine.frame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(JniInbox::values(), Lines{"wall"});
    EXPECT_GE(Clock::now() - asked, std::chrono::milliseconds(50));
    EXPECT_EQ(JniInbox::taken[0].thread, mainThread);
}

TEST_F(JavaHostTest, TheDesktopHostImplementsWhatTheGameCalls) {
    jni_test::useDesktopHost(1.0, true);
    for (const char* method : {"ShowTestNative", "ShowTestChaPing", "ShowTestTable", "ShowADOnPlay", "ShowADOnAnyWhere",
                               "ShowADOnStart", "ShowADOnSetting", "ShowADOnFinish", "ShowADOnPause", "ShowADOnBack",
                               "ShowOPPO", "ShowVIVO", "ShowOV", "Show233", "ShowSanXing", "MoreGame", "Policy", "VantaExit"})
        TaviADManager::ShowAD(method);
    for (const char* method : {"ShowVideo", "SetEmail", "SetMoreGame", "SetPolicy"})
        TaviADManager::ShowAD(method, "Inbox", "Take", method);
    TaviADManager::ShowAD("ShowVideo");  // not in the form the host has
    EXPECT_EQ(log.texts(), Lines{"接口：ShowVideo()没有实现"});
    frames(61);
    EXPECT_EQ(JniInbox::values(), (Lines{"ShowVideo", "SetEmail", "SetMoreGame", "SetPolicy"}));
}

}  // namespace
