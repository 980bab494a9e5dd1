/*
 * Runs coroutines in step with the engine's frames and makes delayed calls of named operations.
 * start() gives a routine a slot and runs it up to its first wait; each wait comes back through
 * suspend(), which files an entry in the list for its kind. The two resume steps move entries that
 * are due into due_, and resumeInOrder() continues them. An entry holds only a slot and a sequence
 * number, and waiting() tells whether it still counts, so ending a routine need not search the
 * lists. Delayed calls are kept apart in invokes_ and share the sequence counter.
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

namespace {
// Heap order: the earliest due time on top, ties in the order the waits began.
bool laterThan(const auto& a, const auto& b) { return a.until != b.until ? a.until > b.until : a.seq > b.seq; }
}  // namespace

RoutineId Scheduler::start(Component& owner, Routine routine) {
    // From here the scheduler owns the coroutine frame, so each way out must destroy it or store
    // it in a slot.
    Routine::Handle handle = routine.release();
    if (!handle) return 0;
    if (!owner.gameObject().activeInHierarchy() || owner.gameObject().isDestroying()) {
        handle.destroy();
        engine_.console().error("routine not started: \"" + owner.name() + "\" is inactive");
        return 0;
    }
    std::uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    // States are allocated one by one, so a reference to one survives slots_ growing when a
    // running routine starts another.
    slots_[slot] = std::make_unique<RoutineState>();
    RoutineState& s = *slots_[slot];
    s.id = nextId_++;
    s.owner = &owner;
    s.ownerRaw = &owner;
    s.handle = handle;
    s.slot = slot;
    // Must be set before the first resume, because suspend() finds the state through the promise.
    handle.promise().state = &s;
    ++owner.routineCount_;
    ++live_;
    const RoutineId id = s.id;
    resume(s);  // may end it and free its slot
    return id;
}

void Scheduler::suspend(Routine::Handle handle, WaitKind kind, double seconds, std::shared_ptr<const LoadProgress> load) {
    RoutineState& s = *handle.promise().state;
    const Time& time = engine_.time();
    s.wait = kind;
    s.frame = time.frameCount();
    // A fresh number for each wait makes entries from the routine's earlier waits stale.
    s.seq = nextSeq_++;
    s.load = std::move(load);
    s.until = 0.0;
    if (kind == WaitKind::ScaledSeconds) s.until = time.scaledTime() + seconds;
    if (kind == WaitKind::RealSeconds) s.until = time.realTime() + seconds;
    const Waiting entry{s.until, s.seq, s.slot};
    auto push = [&](std::vector<Waiting>& heap) {
        // Entries of stopped routines stay in a heap until their time comes; this keeps long waits
        // that were cut short from piling up.
        compact(heap);
        heap.push_back(entry);
        // The standard heap keeps its greatest element in front, so ordering by "later" puts the
        // earliest there: with waits until 1.5, 2.0 (seq 3) and 2.0 (seq 5), they come out in that
        // order.
        std::push_heap(heap.begin(), heap.end(), [](const Waiting& a, const Waiting& b) { return laterThan(a, b); });
    };
    switch (kind) {
        case WaitKind::NextFrame: nextFrame_.push_back(entry); break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(entry); break;
        case WaitKind::Load: loads_.push_back(entry); break;
        case WaitKind::ScaledSeconds: push(scaled_); break;
        case WaitKind::RealSeconds: push(real_); break;
        case WaitKind::None: break;
    }
}

void Scheduler::compact(std::vector<Waiting>& heap) {
    // A live routine has at most one valid entry, so at twice the live count at least half are
    // stale and the sweep pays for itself. With 64 entries, 20 live routines lead to a sweep and
    // 40 do not.
    if (heap.size() < 64 || heap.size() < 2 * live_) return;
    std::erase_if(heap, [&](const Waiting& w) { return waiting(w) == nullptr; });
    std::make_heap(heap.begin(), heap.end(), [](const Waiting& a, const Waiting& b) { return laterThan(a, b); });
}

// Null when the entry is out of date: the slot is empty, its routine was stopped or is running, or
// the slot's current wait has another number, as after reuse by a new routine.
RoutineState* Scheduler::waiting(const Waiting& w) const {
    if (w.slot >= slots_.size()) return nullptr;
    RoutineState* s = slots_[w.slot].get();
    if (!s || s->stopped || s->seq != w.seq || s->wait == WaitKind::None) return nullptr;
    return s;
}

void Scheduler::resume(RoutineState& s) {
    // Cleared first, so that the wait just ended no longer counts; the routine's next co_await
    // fills these fields again through suspend().
    s.wait = WaitKind::None;
    s.load.reset();
    s.running = true;
    s.handle.resume();
    s.running = false;
    auto& promise = s.handle.promise();
    if (promise.error) {
        // Taken out of the promise before finish() destroys the frame that holds it.
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        if (Component* owner = s.owner.get()) engine_.world().reportHookFailure(*owner, "routine", what);
        // Stopping a running routine only sets `stopped`; it is ended here, once control has come
        // back from the coroutine.
        finish(s);
    } else if (s.handle.done() || s.stopped) {
        finish(s);
    }
}

// Ends the routine and frees its slot: `s` is gone afterwards.
void Scheduler::finish(RoutineState& s) {
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    if (s.ownerRaw) {
        // The raw pointer may outlive the component, so it is followed only while the reference
        // still finds its owner.
        if (s.owner.get()) --s.ownerRaw->routineCount_;
        s.ownerRaw = nullptr;
    }
    --live_;
    const std::uint32_t slot = s.slot;
    slots_[slot].reset();
    // The slot is emptied rather than erased, so the indices held by other states and entries stay
    // right.
    freeSlots_.push_back(slot);
}

void Scheduler::stop(Component& owner, RoutineId id) {
    for (auto& s : slots_) {
        if (!s || s->id != id || s->stopped || s->ownerRaw != &owner) continue;
        s->stopped = true;
        // A coroutine frame may only be destroyed while suspended, so a routine that stops itself
        // is left for resume() to finish.
        if (!s->running) finish(*s);
        return;
    }
}

void Scheduler::stopRoutinesOf(Component& owner) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        RoutineState* s = slots_[i].get();
        if (!s || s->ownerRaw != &owner || s->stopped) continue;
        s->stopped = true;
        // A running routine (the one that switched its own object off) ends at its next wait.
        if (!s->running) finish(*s);
    }
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s && !s->stopped; }));
}

void Scheduler::takeDue(std::vector<Waiting>& heap, double now, std::uint64_t frame) {
    const auto order = [](const Waiting& a, const Waiting& b) { return laterThan(a, b); };
    kept_.clear();
    while (!heap.empty() && now + kTimeSlack >= heap.front().until) {
        // pop_heap moves the front entry to the back, where it can be removed.
        std::pop_heap(heap.begin(), heap.end(), order);
        const Waiting w = heap.back();
        heap.pop_back();
        const RoutineState* s = waiting(w);
        if (!s) continue;
        // Waits begun in this frame (a zero wait in a frame hook) end in a later one.
        (s->frame < frame ? due_ : kept_).push_back(w);
    }
    // Put back only after the loop; pushed back inside it, such an entry would be in front again
    // and the loop would not end.
    for (const Waiting& w : kept_) {
        heap.push_back(w);
        std::push_heap(heap.begin(), heap.end(), order);
    }
}

void Scheduler::resumeInOrder() {
    // Sorting by number mixes the kinds of wait: routines continue in the order in which they
    // began waiting, not by kind or due time.
    std::sort(due_.begin(), due_.end(), [](const Waiting& a, const Waiting& b) { return a.seq < b.seq; });
    for (const Waiting& w : due_)
        if (RoutineState* s = waiting(w)) resume(*s);
    due_.clear();
}

void Scheduler::resumeDueRoutines() {
    const Time& time = engine_.time();
    const std::uint64_t frame = time.frameCount();
    due_.clear();
    // Keeps the entries of a list that are not due yet, in order; stale ones go.
    const auto partition = [&](std::vector<Waiting>& list, auto ready) {
        std::size_t keep = 0;
        for (const Waiting& w : list) {
            const RoutineState* s = waiting(w);
            if (!s) continue;
            if (s->frame < frame && ready(*s)) due_.push_back(w);
            else list[keep++] = w;
        }
        list.resize(keep);
    };
    partition(nextFrame_, [](const RoutineState&) { return true; });
    // Polled once a frame; the entry stays in the list until the loader sets `done`.
    partition(loads_, [](const RoutineState& s) { return s.load && s.load->done; });
    takeDue(scaled_, time.scaledTime(), frame);
    takeDue(real_, time.realTime(), frame);
    resumeInOrder();
}

void Scheduler::resumeEndOfFrame() {
    // Only waits begun before this step: those begun while it runs end in the next frame.
    due_.swap(endOfFrame_);
    endOfFrame_.clear();
    resumeInOrder();
}

// ---- delayed self-calls ------------------------------------------------------------------

void Scheduler::invoke(Component& target, std::string_view operation, double seconds) {
    // Looked up when the call is scheduled, so a wrong name is reported at once and not when the
    // time comes.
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
    // Only marked, not erased: this may run inside a delayed call, while runDueInvokes() still
    // holds indices into invokes_.
    for (auto& i : invokes_)
        if (!i.done && i.target == &target && i.operation->name == operation) i.done = true;
}

void Scheduler::cancelInvokesOf(Component& target) {
    for (auto& i : invokes_)
        if (!i.done && i.target.id() == Ref<Component>(&target).id()) i.done = true;
}

// An empty operation name matches any pending call on the target.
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
    // Calls due in the same frame run by due time first: one due at 1.0 goes before one due at 1.2
    // even if it was scheduled later.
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
        // Marked before the call, so the operation sees itself as no longer pending and can
        // schedule itself anew.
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
    // Erasing waits until the indices in dueInvokes_ are no longer needed.
    std::erase_if(invokes_, [](const Invoke& i) { return i.done; });
}

// The id and sequence counters run on, so an id handed out before does not match a routine started
// later.
void Scheduler::clear() {
    for (auto& s : slots_)
        if (s && s->handle) {
            s->handle.destroy();
            s->handle = {};
        }
    slots_.clear();
    freeSlots_.clear();
    live_ = 0;
    for (auto* queue : {&nextFrame_, &endOfFrame_, &loads_, &scaled_, &real_, &due_}) queue->clear();
    invokes_.clear();
}

}  // namespace eng
