// A rewarded advertisement of the mobile-ads stand-in: load, is-loaded, show (once), and the
// loaded, reward-earned and closed events. A shown ad grants its reward, then closes, at the
// next frame.
#pragma once

#include "engine/util/callback_list.h"
#include "platform/ads/ad.h"

namespace platform {

class RewardedAd final : public Ad {
public:
    RewardedAd(std::weak_ptr<AdNetwork> network, std::string adUnitId);

    void loadAd(const AdRequest& request);
    bool isLoaded() const;
    void show();

    eng::CallbackList<RewardedAd&, const AdEventArgs&> onAdLoaded;
    eng::CallbackList<RewardedAd&, const Reward&> onUserEarnedReward;
    eng::CallbackList<RewardedAd&, const AdEventArgs&> onAdClosed;

private:
    void loaded() override;
    void presented() override;
    void closed() override;
};

}  // namespace platform
