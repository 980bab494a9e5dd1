/*
 * Keeps one holder across scene loads through the shared instance, and on every frame copies the
 * position of its own carousel into itemSpot and logs it.
 */
#include "altfront/trucks/data_handler.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/singleton.h"

ENG_REGISTER(DataHandler);

void DataHandler::reflect(eng::TypeBuilder<DataHandler>& t) {
    t.field("spawnableVehicles", &DataHandler::spawnableVehicles);
}

void DataHandler::MakeSingleton() {
    // A later holder goes with everything on its object.
    if (eng::takeSingleton(instance, *this)) eng::keepOnLoad(gameObject());
}

void DataHandler::onFrame() {
    itemSpot = truckSelection->itemSpot;
    eng::log(std::to_string(itemSpot));
}
