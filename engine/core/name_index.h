// Scene objects by name, for finds by name and engine messages.
//
// An open-addressing table rather than std::unordered_map: a lookup hashes the name once, finds
// its slot with a mask instead of a division and compares stored hashes before any string, which
// keeps a message by name within a few times the cost of a direct call. A name whose objects are
// all gone keeps its slot (it is likely to come back, as scenes reload) until the table grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

// Equal texts. Names and operation names are short: up to 16 bytes they are compared with two
// word loads in place, without the call of a byte compare.
inline bool sameName(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    if (n > 16) return a == b;
    std::uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a.data(), 8);
    std::memcpy(&a1, a.data() + n - 8, 8);
    std::memcpy(&b0, b.data(), 8);
    std::memcpy(&b1, b.data() + n - 8, 8);
    return a0 == b0 && a1 == b1;
}

class NameIndex {
public:
    void add(GameObject& object, std::string_view name);
    void remove(GameObject& object, std::string_view name);
    // The objects of that name, in the order they were added; null when there are none.
    const std::vector<GameObject*>* find(std::string_view name) const;
    void clear();

private:
    struct Entry {
        std::size_t hash = 0;
        std::string name;
        std::vector<GameObject*> objects;
        bool used = false;
    };

    // The slot holding the name, or the free slot where it belongs.
    std::size_t slotOf(std::string_view name, std::size_t hash) const;
    void grow();

    std::vector<Entry> entries_;  // a power of two in size, or empty
    std::size_t used_ = 0;
};

}  // namespace eng
