// Scene loads and `truckgame check` find the scene faults the alternate front end's screens would
// trip over at play: missing overlays and panels, short or broken lists, a play button without
// its Button; check also finds a selector without trucks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_needs.h"

namespace {

std::vector<std::string> faultsOf(const char* objects) {
    eng::Engine engine;
    const auto doc = nlohmann::json::parse(std::string(R"({"objects": [{"id": "x"}, )") + objects + "]}");
    const eng::StagedObjects staged = eng::stageObjects(engine.world(), doc, "S.json");
    // As check reports them: the unmet needs (which also refuse the load), then the lints.
    std::vector<std::string> faults = eng::unmetNeeds(staged, "S.json");
    for (std::string& fault : eng::lintObjects(staged, "S.json")) faults.push_back(std::move(fault));
    return faults;
}

TEST(AltFrontSceneChecks, EachScreenNamesWhatItsSceneLacks) {
    struct Case {
        const char* objects;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {R"({"id": "s", "components": [{"type": "TruckSelector"}]})",
         {"S.json: object \"s\": TruckSelector.loadingScreen: not set",
          "S.json: object \"s\": TruckSelector: has no truck under it"}},
        // A truck under it and an overlay: nothing to report, the minimap may be empty.
        {R"({"id": "s", "components": [{"type": "TruckSelector", "fields": {"loadingScreen": "x"}}]},
            {"id": "t", "parent": "s"})",
         {}},
        {R"({"id": "m", "components": [{"type": "MainMenuManager"}]})",
         {"S.json: object \"m\": MainMenuManager.loadingScreen: not set"}},
        {R"({"id": "l", "components": [{"type": "LevelSelector", "fields": {"loadingScreen": "x",
              "lockImagesList": ["x", "x", "x", "x", "x", "x", "x", "x", "x"]}}]})",
         {"S.json: object \"l\": LevelSelector.lockImagesList: has 9 entries; it needs 10, one per level"}},
        {R"({"id": "f", "components": [{"type": "levelSelectionScript", "fields": {"forestLevels": ["x", null],
              "forestLevel": "x", "Loading": "x", "unlockAllLevels": "x", "playButton": "x"}}]})",
         {"S.json: object \"f\": levelSelectionScript.forestLevels entry 1: not set",
          "S.json: object \"f\": levelSelectionScript.playButton: object \"x\" has no Button"}},
        {R"({"id": "c", "components": [{"type": "TruckSelection", "fields": {"mainMenuPanel": "x"}}]})",
         {"S.json: object \"c\": TruckSelection.truckSelectionPanel: not set"}},
        {R"({"id": "g", "components": [{"type": "GUIManager", "fields": {"tipsPanel": "x", "loadingScreen": "x"}}]})",
         {"S.json: object \"g\": GUIManager.pausePanel: not set"}},
    };
    for (const Case& c : cases) EXPECT_EQ(faultsOf(c.objects), c.faults) << c.objects;
}

}  // namespace
