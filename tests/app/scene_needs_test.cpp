// A shipped scene changed so that a component lacks what it needs of the objects its fields name
// is refused when it loads, before any of its hooks runs (the running game stays, the headless
// game and the scenario runner exit 2), with the line `truckgame check` reports for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/run_truckgame.h"
#include "support/temp_assets.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = fs::path(TRUCK_SOURCE_DIR) / "assets";

// The shipped assets with their scenes copied (the rest linked), one scene changed by `change`.
class ChangedAssets {
public:
    ChangedAssets(const std::string& scene, const std::function<void(json& doc)>& change) {
        for (const auto& entry : fs::directory_iterator(kAssets)) {
            const fs::path to = assets_.dir() / entry.path().filename();
            if (entry.path().filename() == "scenes") fs::copy(entry.path(), to, fs::copy_options::recursive);
            else if (entry.is_directory()) fs::create_directory_symlink(entry.path(), to);
            else fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
        }
        json doc = json::parse(support::readFile(kAssets / "scenes" / (scene + ".json")));
        change(doc);
        assets_.scene(scene, doc.dump(1));
    }
    std::string dir() const { return assets_.dir().string(); }
    // A scenario script that loads `scene`.
    std::string loadScript(const std::string& scene) const {
        assets_.write("load.scn", "load " + scene + "\nframes 1\n");
        return (assets_.dir() / "load.scn").string();
    }
    std::string file(const std::string& scene) const { return assets_.scenePath(scene).string(); }

private:
    support::TempAssets assets_;
};

json& objectOf(json& doc, const std::string& id) {
    for (json& o : doc["objects"])
        if (o["id"] == id) return o;
    throw std::runtime_error("no object " + id);
}

json& componentOf(json& doc, const std::string& id, const std::string& type) {
    for (json& c : objectOf(doc, id)["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no " + type + " on " + id);
}

std::function<void(json&)> removeComponent(std::string id, std::string type) {
    return [=](json& doc) {
        json& components = objectOf(doc, id)["components"];
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i]["type"] == type) {
                components.erase(i);
                return;
            }
        throw std::runtime_error("no " + type + " on " + id);
    };
}

