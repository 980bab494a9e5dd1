/*
 * Exposes the protected steps of Ad as public calls and turns its loaded and closed hooks into
 * events.
 */
#include "platform/ads/interstitial_ad.h"

namespace platform {

InterstitialAd::InterstitialAd(std::weak_ptr<AdNetwork> network, std::string adUnitId)
    : Ad(std::move(network), "interstitial", std::move(adUnitId)) {
    // The parameter has been moved from, so the unit is read back through the accessor.
    note("create", this->adUnitId());
}

void InterstitialAd::loadAd(const AdRequest&) { load(); }
bool InterstitialAd::isLoaded() const { return reportLoaded(); }
void InterstitialAd::show() { showFullScreen(); }
void InterstitialAd::loaded() { onAdLoaded.raise(*this, AdEventArgs{}); }
void InterstitialAd::closed() { onAdClosed.raise(*this, AdEventArgs{}); }

}  // namespace platform
