// How system code reaches the host activity, one call at a time:
//
//     platform::HostPlayer player;                                  // the engine's player class
//     platform::HostActivity activity = player.currentActivity();   // obtained afresh
//     activity.call("ShowVideo", args);                             // throws HostError on failure
//
// Both handles are released when they go out of scope, the activity first, also when the call
// fails. Nothing keeps an activity between calls.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Host;
class HostActivity;

// The engine's player class of the running engine; obtained on construction.
class HostPlayer {
public:
    HostPlayer();
    ~HostPlayer();
    HostPlayer(const HostPlayer&) = delete;
    HostPlayer& operator=(const HostPlayer&) = delete;

    // The current activity. Where there is none (no host), the handle is empty and every call
    // through it fails.
    HostActivity currentActivity();

private:
    Host* host_;
};

class HostActivity {
public:
    HostActivity(HostActivity&& other) noexcept;
    HostActivity& operator=(HostActivity&&) = delete;
    ~HostActivity();

    bool present() const { return present_; }
    // Calls the activity's method with the strings in order. Throws HostError when there is no
    // activity, no such method, or the method threw.
    void call(std::string_view method, std::span<const std::string> args = {});

private:
    friend class HostPlayer;
    HostActivity(Host& host, bool present) : host_(&host), present_(present) {}

    Host* host_;  // null once moved from
    bool present_;
};

}  // namespace platform
