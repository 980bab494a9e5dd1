// A banner of the mobile-ads stand-in: shows itself once loaded, until destroyed.
#pragma once

#include "platform/ads/ad.h"

namespace platform {

class BannerView final : public Ad {
public:
    BannerView(std::weak_ptr<AdNetwork> network, std::string adUnitId, BannerSize size, BannerPosition position);

    BannerSize size() const { return size_; }
    BannerPosition position() const { return position_; }
    void loadAd(const AdRequest& request);
    void destroy();
    bool showing() const { return state() == AdState::Loaded; }

private:
    BannerSize size_;
    BannerPosition position_;
};

}  // namespace platform
