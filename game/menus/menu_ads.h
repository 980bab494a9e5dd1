// The pair of advertisement calls that every leaving or pausing menu action makes.
#pragma once

namespace game {

// The host's on-play advertisement, through the ad bridge.
void showOnPlayAd();
// The interstitial of the interstitial manager. With no live manager the interstitial is
// skipped: every menu scene holds one, but a scene built without it must not fail its buttons.
void showInterstitial();

}  // namespace game
