/*
 * Builds the gameplay scene: one truck, one cage target and one final marker shared by the levels,
 * plus spots, animals and water for each level. Objects are made first, and most references
 * between them are set at the end, through lists indexed by level. Loading points, loaded animals,
 * the final marker and the panels are saved switched off until play needs them. Creation order
 * matters, because the camera's and the spawner's start hooks have to come after the game
 * manager's. Markers stand at the truck's resting height, so their children on the ground are
 * lowered by the same amount.
 */
#include "tools/scene_builder/gameplay_scene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/level/level_end.h"
#include "game/level/level_setup.h"
#include "game/menus/in_level_menus.h"
#include "game/menus/road_names.h"
#include "game/presentation/animal_animation.h"
#include "game/presentation/vehicle_presentation.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"
#include "platform/minimap/minimap.h"
#include "platform/vehicle/truck_prefab.h"
#include "platform/vehicle/vehicle_camera.h"
#include "platform/vehicle/vehicle_spawner.h"
#include "tools/scene_builder/animal_motion_parts.h"
#include "tools/scene_builder/driving_controls.h"
#include "tools/scene_builder/dressing.h"
#include "tools/scene_builder/level_routes.h"
#include "tools/scene_builder/scene_parts.h"
#include "tools/scene_builder/world_dressing.h"

namespace tools {

namespace {

using eng::GameObject;
using Refs = std::vector<eng::Ref<GameObject>>;

// `figure` also picks the model: makeAnimalFigure lower-cases it, so "Cow" needs a model called
// "cow". `group` becomes part of the variant's file id at each loading point, so no two entries
// may share one.
struct Animal {
    const char* group;   // the variant's name
    const char* figure;  // each animal's name
    glm::vec3 size;      // m: width, height, length
    eng::Color color;
    bool wild = false;   // its animator has the wild animals' states
};

// The ten animal variants every loading point offers.
constexpr std::array<Animal, 10> kAnimals{{
    {"Cows", "Cow", {0.9f, 1.5f, 2.2f}, {0.35f, 0.25f, 0.2f, 1.0f}},
    {"Sheep", "Sheep", {0.6f, 0.9f, 1.2f}, {0.95f, 0.95f, 0.9f, 1.0f}},
    {"Goats", "Goat", {0.5f, 0.8f, 1.1f}, {0.75f, 0.7f, 0.6f, 1.0f}},
    {"Pigs", "Pig", {0.6f, 0.8f, 1.3f}, {0.95f, 0.65f, 0.7f, 1.0f}},
    {"Horses", "Horse", {0.7f, 1.7f, 2.3f}, {0.5f, 0.3f, 0.15f, 1.0f}},
    {"Chickens", "Chicken", {0.3f, 0.4f, 0.4f}, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"Donkeys", "Donkey", {0.6f, 1.3f, 1.8f}, {0.5f, 0.5f, 0.5f, 1.0f}},
    {"Camels", "Camel", {0.8f, 2.1f, 2.5f}, {0.85f, 0.7f, 0.45f, 1.0f}},
    {"Deer", "Deer", {0.5f, 1.2f, 1.6f}, {0.65f, 0.4f, 0.2f, 1.0f}, true},
    {"Llamas", "Llama", {0.6f, 1.7f, 1.6f}, {0.9f, 0.85f, 0.75f, 1.0f}},
}};

// Where the animals of a variant stand, around a point beside the loading marker, m.
constexpr std::array<glm::vec3, 3> kHerd{{{-1.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.8f}, {1.5f, 0.0f, -0.4f}}};
// Where the loaded animals ride on the truck's cargo bed, m in the truck.
constexpr std::array<glm::vec3, 3> kOnBed{{{-0.5f, 0.0f, -1.4f}, {0.5f, 0.0f, 0.0f}, {-0.3f, 0.0f, 1.3f}}};

constexpr float kCameraPitch = 20.0f;                             // degrees: a little steeper than the camera's own
constexpr float kGroundTop = 0.0f;                                // m
constexpr glm::vec3 kLoadingTrigger{8.0f, 4.0f, 8.0f};            // m
constexpr glm::vec3 kCageTrigger{8.0f, 4.0f, 8.0f};               // m
constexpr glm::vec3 kFinalTrigger{12.0f, 4.0f, 12.0f};            // m: the whole truck fits, turned any way
constexpr float kWaterHeight = 3.0f;                              // m
// The loading trigger reaches 4 m from the marker, while the herd's places lie 5.5 to 8.5 m beside
// it, so the animals stand clear of it.
constexpr glm::vec3 kHerdPoint{7.0f, 0.0f, 0.0f};                 // m beside the loading marker
// The places in kOnBed are added to this through the parent object: (-0.5, 0, -1.4) ends up at
// (-0.5, 0.6, -2.3) in the truck.
constexpr glm::vec3 kBedFloor{0.0f, 0.6f, -0.9f};                 // m in the truck

// Levels count from 0 in the code and from 1 in names and ids: level 0 becomes "1".
std::string number(int level) { return std::to_string(level + 1); }

// An animal of kind s: its figure with an animator and the component that sets its states
// (farm animals stand idle from the start, wild ones with every state off).
GameObject& makeAnimal(const std::string& id, const Animal& s, GameObject& parent, glm::vec3 position) {
    // The order counts: the figure must be under its parent before addAnimalMotion looks upwards
    // for a vehicle, and the motion belongs beside an existing animator. Animals on the truck's
    // bed find the truck; a herd at a loading point finds no vehicle.
    GameObject& animal = makeAnimalFigure(id, s.figure, parent, position);
    auto& animator = animal.addComponent<eng::Animator>();
    if (s.wild) animal.addComponent<Wendo_Animation>().ani = &animator;
    else animal.addComponent<animation>().ani = &animator;
    addAnimalMotion(animal);
    return animal;
}

// Route points are flat, and their y is the world's z: (10, 25) with a height of 0.5 becomes (10,
// 0.5, 25).
glm::vec3 onGround(glm::vec2 p, float height) { return {p.x, kGroundTop + height, p.y}; }

struct Canvas {
    GameObject* timer = nullptr;
    GameObject* parking = nullptr;
    GameObject* complete = nullptr;
    GameObject* fail = nullptr;
    GameObject* tips = nullptr;
    GameObject* pause = nullptr;
    GameObject* loading = nullptr;
};

// A row of buttons across the lower part of a panel, centred, 240 x 80 each.
Layout rowButton(int index, int count) {
    // Three buttons land at x = -280, 0 and 280, two at -140 and 140; the step of 280 leaves 40
    // units between them.
    const float x = (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) / 2.0f) * 280.0f;
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -120.0f}, {240.0f, 80.0f}};
}

