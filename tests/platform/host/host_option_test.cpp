// --host none|sim|jni: scenarios start without a host unless told, headless play starts with the
// simulator, and the option overrides either.
#include <gtest/gtest.h>

#include <string>

#include "app/run_truckgame.h"
#include "platform/host/jni/java_host.h"
#include "support/temp_assets.h"

namespace {

using app_test::runTruckgame;

// The single component asks for a rewarded video as the scene starts, so loading the scene is
// enough to send one request to whichever host is in force.
const char* kAsker = R"({ "objects": [ { "id": "p", "name": "Probe", "components": [
    { "type": "RewardProbe", "fields": { "askOnStart": true } } ] } ] })";
// This is the failure line of the three-string form, the form the scene's request uses; seeing it
// means that no host took the call.
const std::string kFailed = "log: 接口：ShowVideo(String TargetName,String Method,String CallbackValue)没有实现";
const std::string kRewarded = "log: Probe rewarded start";

TEST(HostOption, ChoosesTheBackendEachModeStartsWith) {
    support::TempAssets assets;
    assets.buildList({"Asker"});
    assets.scene("Asker", kAsker);
    // The wait must outlast the simulator's answer delay, or the rewarded scenario row would end
    // before its answer arrives.
    assets.write("wait.scn", "load Asker\nseconds 1.1\n");
    const std::string dir = assets.dir().string();
    const std::string script = (assets.dir() / "wait.scn").string();
    const std::string store = (assets.dir() / "progress.db").string();
    struct Case {
        // Brace-initialising the aggregate keeps the strings behind this list alive as long as
        // `cases`. Assigning the list later would leave it pointing at destroyed strings.
        std::initializer_list<std::string> args;
        bool rewarded;
    };
    // Rows come in pairs, a mode's default and then its override, so the expected result flips
    // within each pair.
    const Case cases[] = {
        {{"--assets", dir, "scenario", script}, false},
        {{"--assets", dir, "--host", "sim", "scenario", script}, true},
        {{"--assets", dir, "--store", store, "--headless", "--frames", "70"}, true},
        {{"--assets", dir, "--store", store, "--host", "none", "--headless", "--frames", "70"}, false},
    };
    for (const Case& c : cases) {
        const auto result = runTruckgame(c.args);
        EXPECT_EQ(result.status, 0) << result.output;
        // The request is logged in all four rows, answered or not, so this line proves that the
        // scene really asked.
        EXPECT_NE(result.output.find("host: ShowVideo(\"Tavi_RewardManager\", \"RewardCallBack\", \"\")"), std::string::npos)
            << result.output;
        // Exactly one of the two outcomes may appear: in the first row the rewarded line must be
        // absent and the failure line present.
        EXPECT_EQ(result.output.find(kRewarded) != std::string::npos, c.rewarded) << result.output;
        EXPECT_EQ(result.output.find(kFailed) != std::string::npos, !c.rewarded) << result.output;
    }
    const auto bad = runTruckgame({"--assets", dir, "--host", "nope", "scenario", script});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("nope"), std::string::npos) << bad.output;
}

// Where the build has a Java host, its own tests (platform/host/jni) run --host jni.
TEST(HostOption, ABuildWithoutAJdkSaysInOneLineThatItHasNoJavaHost) {
    if (platform::javaHostBuilt()) GTEST_SKIP() << "this build has a Java host";
    support::TempAssets assets;
    assets.buildList({"Asker"});
    assets.scene("Asker", kAsker);
    for (const char* mode : {"--headless", "scenario"}) {
        // Making one side a std::string compares the text; two char pointers would compare
        // addresses. The script none.scn is not created, so the exact output below also requires
        // the refusal to come before any complaint about it.
        const auto result = mode == std::string("scenario")
                                ? runTruckgame({"--assets", assets.dir().string(), "--host", "jni", "scenario", "none.scn"})
                                : runTruckgame({"--assets", assets.dir().string(), "--host", "jni", "--headless"});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "truckgame: this build has no Java host: no JDK was found when it was built (install "
                                 "openjdk-17-jdk-headless and build again)\n");
    }
}

}  // namespace
