// Timed routines: C++20 coroutines owned by a component.
//
//     eng::Routine Blink::run() {
//         for (;;) {
//             co_await eng::waitSeconds(0.5);   // scaled time
//             toggle();
//         }
//     }
//     startRoutine(run());
//
// Waits: nextFrame(), endOfFrame(), waitSeconds(s) (scaled), waitRealSeconds(s), and any
// LoadProgress (until an asynchronous scene load is done). A routine never resumes in the frame
// in which it started waiting, except end-of-frame waits, which resume in step 8 of that frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace eng {

struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Progress of an asynchronous scene load, shared between the loader and routines waiting on it.
struct LoadProgress {
    float progress = 0.0f;  // 0 to 0.9 while loading, 1 once done
    bool done = false;
};

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Load };

// Registers the suspended routine with the scheduler of the current engine.
void suspendRoutine(Routine::Handle handle, WaitKind kind, double seconds,
                    std::shared_ptr<const LoadProgress> load);

struct RoutineWait {
    WaitKind kind;
    double seconds = 0.0;
    std::shared_ptr<const LoadProgress> load;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { suspendRoutine(handle, kind, seconds, std::move(load)); }
    void await_resume() const noexcept {}
};

inline RoutineWait nextFrame() { return {WaitKind::NextFrame, 0.0, nullptr}; }
inline RoutineWait endOfFrame() { return {WaitKind::EndOfFrame, 0.0, nullptr}; }
inline RoutineWait waitSeconds(double seconds) { return {WaitKind::ScaledSeconds, seconds, nullptr}; }
inline RoutineWait waitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds, nullptr}; }
inline RoutineWait untilLoaded(std::shared_ptr<const LoadProgress> load) {
    return {WaitKind::Load, 0.0, std::move(load)};
}

}  // namespace eng
