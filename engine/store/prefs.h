// The game's view of the persistent store: reads with a default, writes that go straight to the
// store and show in the transcript ("store: KEY = N"). A write the store refuses becomes an
// engine error line; the game carries on with the value it had.
#pragma once

#include <cstdint>
#include <memory>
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

    Store& backend() { return *store_; }

private:
    std::unique_ptr<Store> store_;
    Console& console_;
};

}  // namespace eng
