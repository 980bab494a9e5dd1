// What stands behind the host activity: the "none" backend (no activity, every call fails), the
// simulator, and the Java host (jni/java_host.h), a bridge to an activity on a Java VM. A call is a method name with 0 to 3 strings and
// returns nothing; answers come back later as engine messages, posted to a mailbox that
// delivers them on the main thread.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A failed host call: no activity, no such method, or the method threw.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An engine message from the host: `operation` with one text argument on the named scene object.
struct HostMessage {
    std::string object;
    std::string operation;
    std::string value;
};

// Where a backend leaves its answers.
class HostMailbox {
public:
    virtual ~HostMailbox() = default;
    // Delivered at the first frame that begins at least `seconds` real seconds from now.
    virtual void post(HostMessage message, double seconds) = 0;
    // The engine's real time now, in seconds.
    virtual double realTime() const = 0;
};

class HostBackend {
public:
    virtual ~HostBackend() = default;
    // "none", "sim" or "jni", for messages.
    virtual std::string_view name() const = 0;
    // Whether there is a current activity to call.
    virtual bool hasActivity() const = 0;
    // Runs the activity's method. Throws HostError when there is no such method; anything else
    // it throws is the method's own failure.
    virtual void invoke(std::string_view method, std::span<const std::string> args, HostMailbox& mailbox) = 0;
    // At the start of every frame, on the main thread, before the answers due are delivered: a
    // backend whose host answers on threads of its own posts what has arrived since the last frame.
    virtual void frameBegin(HostMailbox& mailbox) { (void)mailbox; }
};

// The desktop and editor case: there is no activity.
std::unique_ptr<HostBackend> makeNoHost();

}  // namespace platform
