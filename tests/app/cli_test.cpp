// The command line as a user meets it: bad files and scripts get one clear line and exit 2,
// failed expectations exit 1, and nothing the user owns is damaged.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/run_truckgame.h"
#include "support/temp_assets.h"

namespace {

using app_test::runTruckgame;

// The one valid scene the tests share: its single object "A" carries both probe components, so
// scripts can address it by name with "call A ..." and count it with "expect count A 1". A test
// that needs assets writes this scene into its own temporary folder, runs truckgame on that
// folder, and judges the run by its exit status and by text found in its output.
const char* kGoodScene = R"({ "objects": [ { "id": "a", "name": "A", "components": [
    { "type": "HookProbe", "fields": { "frameLines": 0 } }, { "type": "LoadProbe" } ] } ] })";

// Each case puts one fault into a scene. The check must exit 2 and its output must hold every
// fragment: the object's id and the key, field or type at fault, or for text that is not JSON, the
// file and a line.
TEST(CommandLine, CheckRefusesBadScenesNamingFileObjectAndFault) {
    struct Case {
        const char* scene;
        // Separate pieces rather than one whole message, so the wording between them may change
        // without breaking the test, while the facts a user needs to find the fault may not be
        // dropped.
        std::vector<const char*> fragments;
    };
    const Case cases[] = {
        {R"({ "objects": [ )", {"Bad.json", "bad JSON", "line"}},
        {R"({ "objects": [ { "id": "x", "components": [ { "type": "Nope" } ] } ] })",
         {"Bad.json", "object \"x\"", "unknown component type \"Nope\""}},
        {R"({ "objects": [ { "id": "x", "components": [ { "type": "HookProbe", "fields": { "nope": 1 } } ] } ] })",
         {"object \"x\"", "HookProbe", "unknown field \"nope\""}},
        {R"({ "objects": [ { "id": "x", "components": [ { "type": "HookProbe", "fields": { "frameLines": "many" } } ] } ] })",
         {"object \"x\"", "HookProbe.frameLines", "expected an integer, found \"many\""}},
        {R"({ "objects": [ { "id": "x", "components": [ { "type": "HookProbe", "fields": { "peer": "ghost" } } ] } ] })",
         {"object \"x\"", "HookProbe.peer", "no object with id \"ghost\""}},
        {R"({ "objects": [ { "id": "x", "parent": "ghost" } ] })", {"object \"x\"", "\"parent\"", "ghost"}},
        {R"({ "objects": [ { "id": "x" }, { "id": "x" } ] })", {"object \"x\"", "used by an earlier object"}},
        {R"({ "objects": [ { "id": "x", "actve": false } ] })", {"object \"x\"", "unknown key \"actve\""}},
        {R"({ "objects": [ { "id": "x", "transform": { "position": [1, 2] } } ] })",
         {"object \"x\"", "position", "expected a list of 3 numbers"}},
    };
    for (const Case& c : cases) {
        support::TempAssets assets;
        // Good is listed as well, so the check meets a valid scene in the same run. Good alone
        // passes with exit 0 in the next test, so the 2 here comes from Bad.
        assets.buildList({"Good", "Bad"});
        assets.scene("Good", kGoodScene);
        assets.scene("Bad", c.scene);
        const auto result = runTruckgame({"--assets", assets.dir().string(), "check"});
        EXPECT_EQ(result.status, 2) << c.scene;
        for (const char* fragment : c.fragments)
            EXPECT_NE(result.output.find(fragment), std::string::npos) << "missing " << fragment << " in:\n" << result.output;
    }
}