std::function<void(json&)> setField(std::string id, std::string type, std::string field, json value) {
    return [=](json& doc) { componentOf(doc, id, type)["fields"][field] = value; };
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The three scenes that crashed their load: the tip panel and the pause panel of the start-up
// scene without their Buttons, the forest level screen's play button on an object without one.
TEST(ShippedSceneNeeds, ScenesThatCrashedTheirLoadAreRefusedWithTheLineCheckGives) {
    struct Case {
        const char* name;
        std::string scene;
        std::function<void(json&)> change;
        std::string fault;  // after the file name
    };
    const Case cases[] = {
        {"tip panel", "Startup", removeComponent("o3", "Button"),
         "object \"tavi-pause\": Tavi_PausePanelManager.TipPanel: object \"o1\" has no Button on it or below it"},
        {"pause panel", "Startup", removeComponent("o6", "Button"),
         "object \"tavi-pause\": Tavi_PausePanelManager.PausePanel: object \"o5\" has no Button on it or below it"},
        {"play button", "LevelSelection", removeComponent("canvas/forest/play", "Button"),
         "object \"forest-levels\": levelSelectionScript.playButton: object \"canvas/forest/play\" has no Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChangedAssets assets(c.scene, c.change);
        const std::string line = assets.file(c.scene) + ": " + c.fault;

        const auto check = app_test::runTruckgame({"--assets", assets.dir(), "check"});
        EXPECT_EQ(check.status, 2) << check.output;
        EXPECT_TRUE(contains(check.output, "check: " + line + "\n")) << line << " not in:\n" << check.output;

        const std::string refused = "error: scene \"" + c.scene + "\" not loaded: " + line + "\n";
        if (c.scene == "Startup") {
            const std::string store = assets.dir() + "/progress.db";
            const auto road = app_test::runTruckgame({"--assets", assets.dir(), "--store", store, "--headless", "--autoplay"});
            EXPECT_EQ(road.status, 2) << road.output;
            EXPECT_TRUE(contains(road.output, refused)) << refused << " not in:\n" << road.output;
        }
        const auto run = app_test::runTruckgame({"--assets", assets.dir(), "scenario", assets.loadScript(c.scene)});
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_TRUE(contains(run.output, refused)) << refused << " not in:\n" << run.output;
        // Refused before the scene's objects were made: no hook of it ran.
        EXPECT_FALSE(contains(run.output, "scene: " + c.scene)) << run.output;
    }
}

// One need of each kind, each on a component of another part of the game: the scene is refused
// at load with the line check reports.
TEST(ShippedSceneNeeds, EachKindOfNeedRefusesTheLoadWithTheLineCheckGives) {
    struct Case {
        std::string scene;
        std::function<void(json&)> change;
        std::string fault;
    };
    const Case cases[] = {
        // A reference that must be set.
        {"Startup", setField("tavi-canvas", "Tavi_CanvasController", "StartButton", nullptr),
         "object \"tavi-canvas\": Tavi_CanvasController.StartButton: not set"},
        {"Pelorin_MainMenu", setField("canvas/menu/email", "EmailManager", "EmailNum", nullptr),
         "object \"canvas/menu/email\": EmailManager.EmailNum: not set"},
        {"Pelorin_GamePlay", setField("gui", "Pelorin_GUIManager", "tipsPanel", nullptr),
         "object \"gui\": Pelorin_GUIManager.tipsPanel: not set"},
        // A component on the object referred to.
        {"Pelorin_GamePlay", setField("camera", "SetPitchAngle", "cameraScript", "spawner"),
         "object \"camera\": SetPitchAngle.cameraScript: object \"spawner\" has no VehicleCamera"},
        {"Pelorin_GamePlay", setField("spawner", "CameraFollow", "dorvDemoScript", "camera"),
         "object \"spawner\": CameraFollow.dorvDemoScript: object \"camera\" has no VehicleSpawner"},
        // A component below the object referred to, and one below that.
        {"Startup", removeComponent("o4", "Text"),
         "object \"tavi-pause\": Tavi_PausePanelManager.TipPanel: object \"o3\" has no Text on it or below it"},
        {"Startup", removeComponent("tavi-canvas/tip-timer/panel/confirm/label", "Text"),
         "object \"tavi-canvas/tip-timer\": TipTimer.Confirm_btn: object \"tavi-canvas/tip-timer/panel/confirm\" has "
         "no Text on it or below it"},
        // The component's own object.
        {"Startup", removeComponent("o6", "Button"),
         "object \"tavi-pause\": Tavi_PausePanelManager.PausePanel: object \"o5\" has no Button on it or below it"},
        // A child by name standing in for an empty field.
        {"Startup",
         [](json& doc) {
             componentOf(doc, "tavi-pause", "Tavi_PausePanelManager")["fields"]["PausePanel"] = nullptr;
             objectOf(doc, "o5")["name"] = "Elsewhere";
         },
         "object \"tavi-pause\": Tavi_PausePanelManager.PausePanel: not set, and its object has no child named "
         "\"Tavi_PausePanel\""},
        // A list long enough for every level, and its entries set.
        {"Pelorin_LevelSelection",
         [](json& doc) {
             for (json& o : doc["objects"])
                 for (json& c : o["components"])
                     if (c["type"] == "Pelorin_LevelSelectionManager") c["fields"]["lockImages"][3] = nullptr;
         },
         "Pelorin_LevelSelectionManager.lockImages entry 3: not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const ChangedAssets assets(c.scene, c.change);
        const auto check = app_test::runTruckgame({"--assets", assets.dir(), "check"});
        EXPECT_EQ(check.status, 2) << check.output;
        const auto run = app_test::runTruckgame({"--assets", assets.dir(), "scenario", assets.loadScript(c.scene)});
        EXPECT_EQ(run.status, 2) << run.output;
        // The load's line is check's line, whole.
        const std::string prefix = "error: scene \"" + c.scene + "\" not loaded: ";
        const auto at = run.output.find(prefix);
        ASSERT_NE(at, std::string::npos) << run.output;
        const std::string line = run.output.substr(at + prefix.size(), run.output.find('\n', at) - at - prefix.size());
        EXPECT_TRUE(contains(line, assets.file(c.scene) + ": ")) << line;
        EXPECT_TRUE(contains(line, c.fault)) << c.fault << " not in:\n" << line;
        EXPECT_TRUE(contains(check.output, "check: " + line + "\n")) << line << " not in:\n" << check.output;
    }
}

}  // namespace
