/*
 * Drives the mobile-ads package from one component that lives on across scene loads. Each ad is
 * held in a shared pointer that the next request of its kind replaces. The show and is-loaded
 * operations for interstitial and rewarded ads check the held ad first, and when it is missing or
 * not loaded they start a new request instead of waiting. The rewarded handlers are empty, so an
 * earned reward changes nothing here.
 */
#include "ads/ads_manager.h"

#include "engine/core/singleton.h"
#include "engine/core/engine.h"

ENG_REGISTER(AdsManager);

void AdsManager::reflect(eng::TypeBuilder<AdsManager>& t) {
    t.field("bannerId", &AdsManager::bannerId)
        .field("interstitialId", &AdsManager::interstitialId)
        .field("rewardedId", &AdsManager::rewardedId)
        .op("RequestBanner", &AdsManager::RequestBanner)
        .op("DestroyBanner", &AdsManager::DestroyBanner)
        .op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
        .op("IsInterstitialAdLoaded", &AdsManager::IsInterstitialAdLoaded)
        .op("RequestRewardedAd", &AdsManager::RequestRewardedAd)
        .op("ShowRewardedAd", &AdsManager::ShowRewardedAd)
        .op("IsRewardedAdLoaded", &AdsManager::IsRewardedAdLoaded);
}

void AdsManager::onCreate() {
    // Only the manager that takes the singleton slot is kept across scene loads; a later one is on
    // its way out.
    if (eng::takeSingleton(instance, *this)) eng::keepOnLoad(gameObject());
}

void AdsManager::onStart() {
    // The completion callback is empty: the requests below do not wait for it.
    platform::MobileAds::current().initialize([] {});
    RequestBanner();
    RequestInterstitial();
    RequestRewardedAd();
}

void AdsManager::RequestBanner() {
    // The package would leave a replaced banner on screen for good.
    if (bannerView) bannerView->destroy();
    bannerView = platform::MobileAds::current().createBanner(bannerId, platform::BannerSize::AdaptiveFullWidth,
                                                             platform::BannerPosition::Top);
    bannerView->loadAd(platform::AdRequest{});
}

void AdsManager::DestroyBanner() {
    if (bannerView) bannerView->destroy();
}

void AdsManager::RequestInterstitial() {
    // Replacing the pointer drops this class's hold on the earlier interstitial, shown or not.
    interstitial = platform::MobileAds::current().createInterstitial(interstitialId);
    interstitial->loadAd(platform::AdRequest{});
}

void AdsManager::ShowInterstitialAd() {
    if (interstitial && interstitial->isLoaded()) interstitial->show();
    else RequestInterstitial();
}

bool AdsManager::IsInterstitialAdLoaded() {
    if (interstitial && interstitial->isLoaded()) return true;
    // Asking is not a plain query: a false answer also replaces the held ad with a new request.
    RequestInterstitial();
    return false;
}

void AdsManager::RequestRewardedAd() {
    rewarded = platform::MobileAds::current().createRewarded(rewardedId);
    // Each request makes a new ad object, so the handlers are subscribed anew, and before loadAd,
    // so that no event of the load comes too early for them.
    rewarded->onAdLoaded.subscribe(*this, &AdsManager::HandleRewardedAdLoaded);
    rewarded->onUserEarnedReward.subscribe(*this, &AdsManager::HandleUserEarnedReward);
    rewarded->onAdClosed.subscribe(*this, &AdsManager::HandleRewardedAdClosed);
    rewarded->loadAd(platform::AdRequest{});
}

void AdsManager::ShowRewardedAd() {
    if (rewarded && rewarded->isLoaded()) rewarded->show();
    else RequestRewardedAd();
}

bool AdsManager::IsRewardedAdLoaded() {
    if (rewarded && rewarded->isLoaded()) return true;
    RequestRewardedAd();
    return false;
}

// The game's rewarded videos go through the host bridge; these events need nothing.
void AdsManager::HandleRewardedAdLoaded(platform::RewardedAd&, const platform::AdEventArgs&) {}
void AdsManager::HandleUserEarnedReward(platform::RewardedAd&, const platform::Reward&) {}
void AdsManager::HandleRewardedAdClosed(platform::RewardedAd&, const platform::AdEventArgs&) {}
