// The game's view of the persistent store: reads with a default, writes that go straight to the
// store and show in the transcript ("store: KEY = N"). A write the store refuses becomes an
// engine error line; the game carries on with the value it had, and the refusal is counted so
// that the run can say at its end that its progress is not saved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/store.h"

namespace eng {

class Console;

class Prefs {
public:
    Prefs(std::unique_ptr<Store> store, Console& console) : store_(std::move(store)), console_(console) {}

    std::int32_t getInt(std::string_view key, std::int32_t fallback) const { return store_->get(key, fallback); }
    bool hasKey(std::string_view key) const { return store_->has(key); }
    void setInt(std::string_view key, std::int32_t value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes (set, delete, delete all) the store refused so far, and the first one's message.
    long long refusedWrites() const { return refused_; }
    const std::string& firstRefusal() const { return firstRefusal_; }

    Store& backend() { return *store_; }

private:
    void refused(const StoreError& error);

    std::unique_ptr<Store> store_;
    Console& console_;
    long long refused_ = 0;
    std::string firstRefusal_;
};

}  // namespace eng
