// The mobile-ads package as the engine sees it: one per engine, over a simulated network.
//
//     auto& ads = platform::MobileAds::current();
//     ads.initialize([] {});
//     auto banner = ads.createBanner(unit, BannerSize::AdaptiveFullWidth, BannerPosition::Top);
//     banner->loadAd(AdRequest{});
//
// Transcript ("ads" console lines): "initialize", "initialized", then per advertisement
// "KIND.create #N UNIT [size position]", ".load", ".loaded", ".failed REASON", ".isLoaded
// true|false", ".show", ".earned TYPE AMOUNT", ".closed", ".destroy".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/rewarded_ad.h"

namespace platform {

class MobileAds final : public eng::Service, private eng::FrameClient {
public:
    explicit MobileAds(eng::Engine& engine);
    ~MobileAds() override;
    MobileAds(const MobileAds&) = delete;
    MobileAds& operator=(const MobileAds&) = delete;

    static MobileAds& of(eng::Engine& engine) { return engine.service<MobileAds>(); }
    static MobileAds& current() { return of(eng::Engine::current()); }

    // onComplete runs at the next frame; it must not reach anything that may be gone by then.
    void initialize(std::function<void()> onComplete);

    std::shared_ptr<BannerView> createBanner(std::string adUnitId, BannerSize size, BannerPosition position);
    std::shared_ptr<InterstitialAd> createInterstitial(std::string adUnitId);
    std::shared_ptr<RewardedAd> createRewarded(std::string adUnitId);

    // The simulated network.
    AdNetwork& network() { return *network_; }

private:
    void frameBegin() override;

    eng::Engine& engine_;
    std::shared_ptr<AdNetwork> network_;
};

}  // namespace platform
