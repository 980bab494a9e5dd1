// Rewarded videos through the bridge: the receiver "Tavi_RewardManager" is made once, at the
// origin, and survives loads; the callback of the latest request runs once when the host says
// so, and a callback whose owner is gone is dropped.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ads/tavi_ad_manager.h"
#include "ads/tavi_kuo_zhan.h"
#include "ads/tavi_reward_manager.h"
#include "engine/core/engine.h"
#include "platform/host/host.h"
#include "platform/host/host_simulator.h"
#include "support/temp_assets.h"

namespace {

using Lines = std::vector<std::string>;

// Leaves reward callbacks that log "NAME rewarded TAG".
struct Asker : eng::Component {
    // Assigning to ShowVideo is the request itself: it stores the callback and calls the host. The
    // component is passed as owner because the lambda uses it and must not run once it is
    // destroyed.
    void ask(const std::string& tag) {
        TaviADManager::ShowVideo = ads::Action(*this, [this, tag] { eng::log(name() + " rewarded " + tag); });
    }
    // The callback makes a new request while it is running, so the receiver has to empty its slot
    // before the call; emptying it afterwards would discard "second".
    void askAgain() {
        TaviADManager::ShowVideo = ads::Action(*this, [this] {
            eng::log(name() + " rewarded first");
            ask("second");
        });
    }
};
ENG_REGISTER(Asker);

class Reward : public ::testing::Test {
protected:
    // The asker is made after the load and so belongs to scene "One"; clearing the log last drops
    // what the set-up wrote.
    Reward() : engine(assetsWithScenes().options()), log(engine.console()), host(platform::Host::of(engine)) {
        engine.scenes().loadNow("One");
        asker = &eng::createObject("Asker").addComponent<Asker>();
        log.clear();
    }
    static support::TempAssets& assetsWithScenes() {
        static support::TempAssets assets;
        assets.buildList({"One", "Two"});
        assets.scene("One", R"({ "objects": [] })");
        assets.scene("Two", R"({ "objects": [] })");
        return assets;
    }
    // Plays the host's part: a message to an object by name, a method and a value. It reaches a
    // receiver only under the name "Tavi_RewardManager".
    void reward() { host.send({"Tavi_RewardManager", "RewardCallBack", ""}); }

