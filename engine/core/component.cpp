/*
 * Forwards a component's requests to the world of its object and to the running engine's
 * scheduler, passing the component itself as the owner of its routines and delayed calls.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/routine/routine.h"

namespace eng {

void Component::setEnabled(bool enabled) {
    // Once attached, the world makes the change so that the hooks run with it; before that there
    // is no world to ask, and only the flag is stored.
    if (object_) object_->world().setEnabled(*this, enabled);
    else enabled_ = enabled;
}

RoutineId Component::startRoutine(Routine routine) {
    return Engine::current().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { Engine::current().scheduler().stop(*this, id); }

void Component::stopAllRoutines() { Engine::current().scheduler().stopRoutinesOf(*this); }

void Component::invoke(std::string_view operation, double seconds) {
    Engine::current().scheduler().invoke(*this, operation, seconds);
}

void Component::cancelInvoke() { Engine::current().scheduler().cancelInvokesOf(*this); }

void Component::cancelInvoke(std::string_view operation) { Engine::current().scheduler().cancelInvokes(*this, operation); }

bool Component::isInvoking(std::string_view operation) const {
    return Engine::current().scheduler().isInvoking(*this, operation);
}

}  // namespace eng
