// The ad bridge: each operation sends its fixed host method; every failure (no activity, no
// such method, the method threw) is caught and logged with the form's line; ShowOV sends both
// requests whatever the first did; the click counter lives in the store; one bridge per world.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ads/tavi_ad_manager.h"
#include "ads/watcher/show_ad_manager.h"
#include "engine/core/engine.h"
#include "platform/host/host.h"
#include "platform/host/host_simulator.h"

namespace {

using Lines = std::vector<std::string>;

// An engine with default options and no scene. The operations are static, so most tests call them
// without any bridge object and just choose which host answers.
class Bridge : public ::testing::Test {
protected:
    Bridge() : log(engine.console()), host(platform::Host::of(engine)) {}

    // Must stay the first member: the capture and the host reference below are both taken from it.
    eng::Engine engine;
    eng::ConsoleCapture log;
    platform::Host& host;
};

TEST_F(Bridge, EachOperationSendsItsHostMethod) {
    struct Case {
        void (*op)();
        const char* method;
    };
    // ShowTestTable is the one operation whose host method has another name, ShowTestChaPing; the
    // others send their own name.
    const Case cases[] = {
        {&TaviADManager::ShowTestNative, "ShowTestNative"},
        {&TaviADManager::ShowTestTable, "ShowTestChaPing"},
        {&TaviADManager::ShowADOnPlay, "ShowADOnPlay"},
        {&TaviADManager::ShowADOnAnyWhere, "ShowADOnAnyWhere"},
        {&TaviADManager::ShowADOnStart, "ShowADOnStart"},
        {&TaviADManager::ShowADOnSetting, "ShowADOnSetting"},
        {&TaviADManager::ShowADOnFinish, "ShowADOnFinish"},
        {&TaviADManager::ShowADOnPause, "ShowADOnPause"},
        {&TaviADManager::ShowADOnBack, "ShowADOnBack"},
        {&TaviADManager::VantaExit, "VantaExit"},
        {&TaviADManager::ShowOPPO, "ShowOPPO"},
        {&TaviADManager::ShowVIVO, "ShowVIVO"},
        {&TaviADManager::Show233, "Show233"},
        {&TaviADManager::ShowSanXing, "ShowSanXing"},
    };
    host.useSimulator();
    for (const Case& c : cases) {
        log.clear();
        c.op();
        // The call line goes to the "host" channel and a failure line to the default one, so an
        // empty default channel means that the call succeeded.
        EXPECT_EQ(log.texts("host"), Lines{std::string(c.method) + "()"});
        EXPECT_TRUE(log.texts().empty()) << c.method << " went through";
    }
}

TEST_F(Bridge, EveryKindOfFailureIsLoggedWithTheFormsLine) {
    struct Form {
        void (*call)();
        const char* host;
        const char* line;
    };
    // The host line shows the values passed, while the failure line shows the parameter list of
    // the form used. With the method "X" and one argument "T" these are X("T") and X(String
    // TargetName).
    const Form forms[] = {
        {[] { TaviADManager::ShowAD("X"); }, "X()", "接口：X()没有实现"},
        {[] { TaviADManager::ShowAD("X", "T"); }, "X(\"T\")", "接口：X(String TargetName)没有实现"},
        {[] { TaviADManager::ShowAD("X", "T", "M"); }, "X(\"T\", \"M\")", "接口：X(String TargetName,String Method)没有实现"},
        {[] { TaviADManager::ShowAD("X", "T", "M", "V"); }, "X(\"T\", \"M\", \"V\")",
         "接口：X(String TargetName,String Method,String CallbackValue)没有实现"},
    };
    struct Failure {
        const char* what;
        void (*setUp)(platform::Host&);
    };
    // The three ways a call to "X" can fail: there is nothing to call, the simulator implements
    // just "Y", or "X" is found and throws.
    const Failure failures[] = {
        {"no activity", [](platform::Host& h) { h.useNone(); }},
        {"no such method", [](platform::Host& h) { h.useSimulator().implementOnly({"Y"}); }},
        {"the method throws", [](platform::Host& h) { h.useSimulator().makeThrow("X"); }},
    };
    for (const Failure& f : failures) {
        for (const Form& form : forms) {
            SCOPED_TRACE(std::string(f.what) + ": " + form.line);
            // The host is set up again for every form and before the log is cleared, so that lines
            // from the switch are not counted.
            f.setUp(host);
            log.clear();
            form.call();
            // Compares channels and order too: the call is logged before its failure, even when
            // there is no activity to call.
            EXPECT_EQ(log.lines(), (std::vector<eng::ConsoleCapture::Line>{{"host", form.host}, {"log", form.line}}));
        }
    }
    // After the twelve failed calls every activity obtained has been released, also on the paths
    // where the method is missing or throws.
    EXPECT_EQ(host.handles().activitiesReleased, host.handles().activitiesObtained);
}

TEST_F(Bridge, ShowOVSendsOPPOThenVIVOAlsoWhenTheFirstFails) {
    struct Case {
        const char* what;
        void (*setUp)(platform::Host&);
        Lines logs;
    };
    // Each request reports its own failure, so the case without a host expects two lines and the
    // cases where one method fails expect one.
    const Case cases[] = {
        {"both implemented", [](platform::Host& h) { h.useSimulator(); }, {}},
        {"OPPO missing", [](platform::Host& h) { h.useSimulator().implementOnly({"ShowVIVO"}); }, {"接口：ShowOPPO()没有实现"}},
        {"OPPO throws", [](platform::Host& h) { h.useSimulator().makeThrow("ShowOPPO"); }, {"接口：ShowOPPO()没有实现"}},
        {"no host", [](platform::Host& h) { h.useNone(); }, {"接口：ShowOPPO()没有实现", "接口：ShowVIVO()没有实现"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(host);
        log.clear();
        TaviADManager::ShowOV();
        EXPECT_EQ(log.texts("host"), (Lines{"ShowOPPO()", "ShowVIVO()"}));
        EXPECT_EQ(log.texts(), c.logs);
    }
}

TEST_F(Bridge, ClickCountedShowOVSendsThePairOnEveryThresholdPlusOnethCall) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> stored;
        int clickNum;
        int calls;
        std::vector<int> pairsAt;  // 1-based calls that send the pair
        std::int32_t left;
    };
    // Each call raises the count, sends the pair when the count exceeds the threshold, and then
    // goes back to 0. Threshold 2 from an absent key: calls 1 and 2 store 1 and 2, call 3 reaches
    // 3, sends and stores 0, calls 4 and 5 leave 2. A threshold of 0 or less is exceeded at once.
    const Case cases[] = {
        {"absent key, threshold 2", std::nullopt, 2, 5, {3}, 2},
        {"threshold 0: every call", std::nullopt, 0, 3, {1, 2, 3}, 0},
        {"negative threshold: every call", std::nullopt, -5, 2, {1, 2}, 0},
        {"count kept from an earlier run", 2, 2, 1, {1}, 0},
        {"count at the top does not wrap", INT32_MAX, 2, 1, {1}, 0},
        {"unreachable threshold", INT32_MAX - 1, INT32_MAX, 2, {}, INT32_MAX},
    };
    host.useSimulator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store outlives a case, so it is emptied first; otherwise the count left under "K"
        // would carry over and the absent-key case would not be one.
        engine.prefs().deleteAll();
        if (c.stored) engine.prefs().setInt("K", *c.stored);
        std::vector<int> pairsAt;
        for (int call = 1; call <= c.calls; ++call) {
            log.clear();
            TaviADManager::ShowOV("K", c.clickNum);
            const Lines sent = log.texts("host");
            // No host line is a normal result here: the call was counted and nothing was sent.
            if (!sent.empty()) {
                EXPECT_EQ(sent, (Lines{"ShowOPPO()", "ShowVIVO()"}));
                pairsAt.push_back(call);
            }
        }
        EXPECT_EQ(pairsAt, c.pairsAt);
        // The fallback -99 is a count that no case leaves, so a missing key cannot pass for a
        // stored 0.
        EXPECT_EQ(engine.prefs().getInt("K", -99), c.left);
    }
}

