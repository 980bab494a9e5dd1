/*
 * Holds the callback for the next earned reward and runs it when the host's message arrives. The
 * callback is static state, not part of a receiver, so a new receiver can serve a request stored
 * before it existed.
 */
#include "ads/tavi_reward_manager.h"

#include <utility>

#include "engine/core/singleton.h"
#include "ads/tavi_kuo_zhan.h"
#include "engine/core/engine.h"

ENG_REGISTER(TaviRewardManager);

void TaviRewardManager::reflect(eng::TypeBuilder<TaviRewardManager>& t) {
    t.op("Reset", &TaviRewardManager::Reset).op("RewardCallBack", &TaviRewardManager::RewardCallBack);
}

TaviRewardManager* TaviRewardManager::live() {
    TaviRewardManager* current = instance.get().get();
    // An object on its way out may still be reachable through the reference, hence the second
    // test.
    return current && !current->isDestroying() ? current : nullptr;
}

void TaviRewardManager::onCreate() {
    if (eng::takeSingleton(instance, *this)) eng::keepOnLoad(gameObject());
}

void TaviRewardManager::Reset() {
    if (name() != "Tavi_RewardManager") gameObject().setName("Tavi_RewardManager");
    Tavi_KuoZhan::Zero(transform());
    eng::log("激励管理器已就绪");
}

void TaviRewardManager::RewardCallBack() {
    // Emptied before it runs, so a callback that asks for the next video keeps that request.
    const ads::Action pending = std::exchange(*rewardAction, nullptr);
    // Does nothing when the action is empty or its owner is gone; either way it is used up.
    pending();
}
