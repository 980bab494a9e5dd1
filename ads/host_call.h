// One call of a host-activity method, the way every ad component makes it: the player class
// and the current activity are obtained for this call only and released after it, also when
// it fails.
#pragma once

#include <span>
#include <string>

namespace ads {

// False when the call failed for any reason (no activity, no such method, the method threw).
bool callHostActivity(const std::string& method, std::span<const std::string> args = {});

}  // namespace ads
