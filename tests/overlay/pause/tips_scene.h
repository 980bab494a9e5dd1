// The overlay suite's tip scene, loaded and one frame on, with its surviving tip manager.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/engine.h"
#include "overlay/pause/tavi_pause_panel_manager.h"

namespace support {

struct TipsScene {
    explicit TipsScene(std::uint64_t seed = 1) {
        eng::EngineOptions options;
        options.assets = TRUCK_SOURCE_DIR "/tests/assets/overlay";
        options.seed = seed;
        engine = std::make_unique<eng::Engine>(std::move(options));
        EXPECT_TRUE(engine->scenes().loadNow("OverlayTips"));
        engine->frame(0.1);
        manager = Tavi_PausePanelManager::live();
    }

    std::unique_ptr<eng::Engine> engine;
    Tavi_PausePanelManager* manager = nullptr;
};

}  // namespace support
