// The store as a session sees it. Recording: the run's own store, with every write it refuses
// noted (its number among the writes and the message). Playing back: the recorded contents in
// memory, refusing the same writes with the same messages; the player's own store is never
// opened.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/store.h"

namespace app::replay {

using Refusals = std::vector<std::pair<long long, std::string>>;

// `refused(write, message)` is told of each refused write, counted from 1.
std::unique_ptr<eng::Store> recordingStore(std::unique_ptr<eng::Store> inner,
                                           std::function<void(long long, const std::string&)> refused);
std::unique_ptr<eng::Store> replayStore(const std::vector<std::pair<std::string, std::int32_t>>& contents,
                                        Refusals refusals);

}  // namespace app::replay
