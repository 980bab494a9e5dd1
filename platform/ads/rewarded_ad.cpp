/*
 * Works like the interstitial but also overrides presented, which grants the reward before the ad
 * is closed.
 */
#include "platform/ads/rewarded_ad.h"

namespace platform {

RewardedAd::RewardedAd(std::weak_ptr<AdNetwork> network, std::string adUnitId)
    : Ad(std::move(network), "rewarded", std::move(adUnitId)) {
    note("create", this->adUnitId());
}

void RewardedAd::loadAd(const AdRequest&) { load(); }
bool RewardedAd::isLoaded() const { return reportLoaded(); }
void RewardedAd::show() { showFullScreen(); }
void RewardedAd::loaded() { onAdLoaded.raise(*this, AdEventArgs{}); }

void RewardedAd::presented() {
    const Reward reward{"Reward", 1.0};
    // The "1" is fixed text, not derived from amount, so the two must be changed together.
    note("earned", reward.type + " 1");
    onUserEarnedReward.raise(*this, reward);
}

void RewardedAd::closed() { onAdClosed.raise(*this, AdEventArgs{}); }

}  // namespace platform