// The buttons call methods of the Pelorin_GUIManager on `gui`, so that object needs the component;
// the caller adds it beforehand. The returned pointers are there for the caller's wiring and are
// not owned.
Canvas buildCanvas(GameObject& gui) {
    Canvas c;
    GameObject& root = makeCanvas("canvas", "Canvas");
    const std::string_view menus = "Pelorin_GUIManager";

    c.timer = &makeLabel("canvas/timer", "TimerText", root, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {300.0f, 60.0f}},
                         "300", 40, eng::Color::white());
    // The counter sits on the label it works with. The final marker is given the same Text later,
    // so both share one display.
    c.timer->addComponent<Pelorin_TimeCounter>().timerText = c.timer->getComponent<eng::Text>();

    c.parking = &makeElement("canvas/parking", "ParkingImage", root,
                             {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {400.0f, 30.0f}});
    auto& bar = c.parking->addComponent<eng::Image>();
    // A filled image draws only the share given by its fill amount, so the bar starts out empty at
    // 0 and is complete at 1.
    bar.setImageType(eng::Image::Type::Filled);
    bar.setFillMethod(eng::Image::FillMethod::Horizontal);
    bar.setFillAmount(0.0f);
    bar.setColor({0.2f, 0.8f, 0.2f, 1.0f});

    const Layout title{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {900.0f, 100.0f}};
    // Hands back the panel already switched off; its buttons are added afterwards. `p` is a
    // reference to the scene's object, so the address stays valid after the lambda returns.
    auto panel = [&](const std::string& id, const std::string& name, const std::string& text, eng::Color tint) {
        GameObject& p = makePanel(id, name, root, tint);
        makeLabel(id + "/title", name + "Title", p, title, text, 64, eng::Color::white());
        p.setActive(false);
        return &p;
    };
    // Pause sits in the top right corner, above the play area.
    makeButton("canvas/pause", "PauseButton", root, {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}},
               "II", gui, menus, "ShowPausePanel");

    c.complete = panel("canvas/complete", "LevelCompletePanel", "Level Complete", {0.0f, 0.3f, 0.0f, 0.7f});
    makeButton("canvas/complete/next", std::string(game::road::NextButton), *c.complete, rowButton(0, 3), "Next", gui, menus, "GoToNextLevel");
    makeButton("canvas/complete/restart", "CompleteRestartButton", *c.complete, rowButton(1, 3), "Restart", gui, menus, "RestartLevel");
    makeButton("canvas/complete/home", "CompleteHomeButton", *c.complete, rowButton(2, 3), "Home", gui, menus, "GotoHomeMenu");

    c.fail = panel("canvas/fail", "LevelFailPanel", "Level Failed", {0.3f, 0.0f, 0.0f, 0.7f});
    makeButton("canvas/fail/restart", "FailRestartButton", *c.fail, rowButton(0, 2), "Restart", gui, menus, "RestartLevel");
    makeButton("canvas/fail/home", std::string(game::road::FailHomeButton), *c.fail, rowButton(1, 2), "Home", gui, menus, "GotoHomeMenu");

    c.pause = panel("canvas/pause-panel", "PausePanel", "Paused", {0.0f, 0.0f, 0.0f, 0.7f});
    makeButton("canvas/pause-panel/resume", "ResumeButton", *c.pause, rowButton(0, 3), "Resume", gui, menus, "HidePausePanel");
    makeButton("canvas/pause-panel/restart", "PauseRestartButton", *c.pause, rowButton(1, 3), "Restart", gui, menus, "RestartLevel");
    makeButton("canvas/pause-panel/home", "PauseHomeButton", *c.pause, rowButton(2, 3), "Home", gui, menus, "GotoHomeMenu");

    c.tips = panel("canvas/tips", "TipsPanel", "Drive to the animals, carry them to the cages,\nthen park on the marker before the time runs out.",
                   {0.0f, 0.1f, 0.3f, 0.8f});
    // The panel is inactive by now, so the search must include inactive objects, hence `true`. It
    // runs before the OK button is added, while the title is the only text, and shrinks the long
    // message from 64 to 36.
    c.tips->getComponentInChildren<eng::Text>(true)->setFontSize(36);
    makeButton("canvas/tips/close", std::string(game::road::CloseTipsButton), *c.tips, rowButton(0, 1), "OK", gui, menus, "HideTipsPanel");

    c.loading = panel("canvas/loading", "LoadingScreen", "Loading...", {0.0f, 0.0f, 0.0f, 1.0f});
    return c;
}

