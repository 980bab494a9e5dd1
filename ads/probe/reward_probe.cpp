/*
 * Asks the ad bridge for a rewarded video and logs a line when the reward comes.
 */
#include "ads/probe/reward_probe.h"

#include "ads/tavi_ad_manager.h"
#include "engine/core/engine.h"

ENG_REGISTER(RewardProbe);

void RewardProbe::reflect(eng::TypeBuilder<RewardProbe>& t) {
    t.field("label", &RewardProbe::label)
        .field("askOnStart", &RewardProbe::askOnStart)
        .op("AskVideo", &RewardProbe::AskVideo).op("DestroyObject", &RewardProbe::DestroyObject);
}

void RewardProbe::onStart() {
    if (askOnStart) AskVideo("start");
}

void RewardProbe::AskVideo(std::string_view tag) {
    // The tag is copied because the view may be gone by then; label and name are read only when
    // the reward arrives.
    TaviADManager::ShowVideo = ads::Action(*this, [this, tag = std::string(tag)] {
        eng::log((label.empty() ? name() : label) + " rewarded " + tag);
    });
}

void RewardProbe::DestroyObject() { eng::destroy(gameObject()); }
