// The assets of the overlay tools' scenarios (their scenes, the shipped resources and clips),
// for unit tests that need real scenes.
#pragma once

#include "engine/core/engine.h"

namespace support {

inline eng::EngineOptions overlayToolsAssets() {
    eng::EngineOptions options;
    options.assets = TRUCK_SOURCE_DIR "/tests/assets/overlay_tools";
    return options;
}

}  // namespace support
