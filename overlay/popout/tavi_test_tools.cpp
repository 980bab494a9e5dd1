/*
 * Forwards each registered test operation to a static member of TaviADManager and keeps no state
 * of its own.
 */
#include "overlay/popout/tavi_test_tools.h"

#include "ads/tavi_ad_manager.h"
#include "overlay/popout/native_test_manager.h"

ENG_REGISTER(TaviTestTools);

void TaviTestTools::reflect(eng::TypeBuilder<TaviTestTools>& t) {
    t.op("TestNative", &TaviTestTools::TestNative)
        .op("TestInterstitial", &TaviTestTools::TestInterstitial)
        .op("TestVideo", &TaviTestTools::TestVideo);
}

void TaviTestTools::TestNative() { TaviADManager::ShowTestNative(); }

void TaviTestTools::TestInterstitial() { TaviADManager::ShowTestTable(); }

void TaviTestTools::TestVideo() {
    // The action captures nothing, so it holds no pointer to this component and does not depend on
    // its lifetime.
    TaviADManager::ShowVideo = ads::Action([] { NativeTestManager::ShowTestNative("激励视频奖励已发放"); });
}
