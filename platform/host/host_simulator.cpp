/*
 * Plays the host's side of a call: the method must first exist and not be set to throw, and only
 * then may an answer go to the mailbox, which delivers it later.
 */
#include "platform/host/host_simulator.h"

#include <array>
#include <cmath>

namespace platform {

namespace {
// The three-string methods whose answers the system waits for.
constexpr std::array<std::string_view, 4> kAnswering{"ShowVideo", "SetEmail", "SetMoreGame", "SetPolicy"};
}  // namespace

bool HostSimulator::implements(std::string_view method) const {
    return !implemented_ || implemented_->contains(method);
}

void HostSimulator::setAnswer(std::string method, std::string value) {
    // answers() lets silence win over a configured value, so silence has to be lifted here for the
    // value to be sent.
    silent_.erase(method);
    answers_.insert_or_assign(std::move(method), std::move(value));
}

void HostSimulator::setAnswerDelay(double seconds) {
    // The negated comparison refuses NaN as well as negative delays.
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) throw std::invalid_argument("an answer delay must be 0 s or more");
    delay_ = seconds;
}

bool HostSimulator::answers(std::string_view method) const {
    if (silent_.contains(method)) return false;
    if (answers_.contains(method)) return true;
    for (std::string_view m : kAnswering)
        if (m == method) return true;
    return false;
}

void HostSimulator::invoke(std::string_view method, std::span<const std::string> args, HostMailbox& mailbox) {
    if (!implements(method)) throw HostError("the host has no method " + std::string(method));
    if (throwing_.contains(method)) throw std::runtime_error("simulated failure in " + std::string(method));
    // This check also guards the reads of args[0] to args[2] below.
    if (args.size() != 3 || !answers(method)) return;
    const auto configured = answers_.find(method);
    mailbox.post({args[0], args[1], configured != answers_.end() ? configured->second : args[2]}, delay_);
}

}  // namespace platform
