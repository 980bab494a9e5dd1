// The interstitial manager over the mobile-ads stand-in: start-up requests, show-if-loaded
// (else a fresh request), queries with the same side effect, one manager per game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "engine/core/engine.h"
#include "support/temp_assets.h"

namespace {

using Lines = std::vector<std::string>;

// Each test starts with the scene "First" loaded and one frame run, so the start-up requests are
// already in the log and ad #1 of every kind is still loading.
class Ads : public ::testing::Test {
protected:
    Ads() : engine(assets().options()), log(engine.console()) {
        engine.scenes().loadNow("First");
        frames(1);  // start hook
    }
    // The folder object is built once and shared by the tests; the writes below run again per test
    // with the same content. "Second" gives its manager no ad units.
    static support::TempAssets& assets() {
        static support::TempAssets a;
        a.buildList({"First", "Second"});
        a.scene("First", R"({ "objects": [ { "id": "m", "name": "Ads", "components": [ { "type": "AdsManager",
            "fields": { "bannerId": "b", "interstitialId": "i", "rewardedId": "r" } } ] } ] })");
        a.scene("Second", R"({ "objects": [ { "id": "m", "name": "LateAds", "components": [ { "type": "AdsManager" } ] } ] })");
        return a;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    AdsManager& manager() { return *AdsManager::instance.get(); }
    // Drains the log, so each expectation covers just the steps since the previous call; tests
    // that don't care about start-up call it first to drop those lines.
    Lines adsLines() {
        Lines lines = log.texts("ads");
        log.clear();
        return lines;
    }

    // Declared before the capture, which is built from this engine's console and so must be
    // destroyed first.
    eng::Engine engine;
    eng::ConsoleCapture log;
};

TEST_F(Ads, StartInitialisesThenRequestsBannerInterstitialAndRewardedWithTheSceneUnits) {
    EXPECT_EQ(adsLines(), (Lines{"initialize", "banner.create #1 b adaptive-full-width top", "banner.load #1",
                                 "interstitial.create #1 i", "interstitial.load #1", "rewarded.create #1 r", "rewarded.load #1"}));
    // Sixty frames of 1/60 s make one second, enough for the pending answers to arrive.
    frames(60);
    EXPECT_EQ(adsLines(), (Lines{"initialized", "banner.loaded #1", "interstitial.loaded #1", "rewarded.loaded #1"}));
}

TEST_F(Ads, ShowingBeforeTheLoadRequestsAgainAndShowsTheNewestOnceLoaded) {
    adsLines();
    manager().ShowInterstitialAd();
    manager().ShowInterstitialAd();  // two quick calls, nothing loaded: two requests
    // Numbers count per ad kind. The first call asks #1 and requests #2; the second asks #2, not
    // #1, and requests #3, so just the newest ad is tracked.
    EXPECT_EQ(adsLines(), (Lines{"interstitial.isLoaded #1 false", "interstitial.create #2 i", "interstitial.load #2",
                                 "interstitial.isLoaded #2 false", "interstitial.create #3 i", "interstitial.load #3"}));
    frames(60);
    adsLines();
    manager().ShowInterstitialAd();
    frames(1);
    EXPECT_EQ(adsLines(), (Lines{"interstitial.isLoaded #3 true", "interstitial.show #3", "interstitial.closed #3"}));
    // Single use: the next show finds it spent and requests a new one.
    manager().ShowInterstitialAd();
    // #3 did load, but showing it used it up, so it answers false and #4 follows.
    EXPECT_EQ(adsLines(), (Lines{"interstitial.isLoaded #3 false", "interstitial.create #4 i", "interstitial.load #4"}));
}

TEST_F(Ads, AskingRequestsOnlyWhenNotLoaded) {
    // These two questions come before any load, so each requests ad #2 of its kind; that is why
    // the numbers below are 2.
    EXPECT_FALSE(manager().IsInterstitialAdLoaded());
    EXPECT_FALSE(manager().IsRewardedAdLoaded());
    frames(60);
    adsLines();
    EXPECT_TRUE(manager().IsInterstitialAdLoaded());
    EXPECT_TRUE(manager().IsRewardedAdLoaded());
    EXPECT_EQ(adsLines(), (Lines{"interstitial.isLoaded #2 true", "rewarded.isLoaded #2 true"}));
}

TEST_F(Ads, ARewardedAdIsShownLikeTheInterstitial) {
    frames(60);
    adsLines();
    manager().ShowRewardedAd();
    frames(1);
    manager().ShowRewardedAd();
    // One frame delivers both the reward and the closing, in that order; the second call then
    // finds #1 spent and requests #2.
    EXPECT_EQ(adsLines(), (Lines{"rewarded.isLoaded #1 true", "rewarded.show #1", "rewarded.earned #1 Reward 1",
                                 "rewarded.closed #1", "rewarded.isLoaded #1 false", "rewarded.create #2 r",
                                 "rewarded.load #2"}));
    EXPECT_TRUE(log.texts("error").empty());
}

TEST_F(Ads, ALaterManagerRemovesItselfAndTheFirstBannerStays) {
    frames(60);
    adsLines();
    engine.scenes().loadNow("Second");
    // One frame for a start hook plus sixty for loads: a second manager that did start would have
    // left its lines by now.
    frames(61);
    EXPECT_EQ(engine.world().findAll("LateAds").size(), 0u);
    EXPECT_EQ(engine.world().findAll("Ads").size(), 1u);
    EXPECT_TRUE(adsLines().empty()) << "no second start, no banner destroyed";
}

TEST_F(Ads, ARequestedBannerReplacesTheOldOneAndDestroyingTwiceIsHarmless) {
    adsLines();
    manager().RequestBanner();
    manager().DestroyBanner();
    manager().DestroyBanner();
    // Banner #1 is destroyed before #2 is created, though it has not loaded yet. The second
    // destroy finds no banner and leaves no line.
    EXPECT_EQ(adsLines(), (Lines{"banner.destroy #1", "banner.create #2 b adaptive-full-width top", "banner.load #2",
                                 "banner.destroy #2"}));
}

}  // namespace