struct Truck {
    GameObject* root = nullptr;
    Refs loadedSets;  // per level
};

Truck buildTruck(const LevelRoute& first) {
    platform::TruckParts parts = platform::makeTruck("Truck");
    Truck truck{parts.root, {}};
    parts.root->setFileId("truck");
    dressTruck(parts);
    // Both id arrays are indexed by the position of the part, so makeTruck may return at most
    // three chassis parts and four wheels, and their order has to match the ids.
    const std::array<const char*, 3> chassisIds{"truck/cab", "truck/cargo", "truck/frame"};
    for (std::size_t i = 0; i < parts.chassis.size(); ++i) parts.chassis[i]->setFileId(chassisIds[i]);
    const std::array<const char*, 4> wheelIds{"truck/wheel-fl", "truck/wheel-fr", "truck/wheel-rl", "truck/wheel-rr"};
    for (std::size_t i = 0; i < parts.wheels.size(); ++i) parts.wheels[i]->setFileId(wheelIds[i]);
    parts.root->transform().setLocalPosition(onGround(first.start, platform::truckRestHeight()));
    parts.root->transform().setLocalEulerAngles({0.0f, first.startHeading, 0.0f});

    GameObject& load = makeObject("truck/load", "LoadedAnimals", parts.root, kBedFloor);
    // One set of three animals for each level, of the kind with the same index: level 0 carries
    // cows. kAnimals therefore needs at least kLevels entries, and a set's place in loadedSets is
    // its level.
    for (int level = 0; level < kLevels; ++level) {
        const Animal& s = kAnimals[static_cast<std::size_t>(level)];
        const std::string id = "truck/load/" + number(level);
        GameObject& set = makeObject(id, "LoadedAnimals" + number(level), &load);
        for (std::size_t k = 0; k < kOnBed.size(); ++k) makeAnimal(id + "/" + std::to_string(k + 1), s, set, kOnBed[k]);
        set.setActive(false);
        truck.loadedSets.emplace_back(set);
    }
    return truck;
}

// The start, cage and final entries are bare spots without a trigger. The scene's single cage
// target and single final marker work with lists of these spots instead of being built again for
// each level.
struct Level {
    GameObject* start = nullptr;
    GameObject* loading = nullptr;
    GameObject* cages = nullptr;
    GameObject* final = nullptr;
    std::vector<GameObject*> water;
};

