// The asset check reads scene fields that name text resources against the checked folder, and
// still reports a bad build list as a fault of its own.
#include <gtest/gtest.h>

#include "app/run_truckgame.h"
#include "support/temp_assets.h"

namespace {

using app_test::runTruckgame;

// Runs the check command on small asset folders and judges its exit status and output. The
// template holds one component whose badWordText names a text resource, and filterScene fills in
// the name, so the same scene can pass or fail by that name alone. The last test spoils the build
// list instead.
const char* kFilterScene = R"({ "objects": [ { "id": "f", "name": "Filter", "components": [
    { "type": "BadWordTest", "fields": { "badWordText": "%s" } } ] } ] })";

// Swaps the two characters "%s" for the name in a copy of the template. The name goes into the
// JSON unescaped, so it must not contain quotes or backslashes.
std::string filterScene(const std::string& resource) {
    std::string scene = kFilterScene;
    return scene.replace(scene.find("%s"), 2, resource);
}

TEST(CheckResources, SceneFieldsNamingTextResourcesAreCheckedAgainstTheFolder) {
    support::TempAssets assets;
    assets.buildList({"Words"});
    // The field gives the resource name without its extension: "Own" is found as Own.txt.
    assets.resource("Own.txt", "a、b");
    assets.scene("Words", filterScene("Own"));
    auto result = runTruckgame({"--assets", assets.dir().string(), "check"});
    EXPECT_EQ(result.status, 0) << result.output;

    assets.scene("Words", filterScene("Gone"));
    result = runTruckgame({"--assets", assets.dir().string(), "check"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("BadWordTest.badWordText: no text resource \"Gone\""), std::string::npos) << result.output;
}

TEST(CheckResources, ABadBuildListIsReportedNotThrown) {
    support::TempAssets assets;
    // Well-formed JSON of the wrong shape, so it gets past the parser and has to be caught when
    // the list is read.
    assets.write("build.json", R"({ "scenes": 3 })");
    const auto result = runTruckgame({"--assets", assets.dir().string(), "check"});
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_NE(result.output.find("build.json: expected an object with a \"scenes\" list"), std::string::npos) << result.output;
    // GCC's runtime prints "terminate called" when an exception is not caught, so this word would
    // give away a crash.
    EXPECT_EQ(result.output.find("terminate"), std::string::npos) << result.output;
}

}  // namespace
