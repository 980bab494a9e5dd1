// A watcher on the host's traffic, for recording a session and playing one back (app/replay)
// and for the session report. The host tells it every call's outcome and every message it
// delivers from its mailbox; while a session is played back, it answers the calls and hands
// out the messages of each frame in place of the backend.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host_backend.h"

namespace platform {

// How a call ended: it returned, or it failed with this text (the HostError's).
struct HostOutcome {
    bool failed = false;
    std::string failure;
};

class HostTap {
public:
    virtual ~HostTap() = default;
    // Playing back: the outcome of a call that reaches the backend, given instead of running it;
    // nothing to let the backend run it.
    virtual std::optional<HostOutcome> answer(std::string_view method, std::span<const std::string> args) = 0;
    // Every call, once its outcome is known. `reachedBackend` is false when there was no
    // activity to call (the outcome then follows from the handle, not from the backend).
    virtual void ended(std::string_view method, const HostOutcome& outcome, bool reachedBackend) = 0;
    // Playing back: true, with this frame's messages in `due`, when they come from the tap rather
    // than from the backend's mailbox.
    virtual bool replaceMessages(std::vector<HostMessage>& due) = 0;
    // A message from the mailbox, just before it is delivered.
    virtual void deliveringMessage(const HostMessage& message) = 0;
};

}  // namespace platform
