// Singleton components: the first live component of a kind holds the static slot, and a
// later one destroys its own scene object. A destroyed instance, or one on its way out, counts
// as absent.
#pragma once

#include "engine/core/engine.h"
#include "engine/registry/statics.h"

namespace eng {

// For a creation hook: true when self now holds the slot; false when another live one does,
// and self's object is being destroyed.
template <class T>
bool takeSingleton(Static<Ref<T>>& slot, T& self) {
    T* current = slot.get().get();
    if (current && current != &self && !current->isDestroying()) {
        destroy(self.gameObject());
        return false;
    }
    slot = Ref<T>(&self);
    return true;
}

}  // namespace eng
