// Runs whose store refuses writes: another program holds the write lock, or the file may not
// grow (a full disk, simulated with a file size limit). The game plays on; the run ends on a line
// saying that its progress could not be saved and exits 1, and the autoplay's summary names the
// level that played (the stored one, when the choice of the next was refused). A store that
// cannot be opened for writing at all stays one line, exit 2, the file as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/run_truckgame.h"
#include "support/store_files.h"
#include "support/temp_assets.h"

namespace {

namespace fs = std::filesystem;
using app_test::quote;
using support::StoreEntries;

enum class Refusal {
    None,
    HeldLock,       // another connection holds BEGIN EXCLUSIVE through the run
    FileSizeLimit,  // the files may not grow past 48 KiB, as on a full disk
    ReadOnlyFile,   // permission bits; they do not stop root
    ReadOnlyFolder,
};

// Level 5 chosen and every level unlocked; the overlay's music settings as the start-up leaves
// them, so that the only write of a one-level road that changes anything is the level choice.
const StoreEntries kOnLevel5 = {{"BGM_TYPE", 1}, {"BGM_VOLUME_TYPE", 6}, {"CurrentLevelNumber", 4}, {"TotalLevelUnlocked", 10}};

struct Case {
    const char* what;
    Refusal refusal;
    StoreEntries holds;             // before the run
    std::vector<std::string> args;  // after --assets and --store; "{script}" is the scenario file
    int status;
    std::string lastLine;           // how the output's last line begins; "{store}", "{script}" as above
    std::vector<std::string> shows;
    std::vector<std::string> absent;
    std::optional<StoreEntries> after;  // the file's values after the run; none: as before, byte for byte
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

const std::string kLocked = "autoplay: progress could not be saved: 1 store write was refused, the first: store \"{store}\": "
                            "cannot store \"CurrentLevelNumber\" (database is locked)";
const std::vector<std::string> kPlayedLevel5 = {
    "autoplay: level 5 completed, ", "; level 1 was chosen, but the store kept level 5\n",
    "autoplay: 0 of 1 levels completed, TotalLevelUnlocked = 10, progress not saved\n"};
const std::vector<std::string> kAutoplay = {"--headless", "--autoplay", "--levels", "1"};

const Case kCases[] = {
    {"writable: the road as ever", Refusal::None, kOnLevel5, kAutoplay, 0, "audio: ",
     {"store: CurrentLevelNumber = 0\n", "autoplay: level 1 completed, ", "autoplay: 1 of 1 levels completed, TotalLevelUnlocked = 10\n"},
     {"progress", "error: "},
     StoreEntries{{"BGM_TYPE", 1}, {"BGM_VOLUME_TYPE", 6}, {"CurrentLevelNumber", 0}, {"TotalLevelUnlocked", 10}}},
    {"write lock held: autoplay", Refusal::HeldLock, kOnLevel5, kAutoplay, 1, kLocked, kPlayedLevel5, {"store: CurrentLevelNumber"}, {}},
    {"file may not grow: autoplay", Refusal::FileSizeLimit, kOnLevel5, kAutoplay, 1,
     "autoplay: progress could not be saved: 1 store write was refused, the first: store \"{store}\": cannot store "
     "\"CurrentLevelNumber\" (",
     kPlayedLevel5, {"store: CurrentLevelNumber"}, {}},
    {"write lock held: headless", Refusal::HeldLock, {}, {"--headless", "--frames", "30"}, 1,
     "headless: progress could not be saved: ",
     {"error: store \"{store}\": cannot store \"BGM_TYPE\" (database is locked)\n", "headless: 30 frames"}, {}, {}},
    {"write lock held: scenario", Refusal::HeldLock, {}, {"scenario", "{script}"}, 1,
     "scenario: {script}: progress could not be saved: 1 store write was refused, the first: store \"{store}\": cannot "
     "store \"Seen\" (database is locked)",
     {"scenario: {script}: FAILED (1 expectations, 0 failed)\n"}, {"passed"}, {}},
    {"read-only file: refused at the open", Refusal::ReadOnlyFile, kOnLevel5, kAutoplay, 2,
     "truckgame: store \"{store}\": cannot open for writing (file is read-only)", {}, {"autoplay: level"}, {}},
    {"read-only folder: refused at the open", Refusal::ReadOnlyFolder, kOnLevel5, kAutoplay, 2,
     "truckgame: store \"{store}\": cannot open for writing (folder ", {}, {"autoplay: level"}, {}},
};

std::string replaced(std::string text, const std::string& name, const std::string& value) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    return text;
}

std::string lastLineOf(std::string output) {
    while (!output.empty() && output.back() == '\n') output.pop_back();
    const std::size_t start = output.rfind('\n');
    return start == std::string::npos ? output : output.substr(start + 1);
}

class RefusedWrites : public ::testing::TestWithParam<Case> {
protected:
    support::TempAssets folder_;
};

TEST_P(RefusedWrites, EndTheRunOnALineSayingSoWithTheLevelThatPlayed) {
    const Case& c = GetParam();
    const bool permissions = c.refusal == Refusal::ReadOnlyFile || c.refusal == Refusal::ReadOnlyFolder;
    if (permissions && ::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    const fs::path storeFolder = folder_.dir() / "profile";
    fs::create_directories(storeFolder);
    const fs::path store = storeFolder / "progress.db";
    // Pages larger than the size limit: the log cannot take a single one.
    support::writeStoreFile(store, c.holds, c.refusal == Refusal::FileSizeLimit ? 65536 : 4096);
    const fs::path script = folder_.dir() / "writes.scn";
    folder_.write("writes.scn", "store set Seen 1\nexpect store Seen absent\n");
    const auto fill = [&](const std::string& text) {
        return replaced(replaced(text, "{store}", store.string()), "{script}", script.string());
    };

    if (c.refusal == Refusal::ReadOnlyFile) fs::permissions(store, fs::perms::owner_read);
    if (c.refusal == Refusal::ReadOnlyFolder) fs::permissions(storeFolder, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string bytes = support::readFile(store);
    std::string command = quote(TRUCK_BINARY) + " --assets " + quote(std::string(TRUCK_SOURCE_DIR) + "/assets") + " --store " +
                          quote(store.string());
    for (const std::string& arg : c.args) command += " " + quote(fill(arg));
    // A write past the limit fails with EFBIG instead of ending the process.
    if (c.refusal == Refusal::FileSizeLimit) command = "trap '' XFSZ; exec prlimit --fsize=49152 -- " + command;
    app_test::CommandResult result;
    {
        std::unique_ptr<support::HeldWriteLock> lock;
        if (c.refusal == Refusal::HeldLock) lock = std::make_unique<support::HeldWriteLock>(store);
        result = app_test::runShell(command);
    }
    if (permissions) fs::permissions(storeFolder, fs::perms::owner_all);

    EXPECT_EQ(result.status, c.status) << result.output;
    EXPECT_EQ(lastLineOf(result.output).rfind(fill(c.lastLine), 0), 0u)
        << "the last line does not begin with " << fill(c.lastLine) << ":\n" << result.output;
    for (const std::string& line : c.shows)
        EXPECT_NE(result.output.find(fill(line)), std::string::npos) << fill(line) << " not in:\n" << result.output;
    for (const std::string& line : c.absent)
        EXPECT_EQ(result.output.find(fill(line)), std::string::npos) << fill(line) << " in:\n" << result.output;
    if (c.after) {
        EXPECT_EQ(support::readStoreFile(store), *c.after);
    } else {
        EXPECT_EQ(support::readFile(store), bytes);
        EXPECT_EQ(support::readStoreFile(store), c.holds);
    }
}

INSTANTIATE_TEST_SUITE_P(Store, RefusedWrites, ::testing::ValuesIn(kCases));

}  // namespace
