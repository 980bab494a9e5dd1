#include "platform/ads/rewarded_ad.h"

#include "platform/ads/ad_network.h"

namespace platform {

RewardedAd::RewardedAd(std::weak_ptr<AdNetwork> network, std::string adUnitId)
    : Ad(std::move(network), "rewarded", std::move(adUnitId)) {
    note("create", this->adUnitId());
}

void RewardedAd::loadAd(const AdRequest&) { load(); }

bool RewardedAd::isLoaded() const {
    const bool loaded = state() == AdState::Loaded;
    note("isLoaded", loaded ? "true" : "false");
    return loaded;
}

void RewardedAd::loaded() { onAdLoaded.raise(*this, AdEventArgs{}); }

void RewardedAd::show() {
    auto net = network();
    if (!net) return;
    if (state() != AdState::Loaded) {
        note("show", "refused: " + std::string(adStateName(state())));
        return;
    }
    note("show");
    setState(AdState::Shown);
    auto self = std::static_pointer_cast<RewardedAd>(shared_from_this());
    net->present([self] {
        const Reward reward{"Reward", 1.0};
        self->note("earned", reward.type + " 1");
        self->onUserEarnedReward.raise(*self, reward);
        self->setState(AdState::Closed);
        self->note("closed");
        self->onAdClosed.raise(*self, AdEventArgs{});
    });
}

}  // namespace platform
