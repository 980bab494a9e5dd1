// Scene loads and `truckgame check` find the references the overlay's music, pop-out panels and
// play-video icon would trip over at play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_needs.h"

namespace {

std::vector<std::string> faultsOf(const char* objects) {
    eng::Engine engine;
    const auto doc = nlohmann::json::parse(std::string(R"({"objects": [{"id": "x", "components": [{"type": "Text"}]}, )") +
                                           objects + "]}");
    const eng::StagedObjects staged = eng::stageObjects(engine.world(), doc, "S.json");
    // As check reports them: the unmet needs (which also refuse the load), then the lints.
    std::vector<std::string> faults = eng::unmetNeeds(staged, "S.json");
    for (std::string& fault : eng::lintObjects(staged, "S.json")) faults.push_back(std::move(fault));
    return faults;
}

TEST(OverlaySceneChecks, EachComponentNamesWhatItsSceneLacks) {
    struct Case {
        const char* objects;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {R"({"id": "m", "components": [{"type": "Tavi_BgmManager"}]})",
         {"S.json: object \"m\": Tavi_BgmManager: its object has no AudioSource"}},
        {R"({"id": "m", "components": [{"type": "AudioSource"}, {"type": "Tavi_BgmManager"}]})", {}},
        {R"({"id": "s", "components": [{"type": "Tavi_MusicSetting", "fields": {"_volumeValue": "x"}}]})",
         {"S.json: object \"s\": Tavi_MusicSetting._BGMController: not set",
          "S.json: object \"s\": Tavi_MusicSetting._volumeSlider: not set"}},
        {R"({"id": "p", "components": [{"type": "PopOutController"}]})",
         {"S.json: object \"p\": PopOutController: its object has no RectTransform",
          "S.json: object \"p\": PopOutController.Btn_text: not set"}},
        {R"({"id": "p", "components": [{"type": "RectTransform"}, {"type": "PopOutController", "fields": {"Btn_text": "x"}}]})", {}},
        {R"({"id": "n", "components": [{"type": "NativeTestManager", "fields": {"_infoText": "x"}}]})",
         {"S.json: object \"n\": NativeTestManager._rect: not set"}},
        // Both found by fuzzing the test panel resource and the start-up scene: the load went on
        // and dereferenced what was missing.
        {R"({"id": "n", "components": [{"type": "RectTransform"}, {"type": "NativeTestManager", "fields": {"_rect": "n"}}]})",
         {"S.json: object \"n\": NativeTestManager._infoText: not set"}},
        {R"({"id": "c", "components": [{"type": "Tavi_PausePanelController"}]})",
         {"S.json: object \"c\": Tavi_PausePanelController: its object has no Button on it or below it"}},
        {R"({"id": "i", "components": [{"type": "PlayVideoIcon"}]})", {"S.json: object \"i\": PlayVideoIcon._chi: not set"}},
        {R"({"id": "i", "components": [{"type": "PlayVideoIcon", "fields": {"_chi": "x"}}]})", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(faultsOf(c.objects), c.faults) << c.objects;
}

}  // namespace