TEST_F(Bridge, EveryPublicStaticOperationIsRegisteredWithItsForms) {
    // The numbers are parameter counts, one for each form: ShowOV can be called with none or with
    // two. They are compared in order, so the registry has to list the shorter forms first.
    const std::vector<std::pair<const char*, std::vector<std::size_t>>> expected = {
        {"ShowTestNative", {0}}, {"ShowTestTable", {0}}, {"ShowADOnPlay", {0}}, {"ShowADOnAnyWhere", {0}},
        {"ShowADOnStart", {0}}, {"ShowADOnSetting", {0}}, {"ShowADOnFinish", {0}}, {"ShowADOnPause", {0}},
        {"ShowADOnBack", {0}}, {"VantaExit", {0}}, {"ShowOPPO", {0}}, {"ShowVIVO", {0}}, {"ShowOV", {0, 2}},
        {"Show233", {0}}, {"ShowSanXing", {0}}, {"ShowAD", {1, 2, 3, 4}},
    };
    for (const auto& [name, arities] : expected) {
        std::vector<std::size_t> found;
        for (const eng::StaticOperation* op : eng::TypeRegistry::instance().findStatic("TaviADManager", name))
            found.push_back(op->params.size());
        EXPECT_EQ(found, arities) << name;
    }
    // By name, with text arguments parsed as a scenario would.
    host.useSimulator();
    const auto four = eng::TypeRegistry::instance().findStatic("TaviADManager", "ShowAD");
    const std::vector<eng::Arg> args{std::string("X"), std::string("T"), std::string("M"), std::string("V")};
    // The last form is the one with four parameters, which relies on the order checked above.
    four.back()->call(args);
    EXPECT_EQ(log.texts("host"), Lines{"X(\"T\", \"M\", \"V\")"});
}

