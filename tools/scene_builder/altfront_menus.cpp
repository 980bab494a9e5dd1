/*
 * Builds the alternate front end's four menu scenes and the button that leads there from the
 * game's main menu. Each scene builder opens a new scene, makes the object that carries the
 * screen's component, then lays out a canvas whose buttons name that object, a component type and
 * a method as text. Last it hands the component the panels or overlay it works with. The compiler
 * does not check those texts, so a method renamed in a component has to be renamed here as well.
 * One table of trucks feeds both truck screens.
 */
#include "tools/scene_builder/altfront_menus.h"

#include <array>
#include <string>

#include "altfront/levels/level_selection_script.h"
#include "altfront/levels/level_selector.h"
#include "altfront/menus/main_menu_manager.h"
#include "altfront/trucks/data_handler.h"
#include "altfront/trucks/truck_selection.h"
#include "altfront/trucks/truck_selector.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/progress/catalogue.h"
#include "tools/scene_builder/dressing.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools {

namespace {

using eng::GameObject;

const eng::Color kBackdrop{0.2f, 0.25f, 0.4f, 1.0f};
const eng::Color kForestBackdrop{0.1f, 0.3f, 0.15f, 1.0f};
// The pivot is the middle of the top edge, so the title's top stays 40 units below the top of its
// parent.
const Layout kTitle{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 120.0f}};
// Anchors in opposite corners with a size of zero: the element takes its parent's whole rectangle,
// whatever the resolution.
const Layout kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

// `position` runs from the anchor to the element's centre, so a gap to an edge needs half the size
// added. The back buttons, 200 by 80 at (120, -60) from the top left corner, span x 20 to 220 and
// so keep 20 units from both edges.
Layout at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, anchor, {0.5f, 0.5f}, position, size}; }

// `name` serves as object name, as part of the file id and, in the carousel, as tag and visible
// caption, so it must be unique in the table. `body` colours the carousel's name card; the paint
// of the truck itself comes from `model`.
struct TruckLook {
    const char* name;
    eng::Color body;
    const char* model;
};
constexpr std::array<TruckLook, 3> kTrucks{{
    {"RedTruck", {0.8f, 0.15f, 0.1f, 1.0f}, "truck"},
    {"BlueTruck", {0.15f, 0.3f, 0.8f, 1.0f}, "truck_blue"},
    {"YellowTruck", {0.95f, 0.8f, 0.1f, 1.0f}, "truck_yellow"},
}};

// A truck to look at, no physics.
GameObject& makeTruckModel(const std::string& id, const TruckLook& look, GameObject& parent) {
    return makeShowroomTruck(id, look.name, parent, look.model, 150.0f);
}

// A camera looking at the origin from behind and above, for the trucks on show.
void makeShowroomCamera() {
    GameObject& camera = makeObject("camera", "Main Camera", nullptr, {0.0f, 3.5f, -11.0f});
    // From 3.5 m up and 11 m back, a pitch of 12 degrees drops the line of sight by 11 * tan(12) =
    // 2.3 m, so it passes about 1.2 m above the origin.
    camera.transform().setLocalEulerAngles({12.0f, 0.0f, 0.0f});
    camera.setTag("MainCamera");
    camera.addComponent<eng::Camera>();
    makeShowroomFloor();
}

// The lock over a level button ("<kind>Lock<number>"); player_aids.cpp makes it keep the pointer
// from the button.
GameObject& makeLock(const std::string& buttonId, const std::string& kind, int number, GameObject& button) {
    const std::string name = kind + "Lock" + std::to_string(number);
    // As a child that fills the button, the lock covers it exactly and moves with it. At an alpha
    // of 0.75 the button still shows through faintly.
    GameObject& lock = makeElement(buttonId + "/lock", name, button, kFill);
    lock.addComponent<eng::Image>().setColor({0.1f, 0.1f, 0.1f, 0.75f});
    makeLabel(buttonId + "/lock/label", kind + "LockLabel" + std::to_string(number), lock, kFill, "Locked", 28, eng::Color::white());
    return lock;
}

