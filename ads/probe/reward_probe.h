// A demo component for scenes and scenario scripts: asks for a rewarded video through the ad
// bridge and logs "LABEL rewarded TAG" when the reward arrives ("LABEL": its label, else its
// object's name). The callback belongs to this component, so it is dropped once the component
// is destroyed. With askOnStart it asks once in its start hook, with the tag "start".
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class RewardProbe : public eng::Component {
public:
    std::string label;
    bool askOnStart = false;

    void onStart() override;

    // Assigns TaviADManager.ShowVideo with a callback that logs TAG.
    void AskVideo(std::string_view tag);
    void DestroyObject();

    static void reflect(eng::TypeBuilder<RewardProbe>& t);
};
