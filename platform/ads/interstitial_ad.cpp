#include "platform/ads/interstitial_ad.h"

#include "platform/ads/ad_network.h"

namespace platform {

InterstitialAd::InterstitialAd(std::weak_ptr<AdNetwork> network, std::string adUnitId)
    : Ad(std::move(network), "interstitial", std::move(adUnitId)) {
    note("create", this->adUnitId());
}

void InterstitialAd::loadAd(const AdRequest&) { load(); }

bool InterstitialAd::isLoaded() const {
    const bool loaded = state() == AdState::Loaded;
    note("isLoaded", loaded ? "true" : "false");
    return loaded;
}

void InterstitialAd::loaded() { onAdLoaded.raise(*this, AdEventArgs{}); }

void InterstitialAd::show() {
    auto net = network();
    if (!net) return;
    if (state() != AdState::Loaded) {
        note("show", "refused: " + std::string(adStateName(state())));
        return;
    }
    note("show");
    setState(AdState::Shown);
    auto self = std::static_pointer_cast<InterstitialAd>(shared_from_this());
    net->present([self] {
        self->setState(AdState::Closed);
        self->note("closed");
        self->onAdClosed.raise(*self, AdEventArgs{});
    });
}

}  // namespace platform