// Comes back switched off, for the caller to hand to the screen's component. The ids are fixed, so
// a scene can hold only one.
GameObject& makeLoadingScreen(GameObject& canvas) {
    GameObject& loading = makePanel("canvas/loading", "LoadingScreen", canvas, {0.0f, 0.0f, 0.0f, 1.0f});
    makeLabel("canvas/loading/label", "LoadingLabel", loading, at({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 100.0f}), "Loading...",
              56, eng::Color::white());
    loading.setActive(false);
    return loading;
}

}  // namespace

// Both arguments belong to the scene being built: the button becomes a child of `menuPanel`, and
// `loadingScreen` is that scene's own overlay, reused instead of making a second one. No other
// object there may have the id "canvas/menu/trucks".
void addAltFrontEntry(GameObject& menuPanel, GameObject& loadingScreen) {
    GameObject& entry = makeObject("truck-mode", "TruckModeMenu");
    auto& menu = entry.addComponent<MainMenuManager>();
    menu.loadingScreen = &loadingScreen;
    menu.setEnabled(false);
    makeButton("canvas/menu/trucks", "TrucksButton", menuPanel, at({0.5f, 0.5f}, {0.0f, -140.0f}, {320.0f, 90.0f}), "Trucks",
               entry, "MainMenuManager", "TruckSelection");
}

void buildAltMainMenuScene() {
    eng::scenes().createScene(std::string(game::scenes::AltMainMenu));
    makeSoundManager();
    makeAdObjects();
    GameObject& menuObject = makeObject("menu", "MainMenuManager");
    auto& menu = menuObject.addComponent<MainMenuManager>();
    const std::string_view type = "MainMenuManager";

    GameObject& canvas = makeCanvas("canvas", "Canvas");
    GameObject& panel = makePanel("canvas/menu", "MainMenuPanel", canvas, kBackdrop);
    makeLabel("canvas/menu/title", "Title", panel, kTitle, "Truck Driver", 72, eng::Color::white());
    makeButton("canvas/menu/trucks", "TruckSelectionButton", panel, at({0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 110.0f}), "Play",
               menuObject, type, "TruckSelection");
    makeButton("canvas/menu/more", "MoreButton", panel, at({0.0f, 0.0f}, {170.0f, 80.0f}, {260.0f, 80.0f}), "More Games",
               menuObject, type, "More");
    makeButton("canvas/menu/rate", "RateUsButton", panel, at({1.0f, 0.0f}, {-170.0f, 80.0f}, {260.0f, 80.0f}), "Rate Us",
               menuObject, type, "RateUs");
    menu.loadingScreen = &makeLoadingScreen(canvas);
}

void buildNewTruckSelectionScene() {
    eng::scenes().createScene(std::string(game::scenes::NewTruckSelection));
    makeSoundManager();
    makeAdObjects();
    makeShowroomCamera();
    GameObject& selectorObject = makeObject("trucks", "TruckSelector");
    auto& selector = selectorObject.addComponent<TruckSelector>();
    // The selector is given no list: the trucks are simply its children, in table order. They all
    // stand at its origin, one inside the other, and none is switched off here, so showing just
    // one is left to run time.
    for (const TruckLook& look : kTrucks) makeTruckModel(std::string("trucks/") + look.name, look, selectorObject);
    const std::string_view type = "TruckSelector";

    GameObject& canvas = makeCanvas("canvas", "Canvas");
    makeLabel("canvas/title", "Title", canvas, kTitle, "Choose your Truck", 64, eng::Color::white());
    makeButton("canvas/left", "LeftButton", canvas, at({0.0f, 0.5f}, {100.0f, 0.0f}, {120.0f, 120.0f}), "<", selectorObject, type,
               "ToggleLeft");
    makeButton("canvas/right", "RightButton", canvas, at({1.0f, 0.5f}, {-100.0f, 0.0f}, {120.0f, 120.0f}), ">", selectorObject,
               type, "ToggleRight");
    makeButton("canvas/select", "SelectButton", canvas, at({0.5f, 0.0f}, {0.0f, 80.0f}, {320.0f, 90.0f}), "Select",
               selectorObject, type, "ConfirmSelectButton");
    makeButton("canvas/back", "BackButton", canvas, at({0.0f, 1.0f}, {120.0f, -60.0f}, {200.0f, 80.0f}), "Back", selectorObject,
               type, "GotoMainMenu");
    selector.loadingScreen = &makeLoadingScreen(canvas);
}

