// Calls into a real Java activity: each form reaches the method of its name and signature with
// its strings in order; a method that is missing, of another signature, or that throws, and a
// call without an activity, end in exactly the form's failure line, and nothing of the failure
// is left behind for the next call.
#include <functional>

#include "ads/tavi_ad_manager.h"
#include "jni_fixture.h"
#include "platform/host/host_handles.h"

namespace {

using jni_test::JavaHostTest;
using jni_test::Lines;

// One ending per number of strings, appended to the prefix and method name. They are std::string
// so that a literal can be joined to them with +.
const std::string k0 = "()没有实现";
const std::string k1 = "(String TargetName)没有实现";
const std::string k2 = "(String TargetName,String Method)没有实现";
const std::string k3 = "(String TargetName,String Method,String CallbackValue)没有实现";

TEST_F(JavaHostTest, EachFormReachesItsMethodWithItsStringsInOrder) {
    struct Case {
        std::function<void()> call;
        // What the Java side recorded, with bare arguments, whereas hostLine is the engine's log
        // with each argument in quotes. Neither escapes anything, so b"c appears as it is in both.
        const char* ran;
        const char* hostLine;
    };
    // The rows also cover text that is easily damaged on the way: Chinese, a character that takes
    // two UTF-16 units, an empty last string, a quote and a backslash.
    const Case cases[] = {
        {[] { TaviADManager::ShowAD("Zero"); }, "Zero()", "Zero()"},
        {[] { TaviADManager::ShowAD("One", "进入游戏"); }, "One(进入游戏)", "One(\"进入游戏\")"},
        {[] { TaviADManager::ShowAD("Two", "🚚 truck", ""); }, "Two(🚚 truck, )", "Two(\"🚚 truck\", \"\")"},
        {[] { TaviADManager::ShowAD("Three", "a", "b\"c", "d\\e"); }, "Three(a, b\"c, d\\e)", "Three(\"a\", \"b\"c\", \"d\\e\")"},
    };
    // The tests share one VM, so the count may already be above zero; only its growth by one per
    // call is checked.
    long long calls = jni_test::testCallCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ran);
        log.clear();
        c.call();
        EXPECT_EQ(jni_test::testCallCount(), ++calls);
        EXPECT_EQ(jni_test::testLastCall(), c.ran);
        EXPECT_EQ(log.texts("host"), Lines{c.hostLine});
        // Failure lines show up in texts() without a channel, while the host line just checked
        // does not. The front() is evaluated only when the expectation fails, so it does not touch
        // an empty list.
        EXPECT_TRUE(log.texts().empty()) << log.texts().front();
    }
    const auto& handles = host.handles();
    // The engine and its host are new for each test, so the four calls above account for all four
    // activities.
    EXPECT_EQ(handles.activitiesObtained, 4);
    EXPECT_EQ(handles.activitiesReleased, 4);
    EXPECT_EQ(handles.playersReleased, handles.playersObtained);
}

