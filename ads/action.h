// A callback without arguments, as the ad bridge keeps it for a rewarded video.
//
// A callback that captures anything names the object it belongs to, and runs only while that
// object lives: a reward that arrives after its scene was unloaded is dropped instead of
// reaching a destroyed component. Plain functions (and lambdas that capture nothing) need no
// owner.
//
//     ads::Action(*this, &LevelSelection::UnlockLevel)
//     ads::Action(*this, [this, level] { unlock(level); })
//     ads::Action(&grantCoins)
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"

namespace ads {

class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
        requires(std::is_convertible_v<F, void (*)()> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>)
    Action(F function) : run_(static_cast<void (*)()>(function)) {}

    template <class F>
        requires std::invocable<F&>
    Action(eng::Object& owner, F function) : owner_(&owner), bound_(true), run_(std::move(function)) {}

    template <class C>
        requires std::derived_from<C, eng::Object>
    Action(C& owner, void (C::*method)()) : Action(owner, [object = &owner, method] { (object->*method)(); }) {}

    // Something to run: set, and its owner (if any) still alive.
    explicit operator bool() const { return run_ && (!bound_ || owner_.get() != nullptr); }
    // Runs the callback; does nothing when there is none or its owner is gone.
    void operator()() const {
        if (*this) run_();
    }

private:
    eng::Ref<eng::Object> owner_;
    bool bound_ = false;
    std::function<void()> run_;
};

}  // namespace ads
