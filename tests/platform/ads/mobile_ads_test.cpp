// The mobile-ads stand-in: loads complete on the main thread after the network's delay of real
// time, with or without fill; interstitial and rewarded ads are single-use; events reach only
// live handlers; advertisements outliving their holder or their engine are harmless.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "platform/ads/mobile_ads.h"

namespace {

using Lines = std::vector<std::string>;
using platform::AdState;

// Logs the events it receives.
struct AdListener : eng::Component {
    // The serial number shows which advertisement an event came from. These lines go to the
    // default log, apart from the "ads" lines, so a test can check what handlers received and what
    // the network did separately.
    void loaded(platform::InterstitialAd& ad, const platform::AdEventArgs&) { eng::log("loaded #" + std::to_string(ad.serial())); }
    void closed(platform::InterstitialAd& ad, const platform::AdEventArgs&) { eng::log("closed #" + std::to_string(ad.serial())); }
    void rewardLoaded(platform::RewardedAd&, const platform::AdEventArgs&) { eng::log("rewarded loaded"); }
    void earned(platform::RewardedAd&, const platform::Reward& r) { eng::log("earned " + r.type); }
    void rewardClosed(platform::RewardedAd&, const platform::AdEventArgs&) { eng::log("rewarded closed"); }
};
ENG_REGISTER(AdListener);

// Holds an engine with its ads service and one listener. The member order matters: the log, the
// service and the listener are all taken from the engine, so it is built first and destroyed last.
class MobileAdsTest : public ::testing::Test {
protected:
    MobileAdsTest()
        : log(engine.console()), ads(platform::MobileAds::of(engine)), listener(eng::createObject("L").addComponent<AdListener>()) {}

    // The handlers belong to the listener, so this must be called before a test destroys it. The
    // returned pointer is the caller's hold on the advertisement.
    std::shared_ptr<platform::InterstitialAd> interstitial() {
        auto ad = ads.createInterstitial("unit");
        ad->onAdLoaded.subscribe(listener, &AdListener::loaded);
        ad->onAdClosed.subscribe(listener, &AdListener::closed);
        return ad;
    }
    // Sixty of these frames make one second, enough for a load with the default delay to complete.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }

