// Which controls already carry one kind of advertisement listener. Controls kept across scene
// loads are collected again at every scene change; this keeps them at one listener of each
// kind, so one click never raises the same advertisement once per scene visited.
//
// Handles are unique for the life of the process (slot index and generation), so a slot that a
// new control reuses reads as not marked.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"

namespace ads {

class ListenedOnce {
public:
    // Marks the control; false when it was marked already.
    bool mark(const eng::Object& control) {
        const eng::HandleId id = control.handleId();
        if (generations_.size() <= id.index) generations_.resize(static_cast<std::size_t>(id.index) + 1, 0);
        if (generations_[id.index] == id.generation) return false;
        generations_[id.index] = id.generation;
        return true;
    }

private:
    std::vector<std::uint32_t> generations_;  // by slot index; 0 (no object) when unmarked
};

}  // namespace ads
