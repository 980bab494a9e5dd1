/*
 * Runs component-owned coroutines and delayed operation calls against the engine's clock. A
 * routine runs at once up to its first wait, which comes back through suspendRoutine to record
 * what it waits for; the frame steps then collect the routines whose wait is over and resume them
 * in the order the waits began. Ending a routine destroys its coroutine but leaves its entry until
 * sweep, so the pointers collected for a pass stay valid. Delayed calls work alike, with a done
 * flag in place of the stopped one.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"

namespace eng {

namespace {
// Clock sums of many frame deltas land a hair below a wait's end; never a whole frame late.
constexpr double kTimeSlack = 1e-9;
}

void suspendRoutine(Routine::Handle handle, WaitKind kind, double seconds, std::shared_ptr<const LoadProgress> load) {
    Engine::current().scheduler().suspend(handle, kind, seconds, std::move(load));
}

Scheduler::~Scheduler() { clear(); }

RoutineId Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    // An empty Routine, such as a moved-from one, gives 0, which no started routine has because
    // ids count from 1.
    if (!handle) return 0;
    if (!owner.gameObject().activeInHierarchy() || owner.gameObject().isDestroying()) {
        // release() took the coroutine out of its Routine, so nothing else would free it.
        handle.destroy();
        engine_.console().error("routine not started: \"" + owner.name() + "\" is inactive");
        return 0;
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = &owner;
    state->ownerRaw = &owner;
    state->handle = handle;
    // Must be set before the first resume: suspend finds the state through the promise.
    handle.promise().state = state.get();
    // The reference outlives growth of routines_, since the vector moves only the owning pointers;
    // the body may start further routines while it runs.
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    // Counted before resuming, because a routine that ends without waiting is finished, and
    // counted down, inside resume.
    ++owner.routineCount_;
    resume(s);
    return s.id;
}

// Called from inside handle.resume(), while the routine is marked running. With scaled time at
// 2.0, a scaled wait of 0.5 s stores 2.5 as its end.
void Scheduler::suspend(Routine::Handle handle, WaitKind kind, double seconds, std::shared_ptr<const LoadProgress> load) {
    RoutineState& s = *handle.promise().state;
    const Time& time = engine_.time();
    s.wait = kind;
    s.frame = time.frameCount();
    s.seq = nextSeq_++;
    s.load = std::move(load);
    switch (kind) {
        case WaitKind::ScaledSeconds: s.until = time.scaledTime() + seconds; break;
        case WaitKind::RealSeconds: s.until = time.realTime() + seconds; break;
        default: s.until = 0.0; break;
    }
}

void Scheduler::resume(RoutineState& s) {
    // The old wait is cleared before resuming, not after, since the body may record its next wait
    // during the call.
    s.wait = WaitKind::None;
    s.load.reset();
    // While this is set, stop and stopRoutinesOf only mark the routine, so the coroutine is not
    // destroyed under its own running body.
    s.running = true;
    s.handle.resume();
    s.running = false;
    // The promise can still be read after the body has ended, because final_suspend keeps the
    // coroutine alive until it is destroyed.
    auto& promise = s.handle.promise();
    if (promise.error) {
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        if (Component* owner = s.owner.get()) engine_.world().reportHookFailure(*owner, "routine", what);
        finish(s);
    } else if (s.handle.done() || s.stopped) {
        finish(s);
    }
}

// Each step clears what it releases, so a second call neither destroys the coroutine nor lowers
// the count twice.
void Scheduler::finish(RoutineState& s) {
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    if (s.ownerRaw) {
        // The raw pointer is followed only while the reference still finds the owner.
        if (s.owner.get()) --s.ownerRaw->routineCount_;
        s.ownerRaw = nullptr;
    }
    s.stopped = true;
    s.wait = WaitKind::None;
    needsSweep_ = true;
}

void Scheduler::stop(Component& owner, RoutineId id) {
    for (auto& s : routines_) {
        // An id that belongs to another component is ignored.
        if (s->id != id || s->stopped || s->ownerRaw != &owner) continue;
        s->stopped = true;
        if (!s->running) finish(*s);
        return;
    }
}

void Scheduler::stopRoutinesOf(Component& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& s = *routines_[i];
        if (s.ownerRaw != &owner || (s.stopped && !s.running)) continue;
        s.stopped = true;
        // A running routine (the one that switched its own object off) ends at its next wait.
        if (!s.running) finish(s);
    }
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->stopped; }));
}

void Scheduler::resumeDueRoutines() {
    const Time& time = engine_.time();
    const std::uint64_t frame = time.frameCount();
    due_.clear();
    for (auto& s : routines_) {
        // A wait begun in frame 10 is first looked at in frame 11, even waitSeconds(0).
        if (s->stopped || s->frame >= frame) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::ScaledSeconds: ready = time.scaledTime() + kTimeSlack >= s->until; break;
            case WaitKind::RealSeconds: ready = time.realTime() + kTimeSlack >= s->until; break;
            case WaitKind::Load: ready = s->load && s->load->done; break;
            default: break;
        }
        if (ready) due_.push_back(s.get());
    }
    // routines_ is in starting order, which differs from waiting order once routines have waited
    // for different lengths of time.
    std::sort(due_.begin(), due_.end(), [](auto* a, auto* b) { return a->seq < b->seq; });
    // Checked again because a routine resumed earlier in this loop may have stopped this one.
    for (RoutineState* s : due_)
        if (!s->stopped && s->wait != WaitKind::None) resume(*s);
    sweep();
}

// There is no frame test here, so a wait begun earlier in the frame ends in that same frame. The
// list is complete before the first resume, so a routine that waits for the end of frame again
// stays suspended until the next call.
void Scheduler::resumeEndOfFrame() {
    const std::uint64_t before = nextSeq_;
    due_.clear();
    for (auto& s : routines_)
        if (!s->stopped && s->wait == WaitKind::EndOfFrame && s->seq < before) due_.push_back(s.get());
    std::sort(due_.begin(), due_.end(), [](auto* a, auto* b) { return a->seq < b->seq; });
    for (RoutineState* s : due_)
        if (!s->stopped && s->wait == WaitKind::EndOfFrame) resume(*s);
    sweep();
}

void Scheduler::sweep() {
    if (!needsSweep_) return;
    // An entry still running is kept; resume finishes it later, which raises the flag again.
    std::erase_if(routines_, [](const auto& s) { return s->stopped && !s->running; });
    needsSweep_ = false;
}

// ---- delayed self-calls ------------------------------------------------------------------

void Scheduler::invoke(Component& target, std::string_view operation, double seconds) {
    // Looked up when scheduling, so a wrong name is reported now and not when the call falls due.
    const Operation* op = target.type().findOperation(operation, ArgKind::None);
    if (!op) {
        engine_.console().error("delayed call of " + std::string(operation) + " on \"" + target.name() + "\": " +
                                target.type().name + " has no such operation without arguments");
        return;
    }
    invokes_.push_back(Invoke{&target, op, engine_.time().scaledTime() + seconds, engine_.time().frameCount(),
                              nextSeq_++, false});
}

void Scheduler::cancelInvokes(Component& target, std::string_view operation) {
    // Only marks the entry: erasing here would shift the positions that runDueInvokes may be
    // walking through.
    for (auto& i : invokes_)
        if (!i.done && i.target == &target && i.operation->name == operation) i.done = true;
}

void Scheduler::cancelInvokesOf(Component& target) {
    for (auto& i : invokes_)
        if (!i.done && i.target.id() == Ref<Component>(&target).id()) i.done = true;
}

// An empty operation name matches any pending call of the target.
bool Scheduler::isInvoking(const Component& target, std::string_view operation) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& i) {
        return !i.done && i.target.get() == &target && (operation.empty() || i.operation->name == operation);
    });
}

void Scheduler::runDueInvokes() {
    const Time& time = engine_.time();
    dueInvokes_.clear();
    for (std::size_t n = 0; n < invokes_.size(); ++n) {
        const Invoke& i = invokes_[n];
        if (!i.done && i.frame < time.frameCount() && time.scaledTime() + kTimeSlack >= i.due) dueInvokes_.push_back(n);
    }
    if (dueInvokes_.empty()) return;
    // Earliest due time first: if one long frame covers calls due at 2.0 and 1.5, the one at 1.5
    // runs first. Equal times keep the order of scheduling.
    std::sort(dueInvokes_.begin(), dueInvokes_.end(), [&](std::size_t a, std::size_t b) {
        const Invoke& x = invokes_[a];
        const Invoke& y = invokes_[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (std::size_t n : dueInvokes_) {
        // Copy: the call may schedule more and move the vector.
        Invoke i = invokes_[n];
        // An earlier call in this loop may have cancelled this one.
        if (i.done) continue;
        // Marked before the call, so that isInvoking no longer counts it while the operation runs.
        invokes_[n].done = true;
        Component* target = i.target.get();
        if (!target || target->isDestroying()) continue;
        // The hook's name is only spelled out on failure: building it per call would allocate.
        try {
            i.operation->call(*target, Arg{});
        } catch (const std::exception& e) {
            engine_.world().reportHookFailure(*target, "delayed call of " + i.operation->name, e.what());
        } catch (...) {
            engine_.world().reportHookFailure(*target, "delayed call of " + i.operation->name, "unknown exception");
        }
    }
    // Erased only after the loop, as dueInvokes_ holds positions in this vector.
    std::erase_if(invokes_, [](const Invoke& i) { return i.done; });
}

// RoutineState holds a bare handle that frees nothing by itself, so the coroutines must be
// destroyed before the list is emptied.
void Scheduler::clear() {
    for (auto& s : routines_) {
        if (s->handle) s->handle.destroy();
        s->handle = {};
    }
    routines_.clear();
    invokes_.clear();
}

}  // namespace eng
