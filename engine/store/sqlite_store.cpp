#include "engine/store/store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr std::string_view kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr std::string_view kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteAll = "DELETE FROM prefs";
// A second program holding the write lock briefly should not fail a write outright.
constexpr int kBusyTimeoutMs = 2000;

[[noreturn]] void fail(const fs::path& path, std::string_view fault) {
    std::string message = "store \"";
    message += path.string();
    message += "\": ";
    message += fault;
    throw StoreError(message);
}

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Resets a statement when one use of it ends, also when that use throws, so that it holds no
// read or write lock between calls.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() { sqlite3_reset(stmt_); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

bool isDamaged(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string_view columnText(sqlite3_stmt* stmt, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

// Looks at an existing file before sqlite does, so that a file of some other kind is refused
// with a clear message and never touched. A missing or empty file becomes a new database.
// Returns whether the file exists.
bool checkExistingFile(const fs::path& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return false;
    if (ec) fail(path, "cannot open (" + ec.message() + ")");
    if (status.type() == fs::file_type::directory) fail(path, "cannot open (is a directory)");
    if (status.type() != fs::file_type::regular) fail(path, "cannot open (not a regular file)");

    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) fail(path, std::string("cannot open (") + std::strerror(errno) + ")");
    static constexpr std::array<char, 16> kMagic = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::array<char, 16> header{};
    std::size_t got = std::fread(header.data(), 1, header.size(), file);
    bool readFailed = std::ferror(file) != 0;
    int readErrno = errno;
    std::fclose(file);
    if (readFailed) fail(path, std::string("cannot read (") + std::strerror(readErrno) + ")");
    if (got != 0 && (got < header.size() || header != kMagic)) {
        fail(path, "not a store database (file is not SQLite)");
    }
    return true;
}

fs::path folderOf(const fs::path& path) {
    fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

void createParentFolder(const fs::path& path) {
    fs::path parent = path.parent_path();
    if (parent.empty()) return;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) fail(path, "cannot create folder \"" + parent.string() + "\" (" + ec.message() + ")");
}

class SqliteStore final : public Store {
public:
    explicit SqliteStore(fs::path path) : path_(std::move(path)) {
        if (!checkExistingFile(path_)) createParentFolder(path_);
        // The journal goes beside the file: without it sqlite cannot even read a WAL database.
        if (const fs::path folder = folderOf(path_); ::access(folder.c_str(), W_OK) != 0) {
            fail(path_, "cannot open for writing (folder \"" + folder.string() + "\": " + std::strerror(errno) + ")");
        }

        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path_.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) {
            fail(path_, std::string("cannot open (") +
                            (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + ")");
        }
        if (sqlite3_db_readonly(db(), "main") == 1) {
            fail(path_, "cannot open for writing (file is read-only)");
        }
        sqlite3_busy_timeout(db(), kBusyTimeoutMs);

        // The schema check and the load only read, so a file that turns out not to be ours is
        // left exactly as it was. The first write is the switch to WAL below.
        bool hasTable = checkSchema();
        if (hasTable) loadValues();
        checkPages();

        // WAL with synchronous=NORMAL: a commit is in the log before set() returns, so it
        // survives the process dying; only an OS crash or power loss may drop the last ones.
        exec("PRAGMA journal_mode=WAL", "cannot switch to WAL");
        exec("PRAGMA synchronous=NORMAL", "cannot set synchronous");
        if (!hasTable) exec(kSchema, "cannot create the prefs table");

        upsert_ = prepare(kUpsert);
        delete_ = prepare(kDelete);
        deleteAll_ = prepare(kDeleteAll);
    }

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<std::int32_t> find(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    void set(std::string_view key, std::int32_t value) override {
        auto it = values_.lower_bound(key);
        bool present = it != values_.end() && it->first == key;
        if (present && it->second == value) return;  // the file already holds it
        // Built before the write so that running out of memory cannot leave the cache behind.
        std::string newKey = present ? std::string() : std::string(key);
        {
            StatementUse use(upsert_.get());
            bindKey(upsert_.get(), key);
            sqlite3_bind_int(upsert_.get(), 2, value);
            int rc = sqlite3_step(upsert_.get());
            if (rc != SQLITE_DONE) failWrite("cannot store", key);
        }
        if (present) {
            it->second = value;
        } else {
            values_.emplace_hint(it, std::move(newKey), value);
        }
    }

    void remove(std::string_view key) override {
        auto it = values_.find(key);
        if (it == values_.end()) return;
        {
            StatementUse use(delete_.get());
            bindKey(delete_.get(), key);
            int rc = sqlite3_step(delete_.get());
            if (rc != SQLITE_DONE) failWrite("cannot remove", key);
        }
        values_.erase(it);
    }

    void clear() override {
        if (values_.empty()) return;
        {
            StatementUse use(deleteAll_.get());
            int rc = sqlite3_step(deleteAll_.get());
            if (rc != SQLITE_DONE) {
                fail(path_, std::string("cannot clear (") + sqlite3_errmsg(db()) + ")");
            }
        }
        values_.clear();
    }

    std::vector<std::pair<std::string, std::int32_t>> entries() const override {
        return {values_.begin(), values_.end()};
    }

    std::string describe() const override { return path_.string(); }

private:
    sqlite3* db() const { return db_.get(); }

    [[noreturn]] void failSqlite(std::string_view doing, int rc) const {
        if (isDamaged(rc)) {
            fail(path_, std::string("not a store database (file is damaged: ") +
                            sqlite3_errmsg(db()) + ")");
        }
        fail(path_, std::string(doing) + " (" + sqlite3_errmsg(db()) + ")");
    }

    [[noreturn]] void failWrite(std::string_view doing, std::string_view key) const {
        std::string fault(doing);
        fault += " \"";
        fault += key;
        fault += "\" (";
        fault += sqlite3_errmsg(db());
        fault += ")";
        fail(path_, fault);
    }

    Statement prepare(std::string_view sql) const {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(db(), sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        Statement owned(stmt);
        if (rc != SQLITE_OK) failSqlite("cannot prepare a statement", rc);
        return owned;
    }

    void exec(std::string_view sql, std::string_view doing) const {
        Statement stmt = prepare(sql);
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) failSqlite(doing, rc);
    }

    void bindKey(sqlite3_stmt* stmt, std::string_view key) const {
        // An empty string_view may carry a null pointer, which sqlite would bind as NULL.
        const char* text = key.data() != nullptr ? key.data() : "";
        // SQLITE_STATIC: the key outlives the step; StatementUse resets before it can dangle.
        int rc = sqlite3_bind_text64(stmt, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (rc != SQLITE_OK) failWrite("cannot use key", key);
    }

    // True when the prefs table exists and has the expected columns; throws when the file holds
    // something else. An empty database is fine: the table gets created.
    bool checkSchema() const {
        Statement objects = prepare("SELECT type, name FROM sqlite_master");
        std::string prefsType;
        int tables = 0;
        int rc;
        while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
            std::string_view type = columnText(objects.get(), 0);
            std::string_view name = columnText(objects.get(), 1);
            if (type == "trigger") continue;  // triggers live in their own namespace
            if (sameName(name, "prefs")) prefsType = type;
            if (type == "table" && !name.starts_with("sqlite_")) ++tables;
        }
        if (rc != SQLITE_DONE) failSqlite("cannot read the schema", rc);

        if (prefsType.empty()) {
            if (tables > 0) fail(path_, "not a store database (it has no prefs table)");
            return false;
        }
        if (prefsType != "table") {
            fail(path_, "not a store database (prefs is a " + prefsType + ", not a table)");
        }

        Statement columns = prepare("PRAGMA table_info(prefs)");
        bool keyOk = false;
        bool valueOk = false;
        int count = 0;
        while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
            ++count;
            std::string_view name = columnText(columns.get(), 1);
            std::string_view type = columnText(columns.get(), 2);
            int primaryKey = sqlite3_column_int(columns.get(), 5);
            if (sameName(name, "key")) keyOk = sameName(type, "TEXT") && primaryKey == 1;
            if (sameName(name, "value")) valueOk = sameName(type, "INTEGER") && primaryKey == 0;
        }
        if (rc != SQLITE_DONE) failSqlite("cannot read the schema", rc);
        if (count != 2 || !keyOk || !valueOk) {
            fail(path_,
                 "not a store database (prefs table is not (key TEXT PRIMARY KEY, value INTEGER))");
        }
        return true;
    }

    // Damage to pages that the values do not live on (an index, the free list) would only show
    // when a write needs them, after the file had been changed; so every page is looked at now.
    void checkPages() const {
        Statement check = prepare("PRAGMA quick_check(1)");
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) failSqlite("cannot check the pages", rc);
        std::string_view result = columnText(check.get(), 0);
        if (result == "ok") return;
        // "*** in database main ***" and then the fault, on lines of their own.
        std::string fault;
        while (!result.empty()) {
            std::size_t end = std::min(result.find('\n'), result.size());
            std::string_view line = result.substr(0, end);
            if (!line.empty() && !line.starts_with("***")) fault += (fault.empty() ? "" : "; ") + std::string(line);
            result.remove_prefix(std::min(end + 1, result.size()));
        }
        fail(path_, "not a store database (file is damaged: " + fault + ")");
    }

    void loadValues() {
        Statement rows = prepare("SELECT key, value FROM prefs ORDER BY key");
        int rc;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) {
                fail(path_, "not a store database (prefs holds a key that is not text)");
            }
            std::string_view key = columnText(rows.get(), 0);
            // The type is asked first: reading the value may convert it.
            bool integer = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
            sqlite3_int64 value = sqlite3_column_int64(rows.get(), 1);
            if (!integer || value < INT32_MIN || value > INT32_MAX) {
                fail(path_, "not a store database (value of \"" + std::string(key) +
                                "\" is not a 32-bit integer)");
            }
            // Rows come in key order, which is also the map's (both compare bytes).
            values_.emplace_hint(values_.end(), key, static_cast<std::int32_t>(value));
        }
        if (rc != SQLITE_DONE) failSqlite("cannot read the values", rc);
    }

    fs::path path_;
    Db db_;
    // Declared after db_ so that they are finalized before the connection closes.
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    // What the file holds; changed only after the database accepted the write.
    std::map<std::string, std::int32_t, std::less<>> values_;
};

}  // namespace

std::unique_ptr<Store> openSqliteStore(const std::filesystem::path& path) {
    return std::make_unique<SqliteStore>(path);
}

}  // namespace eng