// Objects are made here, not loaded, so their hooks run at once.
TEST_F(Bridge, ALaterBridgeDestroysItsOwnObjectAndOneComesBackAfterTheFirstIsGone) {
    eng::GameObject& first = eng::createObject("Tavi_ADManager");
    first.addComponent<TaviADManager>();
    eng::GameObject& second = eng::createObject("Tavi_ADManager");
    second.addComponent<TaviADManager>();
    // The later bridge is marked for destruction while it is being added; its object leaves the
    // world in the next frame.
    EXPECT_TRUE(second.isDestroying());
    EXPECT_FALSE(first.isDestroying());
    eng::destroy(first);
    // This frame carries out the pending destructions. The third bridge can then stay, and it is
    // the only object of that name counted at the end.
    engine.frame(1.0 / 60.0);
    eng::GameObject& third = eng::createObject("Tavi_ADManager");
    third.addComponent<TaviADManager>();
    EXPECT_FALSE(third.isDestroying());
    EXPECT_EQ(engine.world().findAll("Tavi_ADManager").size(), 1u);
}

TEST(BridgeEditor, AttachingEitherHalfSetsUpTheBridgeAndTheWatcherTogether) {
    struct Case {
        const char* first;
        std::vector<std::string> logs;
    };
    // The half that is attached logs its line first and its partner's follows, so the two cases
    // expect the same lines in opposite order.
    const Case cases[] = {
        {"TaviADManager", {"广告管理器已就绪", "按钮检测器已就绪"}},
        {"ShowADManager", {"按钮检测器已就绪", "广告管理器已就绪"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        eng::EngineOptions options;
        options.mode = eng::World::Mode::Edit;
        eng::Engine engine(std::move(options));
        eng::ConsoleCapture log(engine.console());
        engine.scenes().createScene("Edit");
        eng::GameObject& object = eng::createObject("Object");
        // Starts away from the origin, so the zero position expected below can come only from the
        // set-up.
        object.transform().setPosition({3.0f, 4.0f, 5.0f});
        eng::Component& attached = object.addComponent(*eng::TypeRegistry::instance().find(c.first));
        EXPECT_EQ(object.components().size(), 2u);
        EXPECT_NE(object.getComponent<TaviADManager>(), nullptr);
        EXPECT_NE(object.getComponent<ShowADManager>(), nullptr);
        EXPECT_EQ(object.name(), "Tavi_ADManager");
        EXPECT_EQ(object.transform().position(), glm::vec3(0.0f));
        EXPECT_EQ(log.texts(), c.logs);
        // A reset runs the set-up again on an object that already has both halves, so it must find
        // the partner instead of adding one.
        engine.resetComponent(attached);
        EXPECT_EQ(object.components().size(), 2u) << "never a second of either";
    }
}

}  // namespace
