// A host activity for desktop play and tests. It implements every method, or a chosen list;
// chosen methods throw when called; three-string calls to "ShowVideo", "SetEmail",
// "SetMoreGame" and "SetPolicy" (and to any method given an answer) are answered after a
// delay of real time, 1 s by default, with an engine message to the object and operation the
// call named. The answer's value is the one configured for the method, else the callback value
// the call sent.
#pragma once

#include <optional>
#include <set>
#include <map>
#include <string>
#include <string_view>

#include "platform/host/host_backend.h"

namespace platform {

class HostSimulator final : public HostBackend {
public:
    static constexpr double kDefaultAnswerDelay = 1.0;  // real seconds

    std::string_view name() const override { return "sim"; }
    bool hasActivity() const override { return true; }
    void invoke(std::string_view method, std::span<const std::string> args, HostMailbox& mailbox) override;

    // Every method exists (the default).
    void implementAll() { implemented_.reset(); }
    // Only these methods exist.
    void implementOnly(std::set<std::string, std::less<>> methods) { implemented_ = std::move(methods); }
    bool implements(std::string_view method) const;
    // The method exists but throws when called.
    void makeThrow(std::string method) { throwing_.insert(std::move(method)); }
    // The method's answers carry this value.
    void setAnswer(std::string method, std::string value);
    // The method never answers (a video the player cancels).
    void setSilent(std::string method) { silent_.insert(std::move(method)); }
    void setAnswerDelay(double seconds);
    double answerDelay() const { return delay_; }

private:
    bool answers(std::string_view method) const;

    std::optional<std::set<std::string, std::less<>>> implemented_;  // empty: all
    std::set<std::string, std::less<>> throwing_;
    std::set<std::string, std::less<>> silent_;
    std::map<std::string, std::string, std::less<>> answers_;
    double delay_ = kDefaultAnswerDelay;
};

}  // namespace platform
