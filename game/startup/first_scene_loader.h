// The start-up scene's stand-in loader: at start it loads the scene at a build index (the main
// menu at index 1) asynchronously.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class FirstSceneLoader : public eng::Component {
public:
    std::int32_t buildIndex = 1;

    void onStart() override;
    static void reflect(eng::TypeBuilder<FirstSceneLoader>& t);
};
