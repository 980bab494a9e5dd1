#include "altfront/trucks/data_handler.h"

#include <string>

#include "engine/core/engine.h"

ENG_REGISTER(DataHandler);

void DataHandler::reflect(eng::TypeBuilder<DataHandler>& t) {
    t.field("spawnableVehicles", &DataHandler::spawnableVehicles);
}

void DataHandler::MakeSingleton() {
    const DataHandler* current = instance.get().get();
    if (current && current != this && !current->isDestroying()) {
        // A later holder goes with everything on its object.
        eng::destroy(gameObject());
        return;
    }
    instance = eng::Ref<DataHandler>(this);
    eng::keepOnLoad(gameObject());
}

void DataHandler::onFrame() {
    itemSpot = truckSelection->itemSpot;
    eng::log(std::to_string(itemSpot));
}
