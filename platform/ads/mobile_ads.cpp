/*
 * Creates advertisements over one shared network and, as a frame client, delivers that network's
 * due events at each frame start.
 */
#include "platform/ads/mobile_ads.h"

namespace platform {

MobileAds::MobileAds(eng::Engine& engine) : engine_(engine), network_(std::make_shared<AdNetwork>(engine)) {
    engine_.addFrameClient(*this);
}

MobileAds::~MobileAds() { engine_.removeFrameClient(*this); }

void MobileAds::initialize(std::function<void()> onComplete) {
    network_->emit("initialize");
    // A raw pointer suffices because the network itself holds this closure; a shared one would
    // make the network own itself until the closure ran.
    network_->later([net = network_.get(), done = std::move(onComplete)] {
        net->emit("initialized");
        if (done) done();
    });
}

std::shared_ptr<BannerView> MobileAds::createBanner(std::string adUnitId, BannerSize size, BannerPosition position) {
    // The ad keeps only a weak reference, so it cannot prolong the network's life.
    return std::make_shared<BannerView>(network_, std::move(adUnitId), size, position);
}

std::shared_ptr<InterstitialAd> MobileAds::createInterstitial(std::string adUnitId) {
    return std::make_shared<InterstitialAd>(network_, std::move(adUnitId));
}

std::shared_ptr<RewardedAd> MobileAds::createRewarded(std::string adUnitId) {
    return std::make_shared<RewardedAd>(network_, std::move(adUnitId));
}

void MobileAds::frameBegin() { network_->deliverDue(); }

}  // namespace platform