    eng::Engine engine;
    eng::ConsoleCapture log;
    platform::Host& host;
    // Not owned: the object goes with its scene, so a test that loads another one must make a new
    // asker.
    Asker* asker = nullptr;
};

TEST_F(Reward, TheFirstRequestMakesOneReceiverAtTheOriginThatSurvivesLoads) {
    // The call is logged but no answer follows, so no reward mixes with the lines checked here.
    host.useSimulator().setSilent("ShowVideo");
    asker->ask("a");
    const auto receivers = engine.world().findAll("Tavi_RewardManager");
    ASSERT_EQ(receivers.size(), 1u);
    const eng::Transform& t = receivers[0]->transform();
    EXPECT_EQ(t.position(), glm::vec3(0.0f));
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(t.eulerAngles(), glm::vec3(0.0f));
    EXPECT_EQ(log.texts(), Lines{"激励管理器已就绪"});
    EXPECT_EQ(log.texts("host"), Lines{"ShowVideo(\"Tavi_RewardManager\", \"RewardCallBack\", \"\")"});
    engine.scenes().loadNow("Two");
    asker = &eng::createObject("Asker").addComponent<Asker>();
    asker->ask("b");
    // Compares the object pointers, so a new receiver under the same name would fail.
    EXPECT_EQ(engine.world().findAll("Tavi_RewardManager"), receivers);
    EXPECT_EQ(log.texts(), Lines{"激励管理器已就绪"}) << "reused, not set up again";
}

TEST_F(Reward, OnlyTheLatestRequestIsRewardedAndOnlyOnce) {
    host.useSimulator();
    asker->ask("first");
    asker->ask("second");
    log.clear();
    // Two answers arrive for one stored callback: the first runs "second", the second finds the
    // slot empty. The extra reward sent below finds it empty as well.
    for (int i = 0; i < 61; ++i) engine.frame(1.0 / 60.0);  // both answers arrive
    EXPECT_EQ(log.texts(), Lines{"Asker rewarded second"});
    reward();
    EXPECT_EQ(log.texts(), Lines{"Asker rewarded second"});
}

TEST_F(Reward, AFailedRequestLeavesItsCallbackPending) {
    host.useNone();
    asker->ask("a");
    // The last line is checked because the receiver's own set-up line comes before it.
    EXPECT_EQ(log.texts().back(), "接口：ShowVideo(String TargetName,String Method,String CallbackValue)没有实现");
    log.clear();
    // The failed request did not withdraw its callback, so a reward that still arrives runs it.
    reward();
    EXPECT_EQ(log.texts(), Lines{"Asker rewarded a"});
}

TEST_F(Reward, ACallbackMayAskForTheNextVideo) {
    host.useNone();
    asker->askAgain();
    log.clear();
    reward();
    reward();
    // The middle line comes from the request made inside the first callback, which fails for want
    // of a host but still leaves "second" waiting for the next reward.
    EXPECT_EQ(log.texts(), (Lines{"Asker rewarded first", "接口：ShowVideo(String TargetName,String Method,String CallbackValue)没有实现",
                                  "Asker rewarded second"}));
}

TEST_F(Reward, ARewardForADestroyedOwnerIsDropped) {
    host.useNone();
    asker->ask("a");
    eng::destroy(asker->gameObject());
    // The frame completes the destruction of the owner. The receiver is a separate object and
    // still gets the message.
    engine.frame(1.0 / 60.0);
    log.clear();
    reward();
    EXPECT_TRUE(log.texts().empty());
    EXPECT_TRUE(log.texts("error").empty());
    // The slot is emptied although nothing ran, so the dead owner's callback does not linger.
    EXPECT_FALSE(TaviRewardManager::rewardAction.get()) << "emptied all the same";
}

TEST_F(Reward, APlacedReceiverServesAndALaterOneRemovesItself) {
    eng::GameObject& placed = eng::createObject("Placed");
    placed.addComponent<TaviRewardManager>();
    eng::GameObject& late = eng::createObject("Late");
    late.addComponent<TaviRewardManager>();
    EXPECT_TRUE(late.isDestroying());
    EXPECT_TRUE(placed.isKept());
    host.useSimulator().setSilent("ShowVideo");
    asker->ask("a");
    // A request uses the receiver that is already there, whatever its name, and sends that name to
    // the host so that the answer can find it.
    EXPECT_EQ(log.texts("host"), Lines{"ShowVideo(\"Placed\", \"RewardCallBack\", \"\")"}) << "its object's own name";
}

// A callback that captures anything must name its owner; plain functions need none.
TEST(RewardAction, OnlyCallbacksThatCaptureNothingGoWithoutAnOwner) {
    int count = 0;
    auto capturing = [&count] { ++count; };
    // Checked at compile time. A capturing lambda does not convert to a plain function pointer,
    // and a std::function is refused too, since its type cannot show whether it captures.
    static_assert(!std::is_constructible_v<ads::Action, decltype(capturing)>);
    static_assert(!std::is_constructible_v<ads::Action, std::function<void()>>);
    static_assert(std::is_constructible_v<ads::Action, eng::Object&, decltype(capturing)>);
    // Static, so the lambda below can count without capturing anything.
    static int plainRuns = 0;
    ads::Action plain([] { ++plainRuns; });
    plain();
    EXPECT_EQ(plainRuns, 1);
    EXPECT_FALSE(ads::Action());
}

TEST(RewardEditor, AttachingOrResettingTheReceiverNamesAndZeroesIt) {
    eng::EngineOptions options;
    options.mode = eng::World::Mode::Edit;
    eng::Engine engine(std::move(options));
    eng::ConsoleCapture log(engine.console());
    engine.scenes().createScene("Edit");
    // The parent is off the origin and scaled, which tells world values from local ones: a zero
    // local position would leave the object at (5, 0, 0), so reaching the world origin takes a
    // local x of -5 / 2 = -2.5.
    eng::GameObject& parent = eng::createObject("Parent");
    parent.transform().setPosition({5, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    eng::GameObject& object = engine.world().createObject("Object", &parent.transform());
    object.transform().setLocalPosition({1, 2, 3});
    object.transform().setLocalEulerAngles({0, 90, 0});
    TaviRewardManager& receiver = object.addComponent<TaviRewardManager>();
    EXPECT_EQ(object.name(), "Tavi_RewardManager");
    // World position and rotation, local scale.
    EXPECT_NEAR(glm::length(object.transform().position()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(object.transform().eulerAngles()), 0.0f, 1e-3f);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(1.0f));
    // Moved away again so that the reset has something to put right.
    object.transform().setLocalPosition({1, 1, 1});
    engine.resetComponent(receiver);
    EXPECT_NEAR(glm::length(object.transform().position()), 0.0f, 1e-5f);
    EXPECT_EQ(log.texts(), (Lines{"激励管理器已就绪", "激励管理器已就绪"}));
    // Returns the very transform it was given, not a copy.
    EXPECT_EQ(&Tavi_KuoZhan::Zero(object.transform()), &object.transform());
}

}  // namespace