// Both runs use the same folder and differ only in the build list. The first exits 0; naming a
// scene that has no file turns the same assets into exit 2.
TEST(CommandLine, CheckNamesSceneFilesThatAreMissingAndPassesGoodAssets) {
    support::TempAssets assets;
    assets.buildList({"Good"});
    assets.scene("Good", kGoodScene);
    auto result = runTruckgame({"--assets", assets.dir().string(), "check"});
    EXPECT_EQ(result.status, 0) << result.output;
    assets.buildList({"Good", "Missing"});
    result = runTruckgame({"--assets", assets.dir().string(), "check"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("Missing.json: cannot be read"), std::string::npos) << result.output;
}

// The three statuses side by side: 0 when every expectation held, 1 when the script ran but an
// expectation failed, 2 when a line of the script is wrong or cannot be carried out.
TEST(CommandLine, ScenarioExitStatusSaysWhatWentWrong) {
    support::TempAssets assets;
    assets.buildList({"Good"});
    assets.scene("Good", kGoodScene);
    struct Case {
        const char* script;
        int status;
        const char* fragment;
    };
    // Fragments such as "scenario:2:" pin the script's line number. Blank lines count: in "load
    // Good\n\nframes x\n" the fault is on the third line, so the message must say 3. Where a
    // number is out of bounds, the fragment may be the allowed range instead, such as 0 to 10000
    // for seconds.
    const Case cases[] = {
        {"load Good\nexpect scene Good\n", 0, "passed (1 expectations, 0 failed)"},
        {"load Good\nexpect count A 2\nexpect count A 1\n", 1, "scenario:2: expected 2 objects named \"A\", found 1"},
        {"load Good\n\nframes x\n", 2, "scenario:3:"},
        {"load Good\ncall Nobody Say hi\n", 2, "scenario:2: target Nobody: no object named \"Nobody\""},
        {"load Good\ncall A Fly\n", 2, "scenario:2: no component of \"A\" has an operation Fly"},
        {"load Good\ncall A SetEnabled maybe\n", 2, "HookProbe.SetEnabled takes a boolean"},
        {"load Elsewhere\n", 2, "scene \"Elsewhere\" is not in the build list"},
        // What no script can mean is refused before any frame runs, with the bound.
        {"load Good\nframes 1000000000\n", 2, "scenario:2: "},
        {"load Good\nseconds 1e17\n", 2, "from 0 to 10000"},
        {"load Good\nseconds 1e300\n", 2, "from 0 to 10000"},
        {"load Good\nframes 1 1e300\n", 2, "from 0 to 3600"},
        {"load Good\nedit\n", 2, "scenario:2: "},
    };
    for (const Case& c : cases) {
        const std::string script = assets.dir().string() + "/case.scn";
        // The cases share one assets folder, so each replaces the script of the case before it and
        // must be written before its run.
        assets.write("case.scn", c.script);
        const auto result = runTruckgame({"--assets", assets.dir().string(), "scenario", script});
        EXPECT_EQ(result.status, c.status) << c.script << "\n" << result.output;
        EXPECT_NE(result.output.find(c.fragment), std::string::npos) << c.fragment << " not in:\n" << result.output;
    }
}

TEST(CommandLine, ScenarioPathThatIsNoReadableFileIsBad) {
    support::TempAssets assets;
    assets.buildList({"Good"});
    assets.scene("Good", kGoodScene);
    // This folder exists because the Good scene was written into it, so the path can be found and
    // fails only for not being a file.
    const std::string folder = (assets.dir() / "scenes").string();
    auto result = runTruckgame({"--assets", assets.dir().string(), "scenario", folder});
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_NE(result.output.find(folder + ": is a directory, not a script"), std::string::npos) << result.output;
    // A folder taken for an empty script would have no failed expectation to report, so the exit
    // status is backed by a check that no pass was claimed.
    EXPECT_EQ(result.output.find("passed"), std::string::npos) << result.output;
    const std::string missing = (assets.dir() / "missing.scn").string();
    result = runTruckgame({"--assets", assets.dir().string(), "scenario", missing});
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_NE(result.output.find(missing + ": cannot be read"), std::string::npos) << result.output;
}

// Options are given here after the subcommand and its script; most other tests give them before
// it.
TEST(CommandLine, OptionsGoBeforeOrAfterTheSubcommand) {
    support::TempAssets assets;
    assets.buildList({"Good"});
    assets.scene("Good", kGoodScene);
    assets.write("case.scn", "load Good\nstore set Seen 1\nexpect store Seen 1\n");
    const std::string script = (assets.dir() / "case.scn").string();
    const std::string store = (assets.dir() / "after.db").string();
    auto result = runTruckgame({"scenario", script, "--assets", assets.dir().string(), "--store", store, "--seed", "3",
                                "--host", "sim"});
    EXPECT_EQ(result.status, 0) << result.output;
    // Exit 0 alone would not show that --store was heeded after the subcommand, since the script
    // could pass with its value kept elsewhere. The file at the given path does.
    EXPECT_TRUE(std::filesystem::exists(store));
    result = runTruckgame({"check", "--assets", assets.dir().string()});
    EXPECT_EQ(result.status, 0) << result.output;
    // Options of other modes stay refused after a subcommand.
    result = runTruckgame({"scenario", script, "--assets", assets.dir().string(), "--headless"});
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_NE(result.output.find("--headless"), std::string::npos) << result.output;
}

TEST(CommandLine, SubcommandsDescribeTheirOwnUse) {
    struct Case {
        const char* subcommand;
        const char* flag;
        std::vector<const char*> fragments;
        // Text the help must not contain: options that belong to other modes, so that a subcommand
        // does not offer what it would refuse.
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"scenario", "--help", {"scenario [OPTIONS] [FILE...]", "Exit status", "--commands", "--store", "--assets", "--seed", "--host"},
         {"--headless", "--screenshot"}},
        {"check", "--help", {"check [OPTIONS]", "--assets", "exit status"}, {"--store", "--headless"}},
        {"scenario", "--commands",
         {"expect line \"CHANNEL: TEXT\"", "first object active in the hierarchy", "frames N up to 1000000"},
         {}},
    };
    for (const Case& c : cases) {
        // No --assets is passed: the descriptions must come out with exit 0 without a folder being
        // named.
        const auto result = runTruckgame({c.subcommand, c.flag});
        EXPECT_EQ(result.status, 0) << c.subcommand << " " << c.flag;
        for (const char* fragment : c.fragments)
            EXPECT_NE(result.output.find(fragment), std::string::npos) << fragment << " not in:\n" << result.output;
        for (const char* fragment : c.absent)
            EXPECT_EQ(result.output.find(fragment), std::string::npos) << fragment << " in:\n" << result.output;
    }
}

