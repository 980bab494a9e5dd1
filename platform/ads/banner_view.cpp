/*
 * Adds creation and destruction to the shared loading steps of Ad; a banner has no show call.
 */
#include "platform/ads/banner_view.h"

#include <fmt/format.h>

namespace platform {

BannerView::BannerView(std::weak_ptr<AdNetwork> network, std::string adUnitId, BannerSize size, BannerPosition position)
    : Ad(std::move(network), "banner", std::move(adUnitId)), size_(size), position_(position) {
    note("create", fmt::format("{} adaptive-full-width {}", this->adUnitId(), position_ == BannerPosition::Top ? "top" : "bottom"));
}

void BannerView::loadAd(const AdRequest&) { load(); }

void BannerView::destroy() {
    if (state() == AdState::Destroyed) return;
    note("destroy");
    // A load still pending finds the state no longer Loading and leaves the banner destroyed.
    setState(AdState::Destroyed);
}

}  // namespace platform
