/*
 * Maps names to lists of objects in an open-addressing table with linear probing. Adding, removing
 * and finding share one probe, slotOf, which needs a non-empty table with a free slot; add ensures
 * both by growing first, while remove and find return early on an empty table.
 */
#include "engine/core/name_index.h"

#include <algorithm>
#include <functional>

namespace eng {

namespace {
std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }
}  // namespace

std::size_t NameIndex::slotOf(std::string_view name, std::size_t hash) const {
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Entry& e = entries_[i];
        if (!e.used || (e.hash == hash && sameName(e.name, name))) return i;
    }
}

void NameIndex::add(GameObject& object, std::string_view name) {
    // At most three quarters full, so that every probe ends at a free slot.
    if ((used_ + 1) * 4 > entries_.size() * 3) grow();
    const std::size_t hash = hashOf(name);
    Entry& e = entries_[slotOf(name, hash)];
    if (!e.used) {
        e.used = true;
        e.hash = hash;
        e.name = std::string(name);
        ++used_;
    }
    e.objects.push_back(&object);
}

void NameIndex::remove(GameObject& object, std::string_view name) {
    if (entries_.empty()) return;
    Entry& e = entries_[slotOf(name, hashOf(name))];
    if (e.used) std::erase(e.objects, &object);
}

// The pointer leads into the table itself, so a later add that grows the table, or a clear, leaves
// it dangling.
const std::vector<GameObject*>* NameIndex::find(std::string_view name) const {
    if (entries_.empty()) return nullptr;
    const Entry& e = entries_[slotOf(name, hashOf(name))];
    return e.used && !e.objects.empty() ? &e.objects : nullptr;
}

// Rehashes live names only, so emptied ones stop counting towards the load. With 16 slots the 13th
// name triggers this; 12 live names then need 13 * 8 = 104 <= size * 3, giving 64 slots.
void NameIndex::grow() {
    std::vector<Entry> old = std::move(entries_);
    std::size_t live = 0;
    for (const Entry& e : old) live += e.used && !e.objects.empty();
    std::size_t size = 16;
    while (size * 3 < (live + 1) * 8) size *= 2;  // at most three eighths full after growing
    entries_ = std::vector<Entry>(size);
    used_ = 0;
    for (Entry& e : old) {
        if (!e.used || e.objects.empty()) continue;
        Entry& to = entries_[slotOf(e.name, e.hash)];
        to = std::move(e);
        ++used_;
    }
}

void NameIndex::clear() {
    entries_.clear();
    used_ = 0;
}

}  // namespace eng
