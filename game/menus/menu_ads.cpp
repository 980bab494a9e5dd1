/*
 * Forwards two advertisement requests: one to a static bridge call, one to the current manager
 * unless it is being destroyed.
 */
#include "game/menus/menu_ads.h"

#include "ads/ads_manager.h"
#include "ads/tavi_ad_manager.h"

namespace game {

void showOnPlayAd() { TaviADManager::ShowADOnPlay(); }

void showInterstitial() {
    const eng::Ref<AdsManager> manager = AdsManager::instance;
    if (manager && !manager->isDestroying()) manager->ShowInterstitialAd();
}

}  // namespace game
