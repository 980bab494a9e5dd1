/*
 * Hands out and recycles the slots behind object handles, changing a slot's generation when its
 * object leaves so that older handles stop resolving.
 */
#include "engine/core/handle.h"

#include "engine/util/type_name.h"

namespace eng {

HandleId ObjectTable::add(Object* object) {
    std::uint32_t index;
    if (freeHead_ != 0) {
        index = freeHead_ - 1;
        freeHead_ = slots_[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    ++live_;
    return HandleId{index, slots_[index].generation};
}

void ObjectTable::remove(HandleId id) noexcept {
    // A second removal with the same id finds a changed generation and does nothing, which keeps
    // the slot from entering the free list twice.
    if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // Generation 0 means "no object", so skip it when the counter wraps.
    if (++slot.generation == 0) slot.generation = 1;
    // Freed slots are reused last in, first out: freeing slot 3 sets the head to 4, and the next
    // add takes slot 3 again.
    slot.nextFree = freeHead_;
    freeHead_ = id.index + 1;
    --live_;
}

EmptyHandleError::EmptyHandleError(const std::type_info& type)
    : std::logic_error("empty handle to " + demangle(type) + " used (the object is absent or was destroyed)") {}

}  // namespace eng
