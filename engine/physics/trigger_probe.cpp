/*
 * Writes a log line for trigger enter and exit calls, and for stays when logStays is set. It keeps
 * a stay count per collider in stays_, which enter resets and stay raises even when nothing is
 * logged.
 */
#include "engine/physics/trigger_probe.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace eng {

ENG_REGISTER(TriggerProbe);

void TriggerProbe::reflect(TypeBuilder<TriggerProbe>& t) {
    t.field("label", &TriggerProbe::label)
        .field("logStays", &TriggerProbe::logStays)
        .field("offOnEnter", &TriggerProbe::offOnEnter);
}

std::string TriggerProbe::prefix() const { return label.empty() ? name() : label; }

// Finds the collider's counter or adds one at 0, after dropping entries whose Ref has become
// empty. Use the returned reference before the next call, which may move the vector's entries.
int& TriggerProbe::stays(Collider& other) {
    std::erase_if(stays_, [](const auto& entry) { return !entry.first; });
    for (auto& [collider, count] : stays_)
        if (collider.get() == &other) return count;
    return stays_.emplace_back(Ref<Collider>(other), 0).second;
}

void TriggerProbe::onTriggerEnter(Collider& other) {
    stays(other) = 0;
    log(fmt::format("{} enter {}", prefix(), other.name()));
    if (GameObject* off = offOnEnter.get()) off->setActive(false);
}

void TriggerProbe::onTriggerStay(Collider& other) {
    const int count = ++stays(other);
    if (logStays) log(fmt::format("{} stay {} {}", prefix(), other.name(), count));
}

void TriggerProbe::onTriggerExit(Collider& other) { log(fmt::format("{} exit {}", prefix(), other.name())); }

}  // namespace eng
