// The terrain grids an engine has built, by layout: a scene loaded again (the next level, a
// restart) finds its ground ready instead of building it anew. Kept for the engine's life; only
// the most recent few layouts are held.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "world/terrain/terrain_layout.h"

namespace world {

class TerrainCache : public eng::Service {
public:
    explicit TerrainCache(eng::Engine&) {}

    // The grid of that layout, built when it is not held.
    std::shared_ptr<const TerrainGrid> grid(const TerrainLayout& layout);

private:
    static constexpr std::size_t kHeld = 3;
    std::vector<std::pair<TerrainLayout, std::shared_ptr<const TerrainGrid>>> held_;  // most recent last
};

}  // namespace world
