// Timed routines and delayed self-calls of the components.
//
// A frame pays only for the routines that are due: each waiting routine sits in the queue of its
// wait (next frame, end of frame, a scene load, or a min-heap on the due time of scaled or real
// seconds), so routines asleep for long cost nothing until their time comes. Due routines resume
// in the order their waits began, whatever the kind of wait. Queue entries name a routine's slot
// and the sequence number of the wait they stand for; an entry whose routine has ended or waits
// for something else since is stale and skipped.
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
    std::uint32_t slot = 0;   // index in the scheduler's slots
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

    // A routine's wait as a queue keeps it.
    struct Waiting {
        double until = 0.0;
        std::uint64_t seq = 0;
        std::uint32_t slot = 0;
    };

    void resume(RoutineState& state);
    void finish(RoutineState& state);
    // The routine an entry stands for, while it still waits that wait; null when stale.
    RoutineState* waiting(const Waiting& w) const;
    // Moves the entries of a seconds heap that are due at `now` into due_.
    void takeDue(std::vector<Waiting>& heap, double now, std::uint64_t frame);
    void resumeInOrder();
    // Drops stale entries once they outnumber the live ones.
    void compact(std::vector<Waiting>& heap);

    Engine& engine_;
    std::vector<std::unique_ptr<RoutineState>> slots_;  // null: free
    std::vector<std::uint32_t> freeSlots_;
    std::size_t live_ = 0;                              // routines not stopped
    std::vector<Waiting> nextFrame_, endOfFrame_, loads_;  // in the order the waits began
    std::vector<Waiting> scaled_, real_;                // min-heaps on (until, seq)
    std::vector<Waiting> due_, kept_;                   // scratch, kept to avoid allocating per frame
    std::vector<Invoke> invokes_;
    std::vector<std::size_t> dueInvokes_;
    RoutineId nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
};

}  // namespace eng
