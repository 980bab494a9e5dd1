// A full-screen interstitial of the mobile-ads stand-in: load, is-loaded, show (once), and the
// loaded and closed events. Handlers are (object, operation) pairs; those of a destroyed
// object are skipped.
#pragma once

#include "engine/util/callback_list.h"
#include "platform/ads/ad.h"

namespace platform {

class InterstitialAd final : public Ad {
public:
    InterstitialAd(std::weak_ptr<AdNetwork> network, std::string adUnitId);

    void loadAd(const AdRequest& request);
    // Writes its answer to the transcript too.
    bool isLoaded() const;
    // Shows the advertisement when loaded; it closes at the next frame, or when the player
    // closes it where the front end lets the player do so.
    void show();

    eng::CallbackList<InterstitialAd&, const AdEventArgs&> onAdLoaded;
    eng::CallbackList<InterstitialAd&, const AdEventArgs&> onAdClosed;

private:
    void loaded() override;
    void closed() override;
};

}  // namespace platform