// The loading point is also the level's animal group: switched on when the level is set up (its
// random pick then shows one variant), switched off by the loading.
GameObject& buildLoadingPoint(const std::string& id, int level, GameObject& parent, glm::vec2 where) {
    const float rest = platform::truckRestHeight();
    // The point stands at the truck's resting height above the ground, so what belongs on the
    // ground, such as the ramp and the herd, gets -rest in its own position.
    GameObject& point = makeObject(id, "LoadingPoint" + number(level), &parent, onGround(where, rest));
    addGroundTrigger(point, kLoadingTrigger, rest);
    // 0.45 of the trigger's 8 m width gives a ring of radius 3.6 m, just inside the 4 m to its
    // sides.
    addMarkerLight(point, 0.45f * kLoadingTrigger.x, rest, kLoadingLight);
    makeLoadingRamp(id + "/ramp", point, {5.4f, -rest, 0.0f}, 0.0f);
    point.addComponent<Pelorin_LoaderPosition>();
    auto& pick = point.addComponent<Pelorin_RandomeIndexGenerator>();
    // Ten variants of three animals make thirty for each level. Each variant is switched off on
    // its own as well, so switching on the point shows no animals until a variant is switched on
    // too.
    for (const Animal& s : kAnimals) {
        const std::string variantId = id + "/" + s.group;
        GameObject& variant = makeObject(variantId, s.group, &point, kHerdPoint + glm::vec3(0.0f, -rest, 0.0f));
        for (std::size_t k = 0; k < kHerd.size(); ++k) makeAnimal(variantId + "/" + std::to_string(k + 1), s, variant, kHerd[k]);
        variant.setActive(false);
        pick.RandomLoaderAnimals.emplace_back(variant);
    }
    point.setActive(false);
    return point;
}

Level buildLevel(int level, const LevelRoute& route) {
    const float rest = platform::truckRestHeight();
    const std::string id = "level" + number(level);
    // Made without a position or heading, so the route's coordinates can be used unchanged for the
    // objects under it.
    GameObject& area = makeObject(id, "Level" + number(level));
    Level l;
    l.start = &makeObject(id + "/start", "StartSpot" + number(level), &area, onGround(route.start, rest), route.startHeading);
    l.loading = &buildLoadingPoint(id + "/loading", level, area, route.loading);
    l.cages = &makeObject(id + "/cages", "CagePoint" + number(level), &area, onGround(route.cages, rest), route.cageHeading);
    l.final = &makeObject(id + "/final", "FinalPoint" + number(level), &area, onGround(route.final, rest));
    for (std::size_t k = 0; k < route.water.size(); ++k) {
        const WaterPool& pool = route.water[k];
        // Pools are lettered from a: the second pool of level 3 is "Water3b" with the id
        // "level3/water-b". The letters last for 26 pools.
        const std::string suffix(1, static_cast<char>('a' + k));
        GameObject& water = makeObject(id + "/water-" + suffix, "Water" + number(level) + suffix, &area, onGround(pool.centre, 0.0f),
                                       pool.heading);
        // A pool's size is flat like a route point: size.y is its extent along z, and the height
        // of the trigger comes from kWaterHeight.
        addGroundTrigger(water, {pool.size.x, kWaterHeight, pool.size.y}, 0.0f);
        water.addComponent<Pelorin_WaterDetector>();
        l.water.push_back(&water);
    }
    return l;
}

}  // namespace

