/*
 * Makes one host call and turns an exception on the way, of whatever type, into a plain false.
 */
#include "ads/host_call.h"

#include "platform/host/host_handles.h"

namespace ads {

bool callHostActivity(const std::string& method, std::span<const std::string> args) {
    try {
        platform::HostPlayer player;
        platform::HostActivity activity = player.currentActivity();
        activity.call(method, args);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace ads
