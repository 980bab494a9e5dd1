// Configuration without behaviour: spawn positions per level that nothing fills or reads. Its
// start hook logs the level number it holds, which nothing sets, so the line reads "0".
#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class EnvironmentSelection : public eng::Component {
public:
    std::array<glm::vec3, 10> truckSpawnPositions{};
    std::array<glm::vec3, 10> finalPosSpawnPositions{};
    std::int32_t levelNo = 0;
    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};

    // None of the fields comes from the scene.
    void onStart() override;
};