    eng::Engine engine;
    eng::ConsoleCapture log;
    platform::MobileAds& ads;
    AdListener& listener;
};

TEST(MobileAdsNetwork, ALoadCompletesAfterTheDelayWithOrWithoutFill) {
    struct Case {
        bool fill;
        double delay;
        std::string unit;
        AdState after;
        const char* line;
    };
    const Case cases[] = {
        {true, 1.0, "unit", AdState::Loaded, "interstitial.loaded #1"},
        {false, 1.0, "unit", AdState::Failed, "interstitial.failed #1 no fill"},
        {true, 0.5, "", AdState::Failed, "interstitial.failed #1 no ad unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new engine for each case starts the numbering again, which is why each expected line
        // says #1.
        eng::Engine fresh;
        eng::ConsoleCapture lines(fresh.console());
        auto& mobile = platform::MobileAds::of(fresh);
        mobile.network().setFill(c.fill);
        mobile.network().setLoadDelay(c.delay);
        auto ad = mobile.createInterstitial(c.unit);
        ad->loadAd({});
        // Adding 0.5 rounds to the nearest frame, so a product slightly below a whole number does
        // not lose one: 1.0 s gives 60 frames and 0.5 s gives 30.
        const int due = static_cast<int>(c.delay * 60.0 + 0.5);
        // Stops one frame short to show that the load is still pending, then runs the last frame.
        // A missing ad unit also fails only after the delay, not at the call.
        for (int i = 0; i < due - 1; ++i) fresh.frame(1.0 / 60.0);
        EXPECT_EQ(ad->state(), AdState::Loading);
        fresh.frame(1.0 / 60.0);
        EXPECT_EQ(ad->state(), c.after);
        EXPECT_EQ(lines.texts("ads").back(), c.line);
    }
}

TEST_F(MobileAdsTest, AnInterstitialIsShownOnceThenClosesAtTheNextFrame) {
    auto ad = interstitial();
    // A refused show does not use the advertisement up: it can still be loaded and shown
    // afterwards.
    ad->show();  // not loaded yet
    ad->loadAd({});
    frames(60);
    EXPECT_EQ(log.texts(), Lines{"loaded #1"});
    EXPECT_TRUE(ad->isLoaded());
    ad->show();
    EXPECT_FALSE(ad->isLoaded()) << "single-use";
    ad->show();
    // Loading again does not revive a shown advertisement; another one has to be created.
    ad->loadAd({});
    frames(1);
    EXPECT_EQ(log.texts(), (Lines{"loaded #1", "closed #1"}));
    // The full list also fixes the order. Asking isLoaded writes a line of its own, so adding or
    // removing such a call in this test changes what is expected here.
    EXPECT_EQ(log.texts("ads"), (Lines{"interstitial.create #1 unit", "interstitial.show #1 refused: new", "interstitial.load #1",
                                       "interstitial.loaded #1", "interstitial.isLoaded #1 true", "interstitial.show #1",
                                       "interstitial.isLoaded #1 false", "interstitial.show #1 refused: shown",
                                       "interstitial.load #1 refused: shown", "interstitial.closed #1"}));
}

TEST_F(MobileAdsTest, ARewardedAdGrantsItsRewardThenCloses) {
    auto ad = ads.createRewarded("unit");
    ad->onAdLoaded.subscribe(listener, &AdListener::rewardLoaded);
    ad->onUserEarnedReward.subscribe(listener, &AdListener::earned);
    ad->onAdClosed.subscribe(listener, &AdListener::rewardClosed);
    ad->loadAd({});
    frames(60);
    ad->show();
    EXPECT_FALSE(ad->isLoaded());
    frames(1);
    // The reward and the closing arrive in the same frame, the reward first, so a handler of the
    // closing can already know whether one was earned.
    EXPECT_EQ(log.texts(), (Lines{"rewarded loaded", "earned Reward", "rewarded closed"}));
}

TEST_F(MobileAdsTest, WhereThePlayerClosesAdsTheyStayUntilClosed) {
    ads.network().setClosedByPlayer(true);
    auto ad = interstitial();
    ad->loadAd({});
    frames(60);
    ad->show();
    // Without the setting the first of these frames would have closed it.
    frames(10);
    EXPECT_TRUE(ads.network().onScreen());
    EXPECT_EQ(log.texts(), Lines{"loaded #1"});
    // Closing only asks for it; the handler hears of it during the frame that follows.
    ads.network().closeShown();
    frames(1);
    EXPECT_FALSE(ads.network().onScreen());
    EXPECT_EQ(log.texts(), (Lines{"loaded #1", "closed #1"}));
}

TEST_F(MobileAdsTest, DroppedAdsStillCompleteAndGoneHandlersAreSkipped) {
    auto kept = interstitial();
    // The temporary pointer is gone at the end of this statement, with the load still pending. It
    // is the second one created, hence #2 in the line looked for below.
    interstitial()->loadAd({});  // dropped at once by its holder
    kept->loadAd({});
    // Destroyed after the subscriptions and before the loads complete, so the events find their
    // handlers gone.
    eng::destroy(listener.gameObject());
    frames(60);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_TRUE(log.texts("error").empty());
    const Lines lines = log.texts("ads");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "interstitial.loaded #2"), lines.end());
    // The state changes even though nobody was left to hear the event.
    EXPECT_TRUE(kept->isLoaded());
}

TEST(MobileAdsLifetime, AnAdOutlivingItsEngineDoesNothing) {
    // Declared outside the inner scope so that it survives the engine, which ends with the load
    // unfinished.
    std::shared_ptr<platform::InterstitialAd> ad;
    {
        eng::Engine engine;
        ad = platform::MobileAds::of(engine).createInterstitial("unit");
        ad->loadAd({});
    }
    EXPECT_FALSE(ad->isLoaded());
    ad->show();
    ad->loadAd({});
    // The state stays what it was when the engine ended: no frame can complete the load any more,
    // and the later calls change nothing.
    EXPECT_EQ(ad->state(), AdState::Loading);
}

TEST_F(MobileAdsTest, InitialisationCompletesAtTheNextFrame) {
    int done = 0;
    // The callback holds a reference to the counter, which therefore has to live until the frame
    // has run. The zero checked next shows that it is not called from within initialize.
    ads.initialize([&done] { ++done; });
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log.texts("ads"), (Lines{"initialize", "initialized"}));
}

}  // namespace
