/*
 * Counts each player and activity handle as it is obtained and released, and passes calls on to
 * the Host with the presence noted when the activity was obtained.
 */
#include "platform/host/host_handles.h"

#include "platform/host/host.h"

namespace platform {

HostPlayer::HostPlayer() : host_(&Host::current()) { ++host_->handles_.playersObtained; }

HostPlayer::~HostPlayer() { ++host_->handles_.playersReleased; }

HostActivity HostPlayer::currentActivity() {
    ++host_->handles_.activitiesObtained;
    return HostActivity(*host_, host_->backend().hasActivity());
}

// The move adds no count; nulling the source leaves one release for the one handle obtained.
HostActivity::HostActivity(HostActivity&& other) noexcept : host_(other.host_), present_(other.present_) {
    other.host_ = nullptr;
}

HostActivity::~HostActivity() {
    if (host_) ++host_->handles_.activitiesReleased;
}

void HostActivity::call(std::string_view method, std::span<const std::string> args) {
    if (!host_) throw HostError("the activity handle was given away");
    host_->call(method, args, present_);
}

}  // namespace platform
