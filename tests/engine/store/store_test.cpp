/*
 * Runs the key-value store through its public calls, first with behaviour that the memory and
 * SQLite backends share, then with what concerns the SQLite file alone. The file tests work inside
 * a temporary folder and look at the database from outside, through a second SQLite connection or
 * as raw bytes, so that the store's own view is not the sole witness. They cover reopening, files
 * made elsewhere, refusal of unsuitable files and paths, and writes the database rejects. The last
 * test kills a writing process and checks that each write it had reported is in the file.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::int32_t>>;

// Owns a fresh folder for its lifetime. Copying is ruled out because two owners would both remove
// the same folder.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "store_test.XXXXXX").string();
        // mkdtemp replaces the X's in place with a unique ending, so it needs a writable buffer,
        // and pattern holds the real path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error code does not throw for a failed removal, which matters in a
        // destructor.
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Runs SQL on the file through a connection of its own, as another program would.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // Copied into a string before the free and the close below, since both sources of the text go
    // away with them. The throw comes last, so a failure leaks neither the message nor the
    // connection.
    std::string message = error != nullptr ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("sqlite: " + message);
}

// First column of the first row, as text.
std::string queryText(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        // The query must yield a value that is not NULL, because sqlite3_column_text gives a null
        // pointer for one. The text belongs to the statement and is copied before it is finalized.
        result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    } else {
        // A failure comes back as text as well, so the caller's comparison fails and shows the
        // reason.
        result = std::string("error: ") + sqlite3_errmsg(db);
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    // Finalizing a null statement does nothing, which covers a failed open or prepare.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// Reads in binary so that comparisons see the exact bytes. A file that cannot be opened reads as
// an empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Bare names, so that a journal or other side file left beside a database shows up in a
// comparison.
std::set<fs::path> listDir(const fs::path& dir) {
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

// The message of the StoreError that open throws, or a note that nothing was thrown.
std::string openError(const fs::path& file) {
    try {
        // The returned store is dropped at once, so even a successful open leaves nothing open.
        eng::openSqliteStore(file);
    } catch (const eng::StoreError& error) {
        return error.what();
    }
    return "(opened without error)";
}

// Checks the form of a refusal: it starts with the store's path, contains the fault, and has no
// line break. The fault is matched as a part of the message, so cases can leave out wording that
// varies.
void expectOneLineAbout(const std::string& message, const fs::path& file,
                        const std::string& fault) {
    EXPECT_EQ(message.rfind("store \"" + file.string() + "\": ", 0), 0u) << message;
    EXPECT_NE(message.find(fault), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

// Pairs sort by key, and std::string compares its chars as unsigned bytes, the same order in which
// entries() is expected to list them.
Entries sorted(Entries entries) {
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Keys that break naive quoting or C strings, and the edges of the value range.
const Entries kTricky = {
    {"", 1},
    {"plain", 0},
    {"with space", -1},
    {"it's \"quoted\"", INT32_MIN},
    {"'; DROP TABLE prefs; --", INT32_MAX},
    {"卡车.音量", 42},
    {"emoji 🚚", -123456},
    {std::string("nul\0inside", 10), 7},
    {"nul", 8},
};

// ---------------------------------------------------------------------------------------------
// Behaviour every backend shares.

struct Backend {
    const char* name;
    const char* file;  // nullptr for the memory store
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class AnyBackend : public ::testing::TestWithParam<Backend> {
protected:
    // Called once per test. The SQLite file lies in the test's own folder, so both backends start
    // out empty.
    std::unique_ptr<eng::Store> open() const {
        if (GetParam().file == nullptr) return eng::openMemoryStore();
        return eng::openSqliteStore(dir_.path() / GetParam().file);
    }
    std::string expectedDescription() const {
        if (GetParam().file == nullptr) return "memory";
        return (dir_.path() / GetParam().file).string();
    }

    // Outlives the stores, which are locals of the test bodies, so a database is closed before its
    // folder is removed.
    TempDir dir_;
};

TEST_P(AnyBackend, FindsWhatWasSetUntilRemoved) {
    auto store = open();
    EXPECT_EQ(store->describe(), expectedDescription());
    EXPECT_EQ(store->find("volume"), std::nullopt);
    EXPECT_FALSE(store->has("volume"));
    EXPECT_EQ(store->get("volume", 7), 7);

    store->set("volume", 3);
    store->set("volume", 9);
    // Shares its beginning with "volume" and has to survive the removal of that key.
    store->set("volume.music", 1);
    EXPECT_EQ(store->find("volume"), 9);
    EXPECT_TRUE(store->has("volume"));
    EXPECT_EQ(store->get("volume", 7), 9);

    store->remove("volume");
    // Removing a key that is not there is no error.
    store->remove("never set");
    EXPECT_FALSE(store->has("volume"));
    EXPECT_EQ(store->get("volume", -5), -5);
    EXPECT_EQ(store->entries(), (Entries{{"volume.music", 1}}));
}

TEST_P(AnyBackend, KeepsTrickyKeysAndExtremeValuesApart) {
    auto store = open();
    // All keys are written before any is read, so two keys taken for the same would show as a
    // wrong value. "nul" and the ten bytes of "nul\0inside" are such a pair for code that stops at
    // a zero byte.
    for (const auto& [key, value] : kTricky) store->set(key, value);
    for (const auto& [key, value] : kTricky) EXPECT_EQ(store->find(key), value) << key;
    EXPECT_EQ(store->entries(), sorted(kTricky));
    // A default-constructed view is the empty key, not a null one.
    EXPECT_EQ(store->find(std::string_view{}), 1);
    // Overwrites the entry stored under "", whose value goes from 1 to 2, instead of adding a
    // second one.
    store->set(std::string_view{}, 2);
    EXPECT_EQ(store->find(""), 2);
}

TEST_P(AnyBackend, ListsEntriesInByteOrderAndClears) {
    auto store = open();
    for (const char* key : {"中", "a", "é", "Z", ""}) store->set(key, 1);
    // In UTF-8 "Z" is 5A, "a" 61, "é" starts with C3 and "中" with E4. An alphabetical order that
    // ignores case would put "a" before "Z".
    EXPECT_EQ(store->entries(), (Entries{{"", 1}, {"Z", 1}, {"a", 1}, {"é", 1}, {"中", 1}}));

    store->clear();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_FALSE(store->has("a"));
    store->set("a", 2);
    EXPECT_EQ(store->entries(), (Entries{{"a", 2}}));
}

INSTANTIATE_TEST_SUITE_P(Store, AnyBackend,
                         ::testing::Values(Backend{"memory", nullptr},
                                           Backend{"sqlite", "prefs.db"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The SQLite file.

class StoreSqlite : public ::testing::Test {
protected:
    TempDir dir_;
};

TEST_F(StoreSqlite, ReopenSeesEveryWrite) {
    fs::path file = dir_.path() / "prefs.db";
    {
        // The inner scope closes the store, so the next one has to get its values from the file.
        auto store = eng::openSqliteStore(file);
        for (const auto& [key, value] : kTricky) store->set(key, value);
        store->set("plain", 99);
        store->remove("with space");
        store->set("gone", 1);
        store->remove("gone");
    }
    Entries expected;
    // Builds the expected list by applying the same edits to the sorted input: one key skipped,
    // one value replaced. "gone" was set and removed again, so it must not turn up.
    for (const auto& [key, value] : sorted(kTricky)) {
        if (key == "with space") continue;
        expected.emplace_back(key, key == "plain" ? 99 : value);
    }
    {
        auto store = eng::openSqliteStore(file);
        EXPECT_EQ(store->entries(), expected);
        store->clear();
    }
    EXPECT_TRUE(eng::openSqliteStore(file)->entries().empty());
}

TEST_F(StoreSqlite, CreatesFoldersAndCommitsEachWriteAtOnce) {
    // Neither folder level exists yet, and one has a space in its name.
    fs::path file = dir_.path() / "profiles" / "driver one" / "prefs.db";
    auto store = eng::openSqliteStore(file);
    store->set("gear", 4);
    // Another connection sees each write while the store is still open: nothing is batched.
    EXPECT_EQ(queryText(file, "SELECT value FROM prefs WHERE key = 'gear'"), "4");
    // WAL mode is recorded in the database file, so a separate connection can read it back.
    EXPECT_EQ(queryText(file, "PRAGMA journal_mode"), "wal");
    store->remove("gear");
    EXPECT_EQ(queryText(file, "SELECT count(*) FROM prefs"), "0");
    store->set("a", 1);
    store->set("b", 2);
    store->clear();
    EXPECT_EQ(queryText(file, "SELECT count(*) FROM prefs"), "0");
}

TEST_F(StoreSqlite, OpensDatabasesMadeElsewhere) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        Entries holds;
    };
    const std::vector<Case> cases = {
        {"an empty file", [](const fs::path& f) { writeBytes(f, ""); }, {}},
        {"a rowid table in rollback mode",
         [](const fs::path& f) {
             // Differs from the store's own layout in having a rowid, and stays in SQLite's
             // default journal mode. The rows go in as b, a and must still come out as a, b.
             runSql(f,
                    "CREATE TABLE prefs(key text primary key, value integer not null);"
                    "INSERT INTO prefs VALUES('b', 2), ('a', -1);");
         },
         {{"a", -1}, {"b", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file = dir_.path() / (std::string(c.what) + ".db");
        c.make(file);
        {
            auto store = eng::openSqliteStore(file);
            EXPECT_EQ(store->entries(), c.holds);
            // Writing and then reopening shows that such a file can be used in full and not merely
            // read.
            store->set("added", 5);
        }
        EXPECT_EQ(eng::openSqliteStore(file)->get("added", 0), 5);
    }
}

TEST_F(StoreSqlite, RefusesFilesThatAreNotStoresAndLeavesThemAlone) {
    // The explicit length keeps the zero byte that ends the 16-byte header string; without it the
    // string would stop after 15.
    const std::string magic("SQLite format 3\0", 16);
    // The page size is fixed, and set before the table is made, so that the cases below can turn
    // page numbers into byte offsets.
    const char* storeSchema =
        "PRAGMA page_size=4096;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"text",
         [](const fs::path& f) { writeBytes(f, "volume=3\nmusic=on\nthis is not a database\n"); },
         "not a store database (file is not SQLite)"},
        {"shorter than a header", [](const fs::path& f) { writeBytes(f, "SQLite"); },
         "not a store database (file is not SQLite)"},
        {"header then garbage",
         [&](const fs::path& f) { writeBytes(f, magic + std::string(600, '\xab')); },
         "not a store database (file is damaged"},
        {"damaged table pages",
         [&](const fs::path& f) {
             runSql(f, (std::string(storeSchema) + "INSERT INTO prefs VALUES('a', 1);").c_str());
             std::string bytes = readBytes(f);
             ASSERT_GE(bytes.size(), 8192u);
             // With 4096-byte pages this overwrites all of page 2, which holds the prefs table,
             // and leaves the header and schema on page 1 readable.
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xff');
             writeBytes(f, bytes);
         },
         "not a store database (file is damaged"},
        {"a damaged index page",
         [&](const fs::path& f) {
             // The values read well; only a write, which updates the index, would find it.
             runSql(f, (std::string(storeSchema) +
                        "CREATE INDEX prefs_by_value ON prefs(value);"
                        "INSERT INTO prefs VALUES('a', 1), ('b', 2);")
                           .c_str());
             // Confirms the layout that the damage below depends on: the index sits on page 3,
             // which covers bytes 8192 to 12287.
             ASSERT_EQ(queryText(f, "SELECT rootpage FROM sqlite_master WHERE name = 'prefs_by_value'"), "3");
             std::string bytes = readBytes(f);
             ASSERT_EQ(bytes.size(), 3 * 4096u);
             // The file is exactly three pages long, so filling to its end hits the index and
             // nothing else.
             std::fill(bytes.begin() + 2 * 4096, bytes.end(), '\xff');
             writeBytes(f, bytes);
         },
         "not a store database (file is damaged: Page 3: "},
        {"another program's tables",
         [](const fs::path& f) { runSql(f, "CREATE TABLE scores(name TEXT, points INTEGER);"); },
         "not a store database (it has no prefs table)"},
        {"prefs with other columns",
         [](const fs::path& f) { runSql(f, "CREATE TABLE prefs(name TEXT, score REAL);"); },
         "not a store database (prefs table is not"},
        {"prefs with text values",
         [](const fs::path& f) { runSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT);"); },
         "not a store database (prefs table is not"},
        {"prefs without a key",
         [](const fs::path& f) { runSql(f, "CREATE TABLE prefs(key TEXT, value INTEGER);"); },
         "not a store database (prefs table is not"},
        {"prefs as a view",
         [](const fs::path& f) {
             // The column names are right here, so it has to be the kind of the object that gives
             // it away.
             runSql(f, "CREATE TABLE t(k, v); CREATE VIEW prefs AS SELECT k AS key, v AS value FROM t;");
         },
         "not a store database (prefs is a view, not a table)"},
        {"wrong prefs in WAL mode",
         [](const fs::path& f) { runSql(f, "PRAGMA journal_mode=WAL; CREATE TABLE prefs(a);"); },
         "not a store database (prefs table is not"},
        {"a value beyond 32 bits",
         [&](const fs::path& f) {
             // 4294967296 is 2 to the power 32; cut down to 32 bits it would pass for 0.
             runSql(f, (std::string(storeSchema) + "INSERT INTO prefs VALUES('big', 4294967296);").c_str());
         },
         "not a store database (value of \"big\" is not a 32-bit integer)"},
        {"a text value",
         [&](const fs::path& f) {
             // An INTEGER column in SQLite still stores text that does not look like a number, so
             // a correct schema does not vouch for the values.
             runSql(f, (std::string(storeSchema) + "INSERT INTO prefs VALUES('mode', 'loud');").c_str());
         },
         "not a store database (value of \"mode\" is not a 32-bit integer)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case lets the listing at the end show what opening left behind.
        fs::path folder = dir_.path() / c.what;
        fs::create_directory(folder);
        fs::path file = folder / "prefs.db";
        c.make(file);
        // An old timestamp, so that any write at all would move it.
        auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        fs::last_write_time(file, stamp);
        // Taken after the file is complete, right before the attempt to open it.
        const std::string bytes = readBytes(file);

        expectOneLineAbout(openError(file), file, c.fault);

        EXPECT_EQ(readBytes(file), bytes);
        EXPECT_EQ(fs::last_write_time(file), stamp);
        // SQLite puts its journal, WAL and shared-memory files beside the database; a refusal must
        // not leave any of them.
        EXPECT_EQ(listDir(folder), std::set<fs::path>{"prefs.db"});
    }
}

TEST_F(StoreSqlite, RefusesPathsItCannotOpen) {
    struct Case {
        const char* what;
        fs::path path;
        std::string fault;
    };
    // An ordinary file used as if it were a folder: the parent of the store's path cannot be
    // created.
    fs::path plainFile = dir_.path() / "plain file";
    writeBytes(plainFile, "x");
    fs::create_directory(dir_.path() / "folder.db");
    std::vector<Case> cases = {
        {"a directory", dir_.path() / "folder.db", "cannot open (is a directory)"},
        {"below a file", plainFile / "prefs.db", "cannot create folder"},
    };
    // Permission bits do not stop root, so these only mean something for other users.
    const fs::path lockedIn = dir_.path() / "read-only folder";
    if (geteuid() != 0) {
        fs::path unreadable = dir_.path() / "unreadable.db";
        fs::path readOnly = dir_.path() / "read-only.db";
        // The stores are made while access is still allowed, and each is closed at the end of its
        // statement, before the permissions change.
        eng::openSqliteStore(unreadable)->set("a", 1);
        eng::openSqliteStore(readOnly)->set("a", 1);
        // Its journal cannot be made beside it.
        fs::create_directory(lockedIn);
        eng::openSqliteStore(lockedIn / "prefs.db")->set("a", 1);
        fs::permissions(unreadable, fs::perms::none);
        fs::permissions(readOnly, fs::perms::owner_read);
        // Read and search rights still let the database be found and read, but no new file can be
        // made in the folder.
        fs::permissions(lockedIn, fs::perms::owner_read | fs::perms::owner_exec);
        cases.push_back({"unreadable", unreadable, "cannot open (Permission denied)"});
        cases.push_back({"read-only", readOnly, "read-only"});
        cases.push_back({"in a read-only folder", lockedIn / "prefs.db",
                         "cannot open for writing (folder \"" + lockedIn.string() + "\": Permission denied)"});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectOneLineAbout(openError(c.path), c.path, c.fault);
    }
    EXPECT_EQ(readBytes(plainFile), "x");
    if (fs::exists(lockedIn)) {
        EXPECT_EQ(listDir(lockedIn), std::set<fs::path>{"prefs.db"});
        fs::permissions(lockedIn, fs::perms::owner_all);  // for the clean-up
    }
}

TEST_F(StoreSqlite, FailedWriteLeavesValuesAsTheyWere) {
    fs::path file = dir_.path() / "prefs.db";
    {
        // Closed again before the triggers are added through another connection.
        auto store = eng::openSqliteStore(file);
        store->set("speed", 1);
        store->set("locked", 5);
    }
    // Triggers make the database itself refuse chosen writes.
    runSql(file,
           "CREATE TRIGGER no_insert BEFORE INSERT ON prefs WHEN NEW.value = 666"
           " BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END;"
           "CREATE TRIGGER no_update BEFORE UPDATE ON prefs WHEN NEW.value = 666"
           " BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END;"
           "CREATE TRIGGER no_delete BEFORE DELETE ON prefs WHEN OLD.key = 'locked'"
           " BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END;");
    auto store = eng::openSqliteStore(file);
    const Entries before = store->entries();

    struct Case {
        const char* what;
        std::function<void(eng::Store&)> write;
    };
    // Both 666 cases are refused whether the write goes in as an insert or as an update, since
    // each kind has its trigger. Clearing meets the refusal at the row "locked" and must leave
    // "speed" in place too.
    const std::vector<Case> cases = {
        {"overwrite", [](eng::Store& s) { s.set("speed", 666); }},
        {"new key", [](eng::Store& s) { s.set("fresh", 666); }},
        {"remove", [](eng::Store& s) { s.remove("locked"); }},
        {"clear", [](eng::Store& s) { s.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stays as it is when a write goes through, and then fails the check of the message's
        // start.
        std::string message = "(no error)";
        try {
            c.write(*store);
        } catch (const eng::StoreError& error) {
            message = error.what();
        }
        expectOneLineAbout(message, file, "refused by trigger");
        EXPECT_EQ(store->entries(), before);
    }
    store->set("speed", 2);  // a refused write does not wedge the store
    EXPECT_EQ(store->get("speed", 0), 2);
    // Closes the store, so the last comparison reads what reached the file.
    store.reset();
    EXPECT_EQ(eng::openSqliteStore(file)->entries(), (Entries{{"locked", 5}, {"speed", 2}}));
}

// The product wraps at 32 bits, and as the factor is odd no two indices give the same value, so a
// value stored under the wrong key is noticed. Index 0 gives 0, index 1 gives -1640531535.
std::int32_t valueFor(std::uint32_t i) { return static_cast<std::int32_t>(i * 2654435761u); }

TEST_F(StoreSqlite, KilledWriterLosesNoReportedWrite) {
    fs::path file = dir_.path() / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Writes until killed, reporting each index once set() has returned.
        close(fds[0]);
        int code = 0;
        try {
            // Opened after the fork, because an SQLite connection must not be carried into a child
            // process.
            auto store = eng::openSqliteStore(file);
            for (std::uint32_t i = 0; i < 1'000'000; ++i) {
                store->set("k" + std::to_string(i), valueFor(i));
                // Comes after set() has returned, so an index in the pipe stands for a write the
                // store has reported as done. Four bytes are below the size up to which a pipe
                // write is not split, so the kill cannot leave half an index.
                if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) break;
            }
        } catch (...) {
            code = 3;
        }
        // _exit skips the exit handlers and the flushing of buffers copied from the test process,
        // which would otherwise run twice.
        _exit(code);
    }
    // While the parent held a write end too, read() would not report the end of the pipe after the
    // child's death, and the draining loop would hang.
    close(fds[1]);

    // -1 stands for no report yet, so the first expected index is 0. The type is wider than the
    // index to make room for it.
    std::int64_t last = -1;
    std::string pending;
    auto readReports = [&] {
        char buffer[4096];
        ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(got));
        std::size_t used = 0;
        // A read may end in the middle of an index. Of 10 bytes, 8 give two indices and the last 2
        // wait in pending for the next read.
        for (; pending.size() - used >= sizeof(std::uint32_t); used += sizeof(std::uint32_t)) {
            std::uint32_t index;
            std::memcpy(&index, pending.data() + used, sizeof index);
            EXPECT_EQ(index, last + 1);
            last = index;
        }
        pending.erase(0, used);
        return true;
    };
    // Waits for 200 reports, 0 to 199, so that the kill lands in the midst of steady writing. It
    // ends early if the child closes the pipe by dying.
    while (last < 199 && readReports()) {
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (readReports()) {  // reports already in the pipe were acknowledged writes too
    }
    close(fds[0]);
    // A child that ended by itself shows its code here: 3 after an exception, 0 after leaving the
    // loop.
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status)
                                     << " after " << last + 1 << " writes";
    ASSERT_GE(last, 199);

    auto store = eng::openSqliteStore(file);
    int missing = 0;
    // Checks up to the last reported index and no further: the write under way at the kill may or
    // may not be in the file, and either is right.
    for (std::int64_t i = 0; i <= last; ++i) {
        auto index = static_cast<std::uint32_t>(i);
        // find() gives an empty optional for a lost key, which differs from any value, so lost and
        // wrong values are counted alike.
        if (store->find("k" + std::to_string(index)) != valueFor(index)) ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << last + 1 << " reported writes";
}

}  // namespace
