// The size of the screen (or window) in pixels. Headless runs use 1280 x 720; the window front
// end sets its own size.
#pragma once

#include "engine/core/engine.h"

namespace eng {

class Screen : public Service {
public:
    explicit Screen(Engine&) {}
    int width = 1280;
    int height = 720;
};

}  // namespace eng
