/*
 * Builds, reads back and locks SQLite files through the C API. Writing, reading and holding the
 * lock each use a connection of their own, so a test can hold the lock through one and read the
 * same file through another. A failed open, setup or insert throws, with the connection closed
 * first.
 */
#include "support/store_files.h"

#include <sqlite3.h>

#include <stdexcept>

namespace support {

namespace {

void run(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + message + " in: " + sql);
    }
}

sqlite3* open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails, and the message belongs to
        // it, so the text is copied before closing.
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error("sqlite: cannot open " + file.string() + ": " + message);
    }
    return db;
}

}  // namespace

void writeStoreFile(const std::filesystem::path& file, const StoreEntries& entries, int pageSize) {
    sqlite3* db = open(file);
    try {
        // The page size has to come first: once the file is in WAL mode it can no longer change.
        run(db, "PRAGMA page_size=" + std::to_string(pageSize) + "; PRAGMA journal_mode=WAL;"
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID");
        for (const auto& [key, value] : entries) {
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?1, ?2)", -1, &insert, nullptr);
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 2, value);
            const int rc = sqlite3_step(insert);
            // Finalized before the throw, because sqlite3_close refuses a connection with open
            // statements. A repeated key fails the step, as the primary key rejects it.
            sqlite3_finalize(insert);
            if (rc != SQLITE_DONE) throw std::runtime_error("sqlite: cannot insert " + key);
        }
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

StoreEntries readStoreFile(const std::filesystem::path& file) {
    sqlite3* db = open(file);
    StoreEntries entries;
    sqlite3_stmt* rows = nullptr;
    // Without a prefs table the prepare fails and the result is an empty list, not an exception.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW)
            entries.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)), sqlite3_column_int(rows, 1));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return entries;
}

HeldWriteLock::HeldWriteLock(const std::filesystem::path& file) : db_(open(file)) {
    try {
        run(db_, "BEGIN EXCLUSIVE");
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        sqlite3_close(db_);
        throw;
    }
}

HeldWriteLock::~HeldWriteLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}

}  // namespace support
