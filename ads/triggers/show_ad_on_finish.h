// Raises the finish advertisement (TaviADManager::ShowADOnFinish) each time its object becomes
// active, the first time included: put it on a level-end panel.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class ShowADOnFinish : public eng::Component {
public:
    void onEnable() override;
};
