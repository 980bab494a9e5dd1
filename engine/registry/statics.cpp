/*
 * Collects reset callbacks and replays them in registration order.
 */
#include "engine/registry/statics.h"

#include <vector>

namespace eng {

namespace {
std::vector<std::function<void()>>& resets() {
    // Function-local, so registration during static initialisation finds it built.
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void addStaticReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetStatics() {
    for (auto& reset : resets()) reset();
}

}  // namespace eng
