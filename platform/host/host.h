// The host activity as the engine sees it: one per engine, with the backend in force (none by
// default, as on a desktop), the transcript of calls, and the answers waiting to be delivered.
//
// Every call the system makes is a "host" console line before its outcome, written
// `METHOD("ARG", "ARG", "ARG")`. Every message from the host is a line
// `message OBJECT.OPERATION("VALUE")` when it is delivered. Messages go through the engine's
// message path, so the host reaches only operations registered as callable by name. They are
// delivered on the main thread at the start of a frame (after time advances), in the order they
// fall due; none is delivered inside a call.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "platform/host/host_backend.h"
#include "platform/host/host_tap.h"

namespace platform {

class HostSimulator;

class Host final : public eng::Service, public HostMailbox, private eng::FrameClient {
public:
    explicit Host(eng::Engine& engine);
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& of(eng::Engine& engine) { return engine.service<Host>(); }
    static Host& current() { return of(eng::Engine::current()); }

    // Backends. Switching drops the answers still waiting.
    void useNone();
    // A fresh simulator with its defaults (every method, 1 s answers).
    HostSimulator& useSimulator();
    void useBackend(std::unique_ptr<HostBackend> backend);
    HostBackend& backend() { return *backend_; }
    // The simulator when it is in force, else null.
    HostSimulator* simulator();

    // An engine message from the host, delivered now.
    void send(const HostMessage& message);
    void post(HostMessage message, double seconds) override;
    double realTime() const override;
    std::size_t waitingMessages() const { return waiting_.size(); }

    // The watcher of calls and messages (recording, playing back, the report); null: none. It
    // must outlive its place here or be unset.
    void setTap(HostTap* tap) { tap_ = tap; }

    // Handles obtained and released through HostPlayer and HostActivity.
    struct HandleCounts {
        int playersObtained = 0;
        int playersReleased = 0;
        int activitiesObtained = 0;
        int activitiesReleased = 0;
    };
    const HandleCounts& handles() const { return handles_; }

private:
    friend class HostPlayer;
    friend class HostActivity;

    struct Waiting {
        HostMessage message;
        double due = 0.0;  // real time
        std::uint64_t seq = 0;
    };

    void frameBegin() override;
    void call(std::string_view method, std::span<const std::string> args, bool present);
    // The backend's outcome of a call (or the tap's, while a session is played back).
    HostOutcome invoke(std::string_view method, std::span<const std::string> args);

    eng::Engine& engine_;
    std::unique_ptr<HostBackend> backend_;
    std::vector<Waiting> waiting_;
    std::uint64_t nextSeq_ = 1;
    HandleCounts handles_;
    HostTap* tap_ = nullptr;
};

// Formats a call as the transcript writes it: ShowVideo("Tavi_RewardManager", "RewardCallBack", "").
std::string describeCall(std::string_view method, std::span<const std::string> args);

}  // namespace platform
