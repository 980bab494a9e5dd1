// Timed routines and delayed self-calls of the components.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace eng {

class Engine;
struct Operation;

struct RoutineState {
    RoutineId id = 0;
    Ref<Component> owner;
    Component* ownerRaw = nullptr;  // for the owner's routine count, valid while not stopped
    Routine::Handle handle;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::uint64_t frame = 0;  // frame in which the wait began
    std::uint64_t seq = 0;    // order in which waits began
    std::shared_ptr<const LoadProgress> load;
    bool running = false;
    bool stopped = false;
};

class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId start(Component& owner, Routine routine);
    void stop(Component& owner, RoutineId id);
    void stopRoutinesOf(Component& owner);
    void suspend(Routine::Handle handle, WaitKind kind, double seconds, std::shared_ptr<const LoadProgress> load);
    std::size_t routineCount() const;

    void invoke(Component& target, std::string_view operation, double seconds);
    void cancelInvokes(Component& target, std::string_view operation);
    void cancelInvokesOf(Component& target);
    bool isInvoking(const Component& target, std::string_view operation) const;

    // Frame steps 5, 6 and 8.
    void runDueInvokes();
    void resumeDueRoutines();
    void resumeEndOfFrame();
    // Ends every routine and delayed call (engine teardown).
    void clear();

private:
    struct Invoke {
        Ref<Component> target;
        const Operation* operation = nullptr;
        double due = 0.0;
        std::uint64_t frame = 0;
        std::uint64_t seq = 0;
        bool done = false;
    };

    void resume(RoutineState& state);
    void finish(RoutineState& state);
    void sweep();

    Engine& engine_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<RoutineState*> due_;  // scratch, kept to avoid allocating per frame
    std::vector<Invoke> invokes_;
    std::vector<std::size_t> dueInvokes_;
    RoutineId nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    bool needsSweep_ = false;
};

}  // namespace eng
