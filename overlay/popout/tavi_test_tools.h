// The buttons of the test panel that ask the host for advertisements through the ad bridge, so
// that a tester can raise each kind by hand. A rewarded video that pays out says so on the
// test panel.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class TaviTestTools : public eng::Component {
public:
    void TestNative();        // a native advertisement
    void TestInterstitial();  // an interstitial
    void TestVideo();         // a rewarded video; its reward shows "激励视频奖励已发放"

    static void reflect(eng::TypeBuilder<TaviTestTools>& t);
};
