// The overlapping (trigger, other collider) pairs of the last step, and how one step's pairs
// turn into enter, stay and exit calls.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Collider;

class TriggerContacts {
public:
    struct Pair {
        std::uint64_t triggerId;
        std::uint64_t otherId;
        Collider* trigger;
        Collider* other;
        bool operator<(const Pair& p) const {
            return triggerId != p.triggerId ? triggerId < p.triggerId : otherId < p.otherId;
        }
        bool operator==(const Pair& p) const { return triggerId == p.triggerId && otherId == p.otherId; }
    };
    struct Changes {
        std::vector<Pair> entered;  // overlapping now, not in the last step
        std::vector<Pair> staying;  // every pair overlapping now
        std::vector<Pair> exited;   // overlapping in the last step, no longer
    };

    // A step's pairs: begin, found for each overlap (in any order, repeats allowed), finish.
    // The changes stay valid until the next begin; their lists keep their memory from step to
    // step, so a steady scene allocates nothing here.
    void begin() { found_.clear(); }
    void found(const Pair& pair) { found_.push_back(pair); }
    const Changes& finish();
    // Drops every pair with that collider, so that it ends without an exit.
    void forget(std::uint64_t colliderId);
    const std::vector<Pair>& current() const { return current_; }

private:
    std::vector<Pair> current_;  // sorted
    std::vector<Pair> found_;
    Changes changes_;
};

}  // namespace eng
