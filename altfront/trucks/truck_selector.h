// The truck selector: shows one of the trucks placed under it (its direct children), steps
// through them both ways with wrap-around and stores the choice before the level selection
// loads. Created anywhere over a set of trucks it shows the stored one, so a driving scene can
// use it to present the chosen truck and have the minimap follow it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "platform/minimap/minimap.h"

class TruckSelector : public eng::Component {
public:
    // The selector's direct children, in child order; built at creation.
    std::vector<eng::Ref<eng::GameObject>> truckList;
    // The entry of truckList shown; the only active one.
    std::int32_t index = 0;
    // Made to track the shown truck at creation; may be empty.
    eng::Ref<platform::Minimap> truckTransform;
    eng::Ref<eng::GameObject> loadingScreen;

    void onCreate() override;
    void onStart() override;

    void ToggleLeft();
    void ToggleRight();
    void ConfirmSelectButton();
    void GotoMainMenu();

    static void reflect(eng::TypeBuilder<TruckSelector>& t);

private:
    void step(std::int32_t by);
};