void buildGameplayScene() {
    eng::scenes().createScene(std::string(game::scenes::GamePlay));
    const auto& routes = levelRoutes();
    const float rest = platform::truckRestHeight();

    GameObject& ground = makeGround();

    GameObject& managerObject = makeObject("game-manager", "GameManager");
    auto& manager = managerObject.addComponent<Pelorin_GamplayManager>();
    makeSoundManager();
    makeAdObjects();
    Truck truck = buildTruck(routes[0]);

    // Like the truck and the final marker, the cage target is first placed where level 1 needs it,
    // at routes[0].
    GameObject& cageTarget = makeObject("cage-target", "CageTarget", nullptr, onGround(routes[0].cages, rest), routes[0].cageHeading);
    addGroundTrigger(cageTarget, kCageTrigger, rest);
    addMarkerLight(cageTarget, 0.45f * kCageTrigger.x, rest, kCageLight);
    auto& cages = cageTarget.addComponent<Pelorin_MoveToCagesPosition>();
    // The two gates face each other across the marker: heading 0 points the left cage's gate to
    // +x, and 180 points the right one's to -x. With centres 5.5 m out, both cages are centred
    // beyond the trigger, which reaches 4 m.
    makeCage("cage-target/left", cageTarget, {-5.5f, -rest, 0.0f}, 0.0f);
    makeCage("cage-target/right", cageTarget, {5.5f, -rest, 0.0f}, 180.0f);

    GameObject& finalMarker = makeObject("final", "FinalDestination", nullptr, onGround(routes[0].final, rest));
    addGroundTrigger(finalMarker, kFinalTrigger, rest);
    addMarkerLight(finalMarker, 0.42f * kFinalTrigger.x, rest, kFinalLight);
    auto& finish = finalMarker.addComponent<Pelorin_LevelEndFinalPosition>();
    // Off until the animals are loaded; the countdown on it therefore begins at the loading point.
    finalMarker.setActive(false);

    std::vector<Level> levels;
    for (int i = 0; i < kLevels; ++i) levels.push_back(buildLevel(i, routes[static_cast<std::size_t>(i)]));
    GameObject& guiObject = makeObject("gui", "GUIManager");
    auto& gui = guiObject.addComponent<Pelorin_GUIManager>();
    const Canvas canvas = buildCanvas(guiObject);
    gui.tipsPanel = canvas.tips;
    gui.pausePanel = canvas.pause;
    gui.loadingScreen = canvas.loading;
    addDrivingControls(*truck.root);

    GameObject& minimapObject = makeObject("minimap", "Minimap");
    auto& minimap = minimapObject.addComponent<platform::Minimap>();

    // After the game manager in the file, so its start hook finds the truck already placed.
    GameObject& cameraObject = makeObject("camera", "Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<eng::Camera>();
    auto& follow = cameraObject.addComponent<platform::VehicleCamera>();
    follow.target = truck.root;
    auto& pitch = cameraObject.addComponent<SetPitchAngle>();
    pitch.setPitchAngleToVehicle = kCameraPitch;
    pitch.cameraScript = &cameraObject;
    GameObject& spawnerObject = makeObject("spawner", "VehicleSpawner");
    auto& spawner = spawnerObject.addComponent<platform::VehicleSpawner>();
    spawner.vehicle = truck.root;
    spawner.vehicleCamera = &follow;
    // The truck is spawned once the level has placed it: the spawner's start hook comes after the manager's.
    spawnerObject.addComponent<CameraFollow>().dorvDemoScript = &spawnerObject;

    // The per-level lists, in level-index order.
    Refs groups, starts, cagePoints, finalPoints, trucks;
    // Entry i in each list belongs to level i. There is only one truck, so it is repeated for each
    // level to make the level index work in that list as well.
    for (const Level& l : levels) {
        groups.emplace_back(l.loading);
        starts.emplace_back(l.start);
        cagePoints.emplace_back(l.cages);
        finalPoints.emplace_back(l.final);
        trucks.emplace_back(truck.root);
    }
    manager.RandomLoaderAnimals = groups;
    // trucksList means something different on each component: here the one truck, on the loaders
    // the truck repeated for each level, on the cages the sets of loaded animals.
    manager.trucksList = truck.root;
    manager.trucksStartPositons = starts;
    manager.finalPointsInCages = cagePoints;
    manager.finalPositionInCagesPrefabe = &cageTarget;
    // Whatever the field's name suggests, it is given the minimap component, not a transform.
    manager.truckTransform = &minimap;

    for (const Level& l : levels) {
        auto& loader = *l.loading->getComponent<Pelorin_LoaderPosition>();
        loader.loadedAnimalsInTrucks = truck.loadedSets;
        loader.trucksList = trucks;
        loader.finalPositions = finalPoints;
        loader.finalDistinationPrefabe = &finalMarker;
        for (GameObject* water : l.water) water->getComponent<Pelorin_WaterDetector>()->levelFailPanel = canvas.fail;
    }
    // Reaching the cages unloads: the level's set of animals leaves the truck.
    cages.loadedAnimalsInTrucks = truck.loadedSets;
    cages.trucksList = truck.loadedSets;
    cages.moveToCages = cagePoints;
    cages.finalPointsInCages = cagePoints;
    cages.engineCanBeControllable = true;
    cages.finalPositionInCagesPrefabe = &cageTarget;

    // Both outcomes of a level are wired to this component: it gets the complete and the fail
    // panel, along with the timer's text and the parking bar. The fail panel is the same one that
    // the water pools hold.
    finish.timerText = canvas.timer->getComponent<eng::Text>();
    finish.levelCompletePanel = canvas.complete;
    finish.levelFailPanel = canvas.fail;
    finish.parkingImage = canvas.parking->getComponent<eng::Image>();
    dressGameplayWorld(ground);
}

}  // namespace tools