void buildAltLevelSelectionScene() {
    eng::scenes().createScene(std::string(game::scenes::AltLevelSelection));
    makeSoundManager();
    makeAdObjects();
    GameObject& cityObject = makeObject("city-levels", "LevelSelector");
    auto& city = cityObject.addComponent<LevelSelector>();
    GameObject& forestObject = makeObject("forest-levels", "ForestLevelSelection");
    auto& forest = forestObject.addComponent<levelSelectionScript>();
    const std::string_view cityType = "LevelSelector";
    const std::string_view forestType = "levelSelectionScript";

    GameObject& canvas = makeCanvas("canvas", "Canvas");
    GameObject& cityPanel = makePanel("canvas/city", "CityLevelsPanel", canvas, kBackdrop);
    makeLabel("canvas/city/title", "Title", cityPanel, kTitle, "City Levels", 64, eng::Color::white());
    for (int i = 0; i < game::kLevelCount; ++i) {
        // The number picks the method too: button 8 calls "Level8", so LevelSelector needs one
        // such method for each level. With i = 7 that button is in column 7 % 5 = 2 of the second
        // row, at (0, -130).
        const int number = i + 1;
        // Two rows of five, 200 units apart.
        const glm::vec2 position{static_cast<float>(i % 5 - 2) * 200.0f, i < 5 ? 90.0f : -130.0f};
        const std::string id = "canvas/city/level" + std::to_string(number);
        GameObject& button = makeButton(id, "CityLevel" + std::to_string(number) + "Button", cityPanel,
                                        at({0.5f, 0.5f}, position, {160.0f, 160.0f}), std::to_string(number), cityObject, cityType,
                                        "Level" + std::to_string(number));
        // Entry i belongs to level i + 1, so the locks have to be added in level order.
        city.lockImagesList.emplace_back(&makeLock(id, "City", number, button));
    }
    makeButton("canvas/city/back", "CityBackButton", cityPanel, at({0.0f, 1.0f}, {120.0f, -60.0f}, {200.0f, 80.0f}), "Back",
               cityObject, cityType, "GotoMainMenu");
    // Sits on the city panel but calls the forest component, which is the one that holds the
    // reference to the forest panel.
    makeButton("canvas/city/forest", "ForestLevelsButton", cityPanel, at({0.5f, 0.0f}, {0.0f, 70.0f}, {320.0f, 80.0f}),
               "Forest Levels", forestObject, forestType, "ForestLevelClicked");

    // Shown by the forest screen's start, over the city levels.
    GameObject& forestPanel = makePanel("canvas/forest", "ForestLevelsPanel", canvas, kForestBackdrop);
    makeLabel("canvas/forest/title", "Title", forestPanel, kTitle, "Forest Levels", 64, eng::Color::white());
    constexpr int kForestLevels = 5;
    for (int i = 0; i < kForestLevels; ++i) {
        const int number = i + 1;
        const glm::vec2 position{static_cast<float>(i - 2) * 200.0f, 40.0f};
        const std::string id = "canvas/forest/level" + std::to_string(number);
        // Unlike the city buttons, these share one method and pass it their index, counted from 0:
        // the button showing 3 sends 2.
        GameObject& button = makeButton(id, "ForestLevel" + std::to_string(number) + "Button", forestPanel,
                                        at({0.5f, 0.5f}, position, {160.0f, 160.0f}), std::to_string(number), forestObject,
                                        forestType, "forestLevelClicked", eng::Arg(i));
        // forestLevels receives the lock overlays, and slides the buttons themselves; index i
        // means the same level in both.
        forest.forestLevels.emplace_back(&makeLock(id, "Forest", number, button));
        forest.slides.emplace_back(button.getComponent<eng::Button>());
    }
    GameObject& play = makeButton("canvas/forest/play", "ForestPlayButton", forestPanel,
                                  at({0.5f, 0.0f}, {0.0f, 80.0f}, {320.0f, 90.0f}), "Play", forestObject, forestType,
                                  "playuttonlicked");
    GameObject& unlockAll = makeButton("canvas/forest/unlock-all", "UnlockAllButton", forestPanel,
                                       at({1.0f, 0.0f}, {-170.0f, 80.0f}, {260.0f, 80.0f}), "Unlock All", forestObject,
                                       forestType, "UnlockAll");
    makeButton("canvas/forest/modes", "CityLevelsButton", forestPanel, at({0.0f, 0.0f}, {170.0f, 80.0f}, {260.0f, 80.0f}),
               "City Levels", forestObject, forestType, "BackToModeSelection");
    makeButton("canvas/forest/home", "ForestHomeButton", forestPanel, at({0.0f, 1.0f}, {120.0f, -60.0f}, {200.0f, 80.0f}),
               "Home", forestObject, forestType, "Home");
    // The forest component sits on an object outside this panel, so it stays active while the
    // panel is off and can still bring it up.
    forestPanel.setActive(false);

    // One overlay serves both screens; each hides it when it starts.
    GameObject& loading = makeLoadingScreen(canvas);
    city.loadingScreen = &loading;
    forest.forestLevel = &forestPanel;
    forest.Loading = &loading;
    forest.unlockAllLevels = &unlockAll;
    forest.playButton = &play;
}

