/*
 * Carries calls from system code to the backend in force and brings its messages back at frame
 * start. A call is logged, run and reported to the tap before a failure is thrown. Posted messages
 * wait in a queue stamped with real time, which frameBegin drains into send. A tap that plays a
 * session back can replace both the outcome of a call and the messages of a frame.
 */
#include "platform/host/host.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/host/host_simulator.h"

namespace platform {

namespace {
// Real-time sums land a hair below a due time; do not lose a frame to that.
constexpr double kDueSlack = 1e-9;
}  // namespace

std::string describeCall(std::string_view method, std::span<const std::string> args) {
    std::string text(method);
    text += '(';
    for (std::size_t i = 0; i < args.size(); ++i) text += fmt::format("{}\"{}\"", i ? ", " : "", args[i]);
    return text + ')';
}

Host::Host(eng::Engine& engine) : engine_(engine), backend_(makeNoHost()) { engine_.addFrameClient(*this); }

Host::~Host() { engine_.removeFrameClient(*this); }

void Host::useNone() { useBackend(makeNoHost()); }

HostSimulator& Host::useSimulator() {
    auto simulator = std::make_unique<HostSimulator>();
    HostSimulator& ref = *simulator;
    useBackend(std::move(simulator));
    // The reference stays valid only until the next switch, since backend_ owns the simulator.
    return ref;
}

void Host::useBackend(std::unique_ptr<HostBackend> backend) {
    if (!backend) throw std::invalid_argument("a host backend is required");
    backend_ = std::move(backend);
    waiting_.clear();
}

HostSimulator* Host::simulator() { return dynamic_cast<HostSimulator*>(backend_.get()); }

void Host::call(std::string_view method, std::span<const std::string> args, bool present) {
    engine_.console().emit("host", describeCall(method, args));
    // Without an activity neither the backend nor the tap's answer is asked, but the tap still
    // hears of the failure, as the throw comes last.
    const HostOutcome outcome = present ? invoke(method, args) : HostOutcome{true, "there is no host activity"};
    if (tap_) tap_->ended(method, outcome, present);
    if (outcome.failed) throw HostError(outcome.failure);
}

HostOutcome Host::invoke(std::string_view method, std::span<const std::string> args) {
    if (tap_)
        if (std::optional<HostOutcome> answered = tap_->answer(method, args)) return *answered;
    try {
        backend_->invoke(method, args, *this);
        return {};
    } catch (const HostError& e) {
        return {true, e.what()};
    } catch (const std::exception& e) {
        return {true, fmt::format("{} threw: {}", method, e.what())};
    } catch (...) {
        return {true, fmt::format("{} threw", method)};
    }
}

void Host::send(const HostMessage& message) {
    engine_.console().emit("host", fmt::format("message {}.{}(\"{}\")", message.object, message.operation, message.value));
    engine_.sendMessage(message.object, message.operation, message.value);
}

void Host::post(HostMessage message, double seconds) {
    // The negated test also turns NaN into 0; a NaN due time would never compare as due.
    if (!(seconds >= 0.0)) seconds = 0.0;
    waiting_.push_back({std::move(message), engine_.time().realTime() + seconds, nextSeq_++});
}

double Host::realTime() const { return engine_.time().realTime(); }

void Host::frameBegin() {
    // Runs before the queue is read, so what the backend posts here without delay goes out in this
    // same frame.
    backend_->frameBegin(*this);
    if (tap_) {
        // A session played back: its messages, in the frames they came in.
        std::vector<HostMessage> replayed;
        // True ends the frame even with no messages; those in waiting_ stay queued.
        if (tap_->replaceMessages(replayed)) {
            for (const HostMessage& m : replayed) send(m);
            return;
        }
    }
    if (waiting_.empty()) return;
    const double now = engine_.time().realTime() + kDueSlack;
    std::vector<Waiting> due;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    // Equal due times keep posting order: delays 1, 0.5 and 0.5 posted at 5 s fall due at 6, 5.5
    // and 5.5, so the second goes first, then the third, then the first.
    std::stable_sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) { return a.due < b.due; });
    // A delivery may switch backends or post more: each message is taken out before it is sent.
    for (const Waiting& w : due) {
        if (tap_) tap_->deliveringMessage(w.message);
        send(w.message);
    }
}

}  // namespace platform