// A load asked for by a running game differs from a script's own "load" line: its refusal is
// logged as an error and play goes on, so this script exits 0 although both loads fail.
TEST(CommandLine, RunningGameKeepsItsSceneWhenALoadIsRefused) {
    support::TempAssets assets;
    assets.buildList({"Good", "Broken"});
    assets.scene("Good", kGoodScene);
    assets.scene("Broken", R"({ "objects": [ { "id": "x", "components": [ { "type": "Nope" } ] } ] })");
    // The refused scene is requested through Load and LoadAsync, and the five frames give the
    // second time to be dealt with before anything is judged. Then Good must still be current with
    // its one "A", and no "A disable" line may show that the object was taken down on the way. The
    // doubled escapes leave \" in the script, for quotes inside a quoted argument.
    assets.write("case.scn",
                 "load Good\n"
                 "call A Load Broken\n"
                 "call A LoadAsync Broken\n"
                 "frames 5\n"
                 "expect scene Good\n"
                 "expect count A 1\n"
                 "expect nolog \"A disable\"\n"
                 "expect error \"scene \\\"Broken\\\" not loaded: " +
                     (assets.dir() / "scenes" / "Broken.json").string() +
                     ": object \\\"x\\\": unknown component type \\\"Nope\\\"\"\n");
    const auto result = runTruckgame({"--assets", assets.dir().string(), "scenario", (assets.dir() / "case.scn").string()});
    EXPECT_EQ(result.status, 0) << result.output;
}

TEST(CommandLine, StoreThatIsNotADatabaseIsReportedAndLeftAlone) {
    support::TempAssets assets;
    assets.buildList({"Good"});
    assets.scene("Good", kGoodScene);
    const std::string garbage = "these are my notes, not a database\n";
    assets.write("notes.db", garbage);
    const std::string store = (assets.dir() / "notes.db").string();
    const auto result = runTruckgame({"--assets", assets.dir().string(), "--store", store, "--headless", "--frames", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find(store), std::string::npos) << result.output;
    // The file is compared whole, so a refused open may neither truncate it nor write a database
    // header over the user's text.
    EXPECT_EQ(support::readFile(store), garbage);
    // SQLite keeps its write-ahead log beside the database under this suffix; none may be left
    // next to a file that was refused.
    EXPECT_FALSE(std::filesystem::exists(store + "-wal"));
}

// No scene is named on the command line, so the run has to take it from the build list. The store
// file does not exist beforehand, and finding it afterwards shows that the run created it.
TEST(CommandLine, HeadlessPlayRunsTheStartupSceneWithAStoreFile) {
    support::TempAssets assets;
    assets.buildList({"Good"});
    assets.scene("Good", kGoodScene);
    const std::string store = (assets.dir() / "progress.db").string();
    const auto result = runTruckgame({"--assets", assets.dir().string(), "--store", store, "--headless", "--frames", "3"});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("scene: Good"), std::string::npos);
    EXPECT_NE(result.output.find("headless: 3 frames"), std::string::npos) << result.output;
    EXPECT_TRUE(std::filesystem::exists(store));
}

TEST(CommandLine, HelpDescribesTheCommands) {
    const auto result = runTruckgame({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* word : {"scenario", "check", "--store", "--assets", "--seed", "--headless"})
        EXPECT_NE(result.output.find(word), std::string::npos) << word;
    // An unknown option counts as bad input, exit 2, and the message must repeat it so the user
    // sees which word was refused.
    const auto bad = runTruckgame({"--no-such-option"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--no-such-option"), std::string::npos) << bad.output;
}

}  // namespace
