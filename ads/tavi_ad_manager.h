// The publisher's ad bridge: static operations that ask the host activity, by method name, to
// show an advertisement. A call the host cannot take (no activity, no such method, the method
// failed) is logged as "接口：NAME(...)没有实现" and goes no further, so the game runs the
// same with any host or none.
//
// The component itself only marks the scene object "Tavi_ADManager" that also carries the
// button watcher ShowADManager; the operations work whether or not one exists.
#pragma once

#include <string>

#include "ads/action.h"
#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"

class TaviADManager : public eng::Component {
public:
    // Creation hook: the first live bridge stays; a later one destroys its own scene object.
    void onCreate() override;
    // Logs "广告管理器已就绪" and attaches the button watcher when the object has none.
    void onEditorAttach() override;

    static void ShowTestNative();
    static void ShowTestTable();  // host method "ShowTestChaPing"
    static void ShowADOnPlay();
    static void ShowADOnAnyWhere();
    static void ShowADOnStart();
    static void ShowADOnSetting();
    static void ShowADOnFinish();
    static void ShowADOnPause();
    static void ShowADOnBack();
    static void VantaExit();
    static void ShowOPPO();
    static void ShowVIVO();
    // ShowOPPO(), then ShowVIVO(), whatever the first did.
    static void ShowOV();
    // Counts calls under Key in the store; every (clickNum + 1)-th call sends the OPPO and VIVO
    // pair and starts the count again.
    static void ShowOV(const std::string& Key, int clickNum);
    static void Show233();
    static void ShowSanXing();

    // One host call with 0 to 3 strings; a failure is logged with the form's own line.
    static void ShowAD(const std::string& ADName);
    static void ShowAD(const std::string& ADName, const std::string& TargetName);
    static void ShowAD(const std::string& ADName, const std::string& TargetName, const std::string& Method);
    static void ShowAD(const std::string& ADName, const std::string& TargetName, const std::string& Method,
                       const std::string& Value);

    // Write-only: `TaviADManager::ShowVideo = callback;` asks the host for a rewarded video and
    // leaves the callback with the receiver "Tavi_RewardManager", replacing any still pending.
    // The host's "RewardCallBack" message to that object runs it once.
    struct ShowVideoProperty {
        ShowVideoProperty() = default;
        ShowVideoProperty(const ShowVideoProperty&) = delete;
        ShowVideoProperty& operator=(const ShowVideoProperty&) = delete;
        ShowVideoProperty& operator=(ads::Action callback);
    };
    static inline ShowVideoProperty ShowVideo{};

    static void reflect(eng::TypeBuilder<TaviADManager>& t);

private:
    static inline eng::Static<eng::Ref<TaviADManager>> _instance{};

    static void ShowVideoAD(const std::string& TargetName, const std::string& Method, const std::string& Value);
};
