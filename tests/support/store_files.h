// Store files as other programs leave them, for the tests of runs whose writes are refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace support {

using StoreEntries = std::vector<std::pair<std::string, std::int32_t>>;

// A store database in WAL mode holding `entries`, with pages of `pageSize` bytes.
void writeStoreFile(const std::filesystem::path& file, const StoreEntries& entries, int pageSize = 4096);
// What the prefs table of the file holds, sorted by key, read through a connection of its own.
StoreEntries readStoreFile(const std::filesystem::path& file);

// Another program holding the write lock of a store file (BEGIN EXCLUSIVE) while it lives. In
// WAL mode others can still read it, but every write they try is refused once their wait for
// the lock runs out.
class HeldWriteLock {
public:
    explicit HeldWriteLock(const std::filesystem::path& file);
    ~HeldWriteLock();
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace support