// Each row fails for a different reason, yet the line depends only on the method name and the
// number of strings passed: Three called with two strings ends in k2, although the Java method
// takes three.
TEST_F(JavaHostTest, EveryFailureBecomesExactlyTheLineOfItsForm) {
    struct Case {
        // Labels the row and is also the argument of the follow-up call, so each row expects a
        // different last call.
        const char* what;
        std::function<void()> call;
        std::string line;
    };
    const Case cases[] = {
        {"no such method", [] { TaviADManager::ShowAD("Missing"); }, "接口：Missing" + k0},
        {"no such method, one string", [] { TaviADManager::ShowAD("Missing", "T"); }, "接口：Missing" + k1},
        {"no such method, two strings", [] { TaviADManager::ShowAD("Missing", "T", "M"); }, "接口：Missing" + k2},
        {"no such method, three strings", [] { TaviADManager::ShowAD("Missing", "T", "M", "V"); }, "接口：Missing" + k3},
        {"an int parameter", [] { TaviADManager::ShowAD("Number"); }, "接口：Number" + k0},
        {"a result", [] { TaviADManager::ShowAD("Answers"); }, "接口：Answers" + k0},
        {"a static method", [] { TaviADManager::ShowAD("Static"); }, "接口：Static" + k0},
        {"fewer strings than it takes", [] { TaviADManager::ShowAD("Three", "T", "M"); }, "接口：Three" + k2},
        {"more strings than it takes", [] { TaviADManager::ShowAD("Zero", "T"); }, "接口：Zero" + k1},
        {"throws an exception", [] { TaviADManager::ShowAD("Throws"); }, "接口：Throws" + k0},
        {"throws, three strings", [] { TaviADManager::ShowAD("ThrowsThree", "T", "M", "V"); }, "接口：ThrowsThree" + k3},
        {"throws an error", [] { TaviADManager::ShowAD("Fails", "T"); }, "接口：Fails" + k1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Taken before the failing call. The rows that throw must leave it unchanged too, so the
        // test activity may count a call only once it has got past the point of throwing.
        const long long ran = jni_test::testCallCount();
        c.call();
        EXPECT_EQ(log.texts(), Lines{c.line});
        EXPECT_EQ(jni_test::testCallCount(), ran) << "the method ran: " << jni_test::testLastCall();
        // Nothing pending is left behind: the next call goes through.
        TaviADManager::ShowAD("One", c.what);
        // The one line is still the failure from above; a second would mean that the follow-up
        // call had failed as well.
        EXPECT_EQ(log.texts().size(), 1u);
        // For the row "a result" this expects One(a result), which an earlier row's call cannot
        // have left behind.
        EXPECT_EQ(jni_test::testLastCall(), std::string("One(") + c.what + ")");
    }
    const auto& handles = host.handles();
    EXPECT_EQ(handles.activitiesReleased, handles.activitiesObtained);
    EXPECT_EQ(handles.playersReleased, handles.playersObtained);
}

TEST_F(JavaHostTest, WithoutAnActivityEveryFormFails) {
    // This does not leak into later tests, because the fixture's constructor puts the test
    // activity back each time.
    jni_test::useNoActivity();
    TaviADManager::ShowAD("Zero");
    TaviADManager::ShowAD("One", "T");
    TaviADManager::ShowAD("Two", "T", "M");
    TaviADManager::ShowAD("Three", "T", "M", "V");
    EXPECT_EQ(log.texts(), (Lines{"接口：Zero" + k0, "接口：One" + k1, "接口：Two" + k2, "接口：Three" + k3}));
    // An activity put in place later is found by the very next call.
    jni_test::useTestActivity();
    log.clear();
    TaviADManager::ShowAD("Zero");
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(JavaHostTest, TheFailureSaysWhatJavaThrew) {
    // Goes directly to the platform classes, because the lines logged by ShowAD do not carry the
    // text of the HostError.
    const auto failure = [](const std::string& method, std::vector<std::string> args = {}) -> std::string {
        try {
            // The activity is declared after the player and so is destroyed before it, also when
            // call throws.
            platform::HostPlayer player;
            platform::HostActivity activity = player.currentActivity();
            activity.call(method, args);
        } catch (const platform::HostError& e) {
            return e.what();
        }
        // Reached only if nothing was thrown; the text matches none of the expectations, so an
        // unexpected success fails the test.
        return "no failure";
    };
    EXPECT_EQ(failure("Throws"), "Throws threw java.lang.IllegalStateException: the host failed");
    EXPECT_EQ(failure("ThrowsThree", {"x", "y", "z"}), "ThrowsThree threw java.lang.UnsupportedOperationException: no x");
    EXPECT_EQ(failure("Missing", {"x"}), "the host activity has no method Missing(\"x\")");
    jni_test::useNoActivity();
    EXPECT_EQ(failure("Zero"), "there is no host activity");
}

}  // namespace
