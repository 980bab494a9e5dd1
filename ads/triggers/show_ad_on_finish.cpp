/*
 * Passes each enabling of the component on to the ad bridge.
 */
#include "ads/triggers/show_ad_on_finish.h"

#include "ads/tavi_ad_manager.h"

ENG_REGISTER(ShowADOnFinish);

void ShowADOnFinish::onEnable() { TaviADManager::ShowADOnFinish(); }
