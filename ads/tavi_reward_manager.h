// The receiver of rewarded-video results: the host reports an earned reward with the engine
// message "RewardCallBack" to the scene object "Tavi_RewardManager", which runs the callback
// the caller left, once.
#pragma once

#include "ads/action.h"
#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"

class TaviRewardManager : public eng::Component {
public:
    static inline eng::Static<eng::Ref<TaviRewardManager>> instance{};
    // The pending reward callback; empty when none is pending.
    static inline eng::Static<ads::Action> rewardAction{};

    // The live receiver (not destroyed, not on its way out), or null.
    static TaviRewardManager* live();

    // Creation hook: the first receiver becomes `instance` and survives scene loads; a later
    // one destroys its own scene object.
    void onCreate() override;
    void onEditorAttach() override { Reset(); }

    // Names the object "Tavi_RewardManager", puts it at the origin, logs "激励管理器已就绪".
    void Reset();
    // Runs the pending callback, if any, and empties it.
    void RewardCallBack();

    static void reflect(eng::TypeBuilder<TaviRewardManager>& t);
};
