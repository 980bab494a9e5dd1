// The data holder: one object kept across scene loads with the spawnable vehicles and a copy of
// a carousel position, taken every frame from a carousel of its own that no scene holds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "altfront/trucks/truck_selection.h"
#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"

class DataHandler : public eng::Component {
public:
    // The holder that survives scene loads; a destroyed one counts as absent.
    static inline eng::Static<eng::Ref<DataHandler>> instance{};

    std::vector<eng::Ref<eng::GameObject>> spawnableVehicles;  // nothing reads it
    std::int32_t itemSpot = 0;
    // Made with the holder (no items, position 0) and never placed in a scene.
    std::unique_ptr<TruckSelection> truckSelection = std::make_unique<TruckSelection>();

    void onCreate() override { MakeSingleton(); }
    void onFrame() override;
    void MakeSingleton();

    static void reflect(eng::TypeBuilder<DataHandler>& t);
};
