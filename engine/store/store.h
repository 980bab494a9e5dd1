// Persistent store: 32-bit signed integers under text keys.
//
// Backends: an SQLite database file (the default; every write is committed before it returns)
// and an in-memory map for tests. Callers read with a default; a failed write throws StoreError
// and leaves the stored value as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// A store that cannot be opened, is not a database, or refuses a write.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Store {
public:
    virtual ~Store() = default;

    // The value under key, or nothing when the key is absent.
    virtual std::optional<std::int32_t> find(std::string_view key) const = 0;
    // Stores value under key; durable once this returns (for file backends).
    virtual void set(std::string_view key, std::int32_t value) = 0;
    // Removes key; absent keys are ignored.
    virtual void remove(std::string_view key) = 0;
    // Removes every key.
    virtual void clear() = 0;
    // Every entry, sorted by key.
    virtual std::vector<std::pair<std::string, std::int32_t>> entries() const = 0;
    // Where the values live, for messages ("memory" or the file path).
    virtual std::string describe() const = 0;

    std::int32_t get(std::string_view key, std::int32_t fallback) const {
        return find(key).value_or(fallback);
    }
    bool has(std::string_view key) const { return find(key).has_value(); }
};

std::unique_ptr<Store> openMemoryStore();

// Opens or creates the database at path (its folder is created when missing). Throws
// StoreError with a one-line message naming the path when the file cannot be opened or is not
// a store database; such a file is never modified.
std::unique_ptr<Store> openSqliteStore(const std::filesystem::path& path);

}  // namespace eng