void buildTruckCarouselScene() {
    eng::scenes().createScene(std::string(game::scenes::TruckSelection1));
    makeAdObjects();
    makeShowroomCamera();
    makeObject("data", "DataHandler").addComponent<DataHandler>();
    GameObject& carouselObject = makeObject("carousel", "TruckSelection");
    auto& carousel = carouselObject.addComponent<TruckSelection>();
    const std::string_view type = "TruckSelection";

    GameObject& canvas = makeCanvas("canvas", "Canvas");
    // A bare element, not a tinted panel: an opaque backdrop across the canvas would hide the
    // trucks. It still groups the title, cards and buttons so that they can be switched off
    // together.
    GameObject& trucksPanel = makeElement("canvas/trucks", "TruckSelectionPanel", canvas, kFill);
    makeLabel("canvas/trucks/title", "Title", trucksPanel, kTitle, "Choose your Truck", 64, eng::Color::white());
    // Each truck and its name card share a tag, so they show and hide together.
    for (const TruckLook& look : kTrucks) {
        const std::string id = std::string("carousel/") + look.name;
        GameObject& truck = makeTruckModel(id, look, carouselObject);
        truck.setTag(look.name);
        // Centred 190 units up and 70 tall, the card spans 155 to 225 above the bottom edge, clear
        // of the play button, which spans 35 to 125.
        GameObject& card = makeLabel(std::string("canvas/trucks/") + look.name, std::string(look.name) + "Card", trucksPanel,
                                     at({0.5f, 0.0f}, {0.0f, 190.0f}, {600.0f, 70.0f}), look.name, 44, look.body);
        card.setTag(look.name);
        // The list mixes trucks and cards, two entries for each truck, so three trucks give six
        // entries and an index into it is not a truck number.
        carousel.itemList.emplace_back(&truck);
        carousel.itemList.emplace_back(&card);
    }
    makeButton("canvas/trucks/left", "LeftButton", trucksPanel, at({0.0f, 0.5f}, {100.0f, 0.0f}, {120.0f, 120.0f}), "<",
               carouselObject, type, "LeftSelection");
    makeButton("canvas/trucks/right", "RightButton", trucksPanel, at({1.0f, 0.5f}, {-100.0f, 0.0f}, {120.0f, 120.0f}), ">",
               carouselObject, type, "RightSelection");
    makeButton("canvas/trucks/play", "CarouselPlayButton", trucksPanel, at({0.5f, 0.0f}, {0.0f, 80.0f}, {320.0f, 90.0f}), "Play",
               carouselObject, type, "PlayTheGame");
    makeButton("canvas/trucks/back", "BackButton", trucksPanel, at({0.0f, 1.0f}, {120.0f, -60.0f}, {200.0f, 80.0f}), "Back",
               carouselObject, type, "GotoMainMenu");

    // Saved switched off, with an opaque backdrop over the whole canvas. Its Play button calls the
    // same method as the one on the truck panel.
    GameObject& mainPanel = makePanel("canvas/main", "MainMenuPanel", canvas, kForestBackdrop);
    makeLabel("canvas/main/title", "Title", mainPanel, kTitle, "Forest Drive", 72, eng::Color::white());
    makeButton("canvas/main/play", "MainPlayButton", mainPanel, at({0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 110.0f}), "Play",
               carouselObject, type, "PlayTheGame");
    mainPanel.setActive(false);

    carousel.mainMenuPanel = &mainPanel;
    carousel.truckSelectionPanel = &trucksPanel;
}

}  // namespace tools
