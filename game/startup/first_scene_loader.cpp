/*
 * Starts an asynchronous scene load by build index when its component starts.
 */
#include "game/startup/first_scene_loader.h"

#include "engine/core/engine.h"

ENG_REGISTER(FirstSceneLoader);

void FirstSceneLoader::reflect(eng::TypeBuilder<FirstSceneLoader>& t) {
    t.field("buildIndex", &FirstSceneLoader::buildIndex, [](std::int32_t index) {
        // Zero is allowed; -1 is refused with a field error.
        if (index < 0) throw eng::FieldError("a build index must not be negative");
    });
}

void FirstSceneLoader::onStart() { eng::scenes().loadSceneAsync(buildIndex); }
