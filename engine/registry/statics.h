// Static state of system classes (singleton instances, callback lists, pending values).
//
// Declare such a member as `static inline eng::Static<T> name{initial};`. It behaves like a T
// and goes back to its initial value whenever an engine instance is torn down, so each test
// and each scenario starts from a clean world within one process.
#pragma once

#include <functional>
#include <utility>

namespace eng {

// Runs every registered reset (engine teardown).
void resetStatics();
void addStaticReset(std::function<void()> reset);

template <class T>
class Static {
public:
    Static() : value_(), initial_() {
        addStaticReset([this] { value_ = initial_; });
    }
    template <class... A>
    explicit Static(const A&... args) : value_(args...), initial_(args...) {
        addStaticReset([this] { value_ = initial_; });
    }
    Static(const Static&) = delete;

    template <class U>
    Static& operator=(U&& value) {
        value_ = std::forward<U>(value);
        return *this;
    }

    T& get() { return value_; }
    const T& get() const { return value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }

    // Handles and other pointer-like values forward `->` to what they point at.
    decltype(auto) operator->() {
        if constexpr (requires { value_.operator->(); }) return (value_);
        else return &value_;
    }
    decltype(auto) operator->() const {
        if constexpr (requires { value_.operator->(); }) return (value_);
        else return &value_;
    }
    explicit operator bool() const
        requires requires(const T& t) { static_cast<bool>(t); }
    {
        return static_cast<bool>(value_);
    }
    template <class U>
    bool operator==(const U& other) const {
        return value_ == other;
    }

private:
    T value_;
    T initial_;
};

}  // namespace eng
