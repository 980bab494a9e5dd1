/*
 * Finds a grid by comparing whole layouts, and builds one only on a miss.
 */
#include "world/terrain/terrain_cache.h"

#include <algorithm>

namespace world {

std::shared_ptr<const TerrainGrid> TerrainCache::grid(const TerrainLayout& layout) {
    const auto found = std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.first == layout; });
    if (found != held_.end()) {
        std::rotate(found, found + 1, held_.end());
        return held_.back().second;
    }
    // The front is the least recently used; whoever still shares that grid keeps it alive.
    if (held_.size() == kHeld) held_.erase(held_.begin());
    held_.emplace_back(layout, std::make_shared<const TerrainGrid>(buildTerrain(layout)));
    return held_.back().second;
}

}  // namespace world
