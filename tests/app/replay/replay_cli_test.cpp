// Replays from the command line: a recorded autoplay level and a scripted menu walk play back
// with the same transcript byte for byte (and the same exit status); a record with one input
// changed plays back differently; replays of another format version or other assets are
// refused with one line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/replay/record_format.h"
#include "app/run_truckgame.h"
#include "support/temp_assets.h"
#include "support/text_edit.h"

namespace {

using app_test::quote;

namespace fs = std::filesystem;

const fs::path kSource = TRUCK_SOURCE_DIR;
const fs::path kAssets = kSource / "assets";
const std::string kMenuWalk = (kSource / "tests/scenarios/shipped/road.scn").string();

class Replays : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("truckgame-replays-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // truckgame with args (quoted here), its standard output into `out`; the exit status, with
    // standard error in err_.
    int run(const std::vector<std::string>& args, const std::string& out) {
        std::string command = "(" + quote(TRUCK_BINARY);
        for (const std::string& a : args) command += " " + quote(a);
        command += " > " + quote(path(out)) + " 2> " + quote(path("stderr")) + ")";
        const app_test::CommandResult r = app_test::runShell(command);
        err_ = support::readFile(path("stderr"));
        return r.status;
    }
    std::string text(const std::string& name) const { return support::readFile(path(name)); }

    // Changes a record's text (the record is written back plain, as a person editing it would).
    void edit(const std::string& from, const std::string& to, const std::function<std::string(std::string)>& change) {
        const std::string before = app::replay::readRecordText(path(from));
        const std::string after = change(before);
        ASSERT_NE(after, before) << "the change found nothing to change";
        app::replay::writeRecordText(path(to), after, false);
    }

    fs::path dir_;
    std::string err_;
};

TEST_F(Replays, AutoplayLevelPlaysBackWithTheSameTranscript) {
    const int recorded = run({"--headless", "--autoplay", "--levels", "1", "--store", path("progress.db"), "--record",
                              path("level.rec")},
                             "recorded.txt");
    ASSERT_EQ(recorded, 0) << err_;
    EXPECT_NE(err_.find("truckgame: recorded the run in " + path("level.rec")), std::string::npos) << err_;
    ASSERT_NE(text("recorded.txt").find("autoplay: level 1 completed"), std::string::npos);
    // The player's store has moved on (level 2 unlocked); the replay starts from the recorded
    // contents all the same, and leaves the store alone.
    const auto storeBefore = fs::last_write_time(path("progress.db"));
    ASSERT_EQ(run({"--replay", path("level.rec"), "--headless"}, "replayed.txt"), 0) << err_;
    EXPECT_EQ(text("replayed.txt"), text("recorded.txt"));
    EXPECT_EQ(fs::last_write_time(path("progress.db")), storeBefore);
    EXPECT_NE(err_.find("replay: "), std::string::npos) << "the closing progress line: " << err_;
    EXPECT_EQ(err_.find("another way"), std::string::npos) << err_;
    // Kept small: a level of autoplay is a few hundred bytes.
    EXPECT_LT(fs::file_size(path("level.rec")), 2000u);
}

TEST_F(Replays, ScriptedMenuWalkPlaysBackWithTheSameTranscript) {
    ASSERT_EQ(run({"scenario", kMenuWalk, "--record", path("walk.rec")}, "recorded.txt"), 0) << err_;
    ASSERT_NE(text("recorded.txt").find("scene: Pelorin_LevelSelection"), std::string::npos);
    ASSERT_EQ(run({"--replay", path("walk.rec"), "--headless"}, "replayed.txt"), 0) << err_;
    EXPECT_EQ(text("replayed.txt"), text("recorded.txt"));
    // A scenario that fails plays back failing, with the same notes.
    ASSERT_EQ(run({"--assets", (kSource / "tests/assets/engine").string(), "scenario",
                   (kSource / "tests/scenarios/engine/frame_order.scn").string(), "/nonexistent.scn", "--record",
                   path("two.rec")},
                  "two.txt"),
              2);
    EXPECT_EQ(run({"--assets", (kSource / "tests/assets/engine").string(), "--replay", path("two.rec"), "--headless"},
                  "two-replayed.txt"),
              2);
    EXPECT_EQ(text("two-replayed.txt"), text("two.txt"));
}

// One recorded input changed: the replay follows the record, so the game goes another way.
TEST_F(Replays, RecordWithOneInputChangedPlaysBackDifferently) {
    ASSERT_EQ(run({"--headless", "--autoplay", "--levels", "1", "--store", path("p.db"), "--record", path("level.rec")},
                  "level.txt"),
              0);
    ASSERT_EQ(run({"scenario", kMenuWalk, "--record", path("walk.rec")}, "walk.txt"), 0);
    const struct {
        const char* what;
        const char* record;
        const char* transcript;
        std::function<std::string(std::string)> change;
        std::string expectLine;  // in the changed replay's transcript, not in the recorded one
    } cases[] = {
        {"a host answer", "level.rec", "level.txt",
         [](std::string t) { return support::replaceAll(t, "setEmail 1234567890", "setEmail 42"); },
         "host: message Tavi_EmailManager.setEmail(\"42\")"},
        {"the store's contents at the start", "level.rec", "level.txt",
         [](std::string t) { return support::replaceFirst(t, "\nbegin\n", "\nstore TotalLevelUnlocked 5\nbegin\n"); },
         "log: total unlocked level = 5"},
        {"one frame's time step, while the truck drives", "level.rec", "level.txt",
         [](std::string t) {
             // The longest run of frames is the drive; one of its frames lasts two seconds.
             std::string out, longest;
             for (const std::string& line : support::lines(t))
                 if (line.rfind("f 0.1 *", 0) == 0 && (longest.empty() || std::stoi(line.substr(7)) > std::stoi(longest.substr(7))))
                     longest = line;
             const int n = std::stoi(longest.substr(7));
             return support::replaceFirst(t, "\n" + longest + "\n",
                                          "\nf 0.1 *" + std::to_string(n / 2) + "\nf 2\nf 0.1 *" + std::to_string(n - n / 2 - 1) + "\n");
         },
         ""},
        {"an ad load's fill", "walk.rec", "walk.txt",
         [](std::string t) { return support::replaceFirst(t, "\nad 3 fill\n", "\nad 3 nofill\n"); },
         "ads: interstitial.failed #1 no fill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit(c.record, "changed.rec", c.change);
        run({"--replay", path("changed.rec"), "--headless"}, "changed.txt");
        const std::string recorded = text(c.transcript), changed = text("changed.txt");
        EXPECT_NE(changed, recorded);
        if (!c.expectLine.empty()) {
            EXPECT_EQ(recorded.find(c.expectLine + "\n"), std::string::npos);
            EXPECT_NE(changed.find(c.expectLine + "\n"), std::string::npos) << changed;
        }
    }
}

TEST_F(Replays, GameThatGoesAnotherWayThanItsRecordIsToldOfAndExits3) {
    ASSERT_EQ(run({"scenario", kMenuWalk, "--record", path("walk.rec")}, "walk.txt"), 0);
    // The main menu's first interstitial does not fill: the game asks for another one, and the
    // network's later events are not the ones the record has.
    edit("walk.rec", "changed.rec", [](std::string t) { return support::replaceFirst(t, "\nad 3 fill\n", "\nad 3 nofill\n"); });
    EXPECT_EQ(run({"--replay", path("changed.rec"), "--headless"}, "changed.txt"), 3);
    EXPECT_NE(err_.find("truckgame: the replay went another way than " + path("changed.rec") + " at frame "), std::string::npos)
        << err_;
    // A record cut short (at the end of a line, as a killed run leaves it): the run goes on
    // past its end.
    edit("walk.rec", "short.rec", [](std::string t) {
        const std::size_t body = t.find("\nbegin\n");
        return t.substr(0, t.rfind('\n', body + (t.size() - body) * 2 / 3) + 1);
    });
    EXPECT_EQ(run({"--replay", path("short.rec"), "--headless"}, "short.txt"), 3);
    EXPECT_NE(err_.find("truckgame: the replay went another way than " + path("short.rec")), std::string::npos) << err_;
}

TEST_F(Replays, ReplaysOfAnotherVersionOrOtherAssetsAreRefusedWithOneLine) {
    ASSERT_EQ(run({"scenario", kMenuWalk, "--record", path("walk.rec")}, "walk.txt"), 0);
    edit("walk.rec", "v2.rec", [](std::string t) { return t.replace(0, t.find('\n'), "truckgame-replay 2"); });
    EXPECT_EQ(run({"--replay", path("v2.rec"), "--headless"}, "out.txt"), 2);
    EXPECT_EQ(err_, "truckgame: " + path("v2.rec") + " is a replay of format version 2; this truckgame plays version 1\n");
    EXPECT_EQ(text("out.txt"), "");

    const std::string other = (kSource / "tests/assets/engine").string();
    EXPECT_EQ(run({"--replay", path("walk.rec"), "--headless", "--assets", other}, "out.txt"), 2);
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    EXPECT_NE(err_.find("truckgame: " + path("walk.rec") + " was recorded on other assets"), std::string::npos) << err_;
    EXPECT_EQ(text("out.txt"), "");

    support::TempAssets copy;
    fs::copy(kAssets, copy.dir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    EXPECT_EQ(run({"--replay", path("walk.rec"), "--headless", "--assets", copy.dir().string()}, "out.txt"), 0)
        << "a copy of the same assets: " << err_;
    copy.write("resources/BadWord.txt", support::readFile(copy.dir() / "resources/BadWord.txt") + "x");
    EXPECT_EQ(run({"--replay", path("walk.rec"), "--headless", "--assets", copy.dir().string()}, "out.txt"), 2);
    EXPECT_NE(err_.find("was recorded on other assets"), std::string::npos) << err_;

    EXPECT_EQ(run({"--replay", kMenuWalk, "--headless"}, "out.txt"), 2);
    EXPECT_EQ(err_, "truckgame: " + kMenuWalk + " is not a truckgame replay\n");
    // What the record fixes cannot be asked for again.
    EXPECT_EQ(run({"--replay", path("walk.rec"), "--headless", "--store", path("x.db")}, "out.txt"), 2);
    EXPECT_NE(err_.find("--replay plays what its file recorded"), std::string::npos) << err_;
}

}  // namespace
