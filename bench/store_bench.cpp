// Store::set on the SQLite backend against the same upsert done with raw sqlite3 calls, so
// that the cost of the store's own layer (cache, checks, error handling) shows as a ratio.
#include "engine/store/store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Set once by main before the benchmarks run, since each file-backed benchmark builds its database
// path from it. The macros below only register functions during static initialisation, when this
// is still empty.
fs::path benchDir;

// The benchmarks wrap their counters with this, so key 63 is followed by key 0 and a long run
// keeps touching the same 64 rows instead of growing the table.
constexpr std::size_t kKeyCount = 64;

// Callers build the names before their timed loop, so string formatting and allocation stay out of
// the measurement.
std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < kKeyCount; ++i) keys.push_back("settings.key." + std::to_string(i));
    return keys;
}

// A connection set up the way the store sets up its own.
class RawDb {
public:
    // The order matters: the table has to exist before the statements are prepared, because SQLite
    // resolves table and column names at prepare time. The synchronous setting belongs to the
    // connection, not to the file, so it is applied on each open.
    RawDb(const fs::path& file, const char* synchronous) {
        check(sqlite3_open_v2(file.c_str(), &db_,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                              nullptr));
        exec("PRAGMA journal_mode=WAL");
        exec((std::string("PRAGMA synchronous=") + synchronous).c_str());
        // The library may call a benchmark function several times with growing iteration counts,
        // and each call reopens the same file, so an existing table must be accepted.
        exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL) "
             "WITHOUT ROWID");
        upsert_ = prepare(
            "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        select_ = prepare("SELECT value FROM prefs WHERE key = ?1");
    }
    // Statements go before the connection they belong to. Finalizing a null statement does
    // nothing.
    ~RawDb() {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(select_);
        sqlite3_close_v2(db_);
    }
    // A copy would share the raw handles, and both destructors would finalize and close them.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // No transaction is opened around the step, so each call commits on its own and its time
    // includes that commit.
    void upsert(const std::string& key, std::int32_t value) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key must stay alive
        // and unchanged through the step. The callers' key vectors outlive their loops.
        sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(upsert_, 2, value);
        int rc = sqlite3_step(upsert_);
        // The reset comes before the check so that it happens on failure too; a statement that has
        // been stepped but not reset refuses new bindings.
        sqlite3_reset(upsert_);
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }

    // Returns 0 when the key has no row or the step fails, so a result of 0 does not prove that
    // the key exists.
    std::int32_t select(const std::string& key) {
        sqlite3_bind_text64(select_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        // The column has to be read before the reset, which discards the current row.
        std::int32_t value = sqlite3_step(select_) == SQLITE_ROW ? sqlite3_column_int(select_, 0) : 0;
        sqlite3_reset(select_);
        return value;
    }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    void exec(const char* sql) { check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }
    // The caller owns the returned statement and must finalize it. The persistent flag tells
    // SQLite that the statement will be kept and reused for a long time.
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr));
        return stmt;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

