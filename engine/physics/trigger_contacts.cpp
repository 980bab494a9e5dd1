/*
 * Turns the overlaps gathered in one step into entered, staying and exited pairs by comparing two
 * sorted lists.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>
#include <iterator>

namespace eng {

const TriggerContacts::Changes& TriggerContacts::finish() {
    // set_difference needs sorted input: found B, C, B after a last step of A, B gives entered C
    // and exited A.
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    changes_.entered.clear();
    changes_.exited.clear();
    std::set_difference(found_.begin(), found_.end(), current_.begin(), current_.end(),
                        std::back_inserter(changes_.entered));
    std::set_difference(current_.begin(), current_.end(), found_.begin(), found_.end(),
                        std::back_inserter(changes_.exited));
    changes_.staying.assign(found_.begin(), found_.end());
    current_.swap(found_);
    return changes_;
}

void TriggerContacts::forget(std::uint64_t id) {
    // erase_if keeps the order, so current_ stays sorted for the next finish.
    std::erase_if(current_, [id](const Pair& p) { return p.triggerId == id || p.otherId == id; });
}

}  // namespace eng
