// A JSON fault in an asset file never aborts: wherever the file is read (the check, a scene load,
// the build list at start, a resource), the fault is one line naming the file and the line and
// column, or the field, that is wrong; the check and loads exit 2.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/run_truckgame.h"
#include "support/temp_assets.h"

namespace {

using app_test::runTruckgame;

const char* kGoodScene = R"({ "objects": [ { "id": "a", "name": "A", "components": [ { "type": "LoadProbe" } ] } ] })";
// The same scene with the catalogue's watcher, which reads the ad button catalogue when it starts.
const char* kWatcherScene =
    R"({ "objects": [ { "id": "w", "name": "Watcher", "components": [ { "type": "ShowADManager" } ] } ] })";

// What the line names besides the file.
enum class Names {
    Position,       // a fault of the text: line and column
    ValuePosition,  // a number out of range: the line and column where the number starts
    Field,          // a value of the wrong kind: the field (or entry) it is in
};

struct Fault {
    const char* name;
    const char* value;  // JSON text put into the place's slot
    Names names;
};

const Fault kFaults[] = {
    {"syntax", "1.", Names::Position},
    {"truncated list", "[1, ", Names::Position},
    {"number too large for a double", "1e400", Names::ValuePosition},
    {"negative number too large", "-1e400", Names::ValuePosition},
    {"wrong type", "{}", Names::Field},
    {"integer beyond 64 bits", "123456789012345678901234567890", Names::Field},
};

// One kind of file, written with a value in its slot "@".
struct Place {
    const char* name;
    const char* file;       // how the line names the file
    const char* field;      // how the line names the slot
    const char* text;       // the file, one line, with "@" for the value
    bool loadsAtStart;      // a headless run reads it before it plays: a fault there ends the run
};

const Place kPlaces[] = {
    {"scene file", "Bad.json", "HookProbe.frameLines",
     R"({ "objects": [ { "id": "a", "components": [ { "type": "HookProbe", "fields": { "frameLines": @ } } ] } ] })", true},
    {"build list", "build.json", "scene #1", R"({ "scenes": ["Bad", @] })", true},
    {"JSON resource", "btnManager.json", "ADList.接口Log", R"({ "type": "ADList", "fields": { "接口Log": @ } })", false},
};

std::string filled(const Place& place, const Fault& fault) {
    std::string text = place.text;
    return text.replace(text.find('@'), 1, fault.value);
}

void write(const support::TempAssets& assets, const Place& place, const Fault& fault) {
    const std::string text = filled(place, fault);
    assets.buildList({"Bad"});
    assets.scene("Bad", place.loadsAtStart ? kGoodScene : kWatcherScene);
    if (place.file == std::string("Bad.json")) assets.scene("Bad", text);
    else if (place.file == std::string("build.json")) assets.write("build.json", text);
    else assets.resource(place.file, text);
}

std::vector<std::string> linesWith(const std::string& output, const std::string& part) {
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

// One line names the file, and the place in it; nothing aborted.
void expectOneLine(const std::string& output, const Place& place, const Fault& fault) {
    EXPECT_EQ(output.find("terminate called"), std::string::npos) << output;
    const std::vector<std::string> lines = linesWith(output, place.file);
    ASSERT_EQ(lines.size(), 1u) << output;
    const std::string& line = lines[0];
    switch (fault.names) {
        case Names::Position: EXPECT_NE(line.find("line 1, column "), std::string::npos) << line; break;
        case Names::ValuePosition: {
            const std::string column = std::to_string(filled(place, fault).find(fault.value) + 1);
            EXPECT_NE(line.find("line 1, column " + column + ":"), std::string::npos) << line;
            EXPECT_NE(line.find(fault.value), std::string::npos) << line;
            break;
        }
        case Names::Field: EXPECT_NE(line.find(place.field), std::string::npos) << line; break;
    }
}

TEST(JsonFaults, EveryFaultInEveryFileIsOneLineNamingTheFile) {
    for (const Place& place : kPlaces) {
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(std::string(place.name) + ", " + fault.name);
            support::TempAssets assets;
            write(assets, place, fault);
            const std::string dir = assets.dir().string();

            auto result = runTruckgame({"--assets", dir, "check"});
            EXPECT_EQ(result.status, 2) << result.output;
            expectOneLine(result.output, place, fault);

            // The run reads the build list and loads the start-up scene, whose watcher reads the
            // catalogue; a refused catalogue leaves every button row empty and the run goes on.
            result = runTruckgame({"--assets", dir, "--headless", "--frames", "2", "--store", dir + "/p.db"});
            EXPECT_EQ(result.status, place.loadsAtStart ? 2 : 0) << result.output;
            expectOneLine(result.output, place, fault);

            if (place.loadsAtStart) {
                assets.write("case.scn", "load Bad\n");
                result = runTruckgame({"--assets", dir, "scenario", dir + "/case.scn"});
                EXPECT_EQ(result.status, 2) << result.output;
                expectOneLine(result.output, place, fault);
            }
        }
    }
}

}  // namespace
