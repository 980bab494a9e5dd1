/*
 * Builds the alternate front end's two driving scenes through one shared builder; they differ only
 * in scene name, world dressing and tips text. The scene is created first, because the helpers
 * that follow take no scene and add to the active one. The truck comes before the camera and the
 * on-screen controls, which both point at it. The GUI manager comes before the canvas, whose
 * buttons name its methods as text, and the finished panels are then handed back to that manager.
 */
#include "tools/scene_builder/altfront_driving.h"

#include <string>

#include "altfront/driving/gui_manager.h"
#include "altfront/driving/placeholders.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/shape_renderer.h"
#include "game/progress/catalogue.h"
#include "platform/vehicle/truck_prefab.h"
#include "platform/vehicle/vehicle_camera.h"
#include "tools/scene_builder/driving_controls.h"
#include "tools/scene_builder/dressing.h"
#include "tools/scene_builder/scene_parts.h"
#include "tools/scene_builder/world_dressing.h"

namespace tools {

namespace {

using eng::GameObject;

// Centres a row of `count` buttons on the panel. Four buttons land at x = -420, -140, 140 and 420,
// which leaves 40 units between buttons 240 wide; a single one lands at 0. `count` must match the
// number of buttons really made, or the row sits off centre.
Layout rowButton(int index, int count) {
    const float x = (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) / 2.0f) * 280.0f;
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -120.0f}, {240.0f, 80.0f}};
}

// The panel comes back active; a caller that wants it hidden at the start switches it off itself.
GameObject& makePanelWithTitle(const std::string& id, const std::string& name, GameObject& canvas, const std::string& title,
                               eng::Color tint) {
    GameObject& panel = makePanel(id, name, canvas, tint);
    makeLabel(id + "/title", name + "Title", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {900.0f, 100.0f}},
              title, 48, eng::Color::white());
    return panel;
}

void buildDrivingScene(std::string_view name, DrivingWorld world, const std::string& tips) {
    eng::scenes().createScene(std::string(name));

    GameObject& ground = makeGround();

    platform::TruckParts truck = platform::makeTruck("Truck");
    // makeTruck is given no file ids, so the root, the chassis parts and the wheels get theirs
    // afterwards, counted from 1: the first wheel is "truck/wheel1".
    truck.root->setFileId("truck");
    dressTruck(truck);
    for (std::size_t i = 0; i < truck.chassis.size(); ++i) truck.chassis[i]->setFileId("truck/chassis" + std::to_string(i + 1));
    for (std::size_t i = 0; i < truck.wheels.size(); ++i) truck.wheels[i]->setFileId("truck/wheel" + std::to_string(i + 1));
    // Lifts the root to its resting height, so the scene opens with the truck standing on its
    // wheels at the world's origin.
    truck.root->transform().setLocalPosition({0.0f, platform::truckRestHeight(), 0.0f});

    GameObject& camera = makeObject("camera", "Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<eng::Camera>();
    camera.addComponent<platform::VehicleCamera>().target = truck.root;

    GameObject& gameObject = makeObject("game", "GamePlayManager");
    gameObject.addComponent<GamePlayManager>();
    gameObject.addComponent<TimeCounter>();

    GameObject& guiObject = makeObject("gui", "GUIManager");
    auto& gui = guiObject.addComponent<GUIManager>();
    const std::string_view type = "GUIManager";
    GameObject& canvas = makeCanvas("canvas", "Canvas");
    makeButton("canvas/pause", "PauseButton", canvas, {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}},
               "II", guiObject, type, "ShowPausePanel");

    GameObject& pause = makePanelWithTitle("canvas/pause-panel", "PausePanel", canvas, "Paused", {0.0f, 0.0f, 0.0f, 0.7f});
    makeButton("canvas/pause-panel/resume", "ResumeButton", pause, rowButton(0, 4), "Resume", guiObject, type, "HidePausePanel");
    makeButton("canvas/pause-panel/restart", "RestartButton", pause, rowButton(1, 4), "Restart", guiObject, type, "RestartLevel");
    makeButton("canvas/pause-panel/levels", "LevelsButton", pause, rowButton(2, 4), "Levels", guiObject, type, "GoToNextLevel");
    makeButton("canvas/pause-panel/home", "HomeButton", pause, rowButton(3, 4), "Home", guiObject, type, "GotoHomeMenu");

    // Shown when the level starts; the truck can already drive behind it.
    GameObject& tipsPanel = makePanelWithTitle("canvas/tips", "TipsPanel", canvas, tips, {0.0f, 0.1f, 0.3f, 0.8f});
    makeButton("canvas/tips/close", "CloseTipsButton", tipsPanel, rowButton(0, 1), "OK", guiObject, type, "HideTipsPanel");

    GameObject& loading = makePanelWithTitle("canvas/loading", "LoadingScreen", canvas, "Loading...", {0.0f, 0.0f, 0.0f, 1.0f});
    // Of the three panels only this one is saved switched off; pause and tips are saved active.
    loading.setActive(false);

    gui.tipsPanel = &tipsPanel;
    gui.pausePanel = &pause;
    gui.loadingScreen = &loading;
    addDrivingControls(*truck.root);
    dressDrivingWorld(ground, world);
}

}  // namespace

void buildDorvCity4Scene() {
    buildDrivingScene(game::scenes::DorvCity4, DrivingWorld::City, "Drive the truck through the city:\narrows or WASD, space brakes.");
}

void buildDorvCityScene() {
    buildDrivingScene(game::scenes::DorvCity, DrivingWorld::Forest, "Drive the truck through the forest:\narrows or WASD, space brakes.");
}

}  // namespace tools
