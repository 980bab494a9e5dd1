// The second advertising path: a component that drives the mobile-ads package directly. At
// start it initialises the package and requests a top banner, an interstitial and a rewarded
// ad. Showing (or asking) shows the advertisement when it has loaded; otherwise it requests a
// fresh one and shows nothing now. There is no retry timer and no reload after a show.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"
#include "platform/ads/mobile_ads.h"

class AdsManager : public eng::Component {
private:
    std::shared_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::InterstitialAd> interstitial;
    std::shared_ptr<platform::RewardedAd> rewarded;

public:
    // Ad-unit identifiers, configured in the scene; the defaults are the stand-in's test units.
    std::string bannerId{platform::kTestBannerUnit};
    std::string interstitialId{platform::kTestInterstitialUnit};
    std::string rewardedId{platform::kTestRewardedUnit};

    static inline eng::Static<eng::Ref<AdsManager>> instance{};

    // Creation hook: the first manager becomes `instance` and survives scene loads; a later one
    // destroys its own scene object and takes no further part.
    void onCreate() override;
    // Initialises the package, then requests the banner, the interstitial and the rewarded ad.
    void onStart() override;

    // A banner for bannerId, adaptive full width, at the top; a banner shown before goes away.
    void RequestBanner();
    void DestroyBanner();
    void ShowInterstitialAd();
    bool IsInterstitialAdLoaded();
    void RequestRewardedAd();
    void ShowRewardedAd();
    bool IsRewardedAdLoaded();

    static void reflect(eng::TypeBuilder<AdsManager>& t);

private:
    void RequestInterstitial();
    void HandleRewardedAdLoaded(platform::RewardedAd& sender, const platform::AdEventArgs& e);
    void HandleUserEarnedReward(platform::RewardedAd& sender, const platform::Reward& e);
    void HandleRewardedAdClosed(platform::RewardedAd& sender, const platform::AdEventArgs& e);
};
