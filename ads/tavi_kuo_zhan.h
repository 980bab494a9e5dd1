// Extension helpers of the publisher's ad components.
#pragma once

#include "engine/core/transform.h"

class Tavi_KuoZhan {
public:
    Tavi_KuoZhan() = delete;

    // World position (0, 0, 0), rotation angles (0, 0, 0), local scale (1, 1, 1), in this
    // order; returns the same transform.
    static eng::Transform& Zero(eng::Transform& transform);
};