// Values keep changing so that no write is a no-op for the store.
void StoreSet(benchmark::State& state) {
    auto store = eng::openSqliteStore(benchDir / "store_set.db");
    const auto keys = makeKeys();
    std::int32_t value = 0;
    for (auto _ : state) {
        // One counter picks both key and value: key 0 receives 0, then 64, then 128, so successive
        // writes to a key within a run differ.
        store->set(keys[static_cast<std::size_t>(value) % kKeyCount], value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StoreSet);

// Follows the same key and value sequence as StoreSet, so the two differ in the path to SQLite and
// not in the data. The setting is part of the file name, which keeps the two variants in separate
// databases.
void RawUpsert(benchmark::State& state, const char* synchronous) {
    RawDb db(benchDir / (std::string("raw_") + synchronous + ".db"), synchronous);
    const auto keys = makeKeys();
    std::int32_t value = 0;
    for (auto _ : state) {
        db.upsert(keys[static_cast<std::size_t>(value) % kKeyCount], value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(RawUpsert, normal, "NORMAL");
// A fixed count keeps the library from raising the iterations until its usual minimum time is
// reached.
BENCHMARK_CAPTURE(RawUpsert, full, "FULL")->Iterations(200);  // fsync per commit; for scale

// Key i gets value i. The read benchmarks call this before timing so that their lookups ask for
// keys that were stored.
void fill(eng::Store& store, const std::vector<std::string>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) store.set(keys[i], static_cast<std::int32_t>(i));
}

void StoreGet(benchmark::State& state) {
    auto store = eng::openSqliteStore(benchDir / "store_get.db");
    const auto keys = makeKeys();
    fill(*store, keys);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->get(keys[i++ % kKeyCount], -1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StoreGet);

// The same loop as StoreGet on the memory store, so the two read times can be compared directly.
void MemoryGet(benchmark::State& state) {
    auto store = eng::openMemoryStore();
    const auto keys = makeKeys();
    fill(*store, keys);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->get(keys[i++ % kKeyCount], -1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MemoryGet);

// Each iteration runs the prepared SELECT, with no cache of this program's own in front of SQLite.
void RawSelect(benchmark::State& state) {
    RawDb db(benchDir / "raw_select.db", "NORMAL");
    const auto keys = makeKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) db.upsert(keys[i], static_cast<std::int32_t>(i));
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(db.select(keys[i++ % kKeyCount]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RawSelect);

// Reported times come in each benchmark's own unit, so they are brought to one scale before being
// compared: 2.5 microseconds become 2500.
double toNanoseconds(double time, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond: return time;
        case benchmark::kMicrosecond: return time * 1e3;
        case benchmark::kMillisecond: return time * 1e6;
        case benchmark::kSecond: return time * 1e9;
    }
    return time;
}

// Prints the usual table, then the set ratio: from the medians when repeated, else single runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(bool color) : ConsoleReporter(color ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // A failed run has no meaningful time, so it must not enter the ratio.
            if (run.error_occurred) continue;
            double ns = toNanoseconds(run.GetAdjustedRealTime(), run.time_unit);
            const std::string& name = run.run_name.function_name;
            // With repetitions, each single run overwrites the one before, leaving the last. Other
            // aggregates, such as mean and standard deviation, are ignored.
            if (run.run_type == Run::RT_Iteration) single_[name] = ns;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                median_[name] = ns;
            }
        }
    }

    void printRatios() const {
        // Both times come from the same map, so a median is never divided by a single run.
        const auto& times = median_.empty() ? single_ : median_;
        auto store = times.find("StoreSet");
        auto raw = times.find("RawUpsert/normal");
        // Either benchmark may be absent, for example when a filter excludes it; then no ratio is
        // printed. With both present, 3000 ns against 2400 ns gives 1.250x.
        if (store == times.end() || raw == times.end()) return;
        std::printf("\nStore::set %.0f ns, raw upsert %.0f ns (%s): ratio %.3fx\n", store->second,
                    raw->second, median_.empty() ? "single runs" : "medians",
                    store->second / raw->second);
    }

private:
    std::map<std::string, double> single_;
    std::map<std::string, double> median_;
};

// A custom display reporter does not see --benchmark_color, so it is read here.
bool wantsColor(int argc, char** argv) {
    constexpr std::string_view kFlag = "--benchmark_color=";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (!arg.starts_with(kFlag)) continue;
        std::string_view value = arg.substr(kFlag.size());
        // "auto" leaves the decision to the terminal test below, as does a missing flag. Any value
        // other than the three accepted ones turns colour off.
        if (value == "auto") break;
        return value == "true" || value == "yes" || value == "1";
    }
    return isatty(STDOUT_FILENO) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    // This must come before Initialize, which removes the flags it recognises from argv.
    bool color = wantsColor(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::string pattern = (fs::temp_directory_path() / "store_bench.XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string holds the real directory name only
    // after this call succeeds.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    benchDir = pattern;

    RatioReporter reporter(color);
    int code = 0;
    // An exception from a benchmark, such as an SQLite error thrown by RawDb, is caught here so
    // that the temporary directory is still removed and the exit code becomes 1.
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatios();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "store_bench: %s\n", error.what());
        code = 1;
    }
    std::error_code ec;
    fs::remove_all(benchDir, ec);
    benchmark::Shutdown();
    return code;
}
