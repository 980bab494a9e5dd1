/*
 * Builds three menu scenes out of the helpers in scene_parts.h and its neighbours. Each function
 * creates its scene first, because the helpers add to whichever scene is active. The two game
 * menus then make their manager object, hang the canvas and its buttons below it in the code, and
 * finally hand the finished panels to the manager's fields. Buttons reach the manager through a
 * component type and an operation given as strings, so renaming either one is not caught at
 * compile time.
 */
#include "tools/scene_builder/menu_scenes.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menus/front_end_menus.h"
#include "game/menus/road_names.h"
#include "game/progress/catalogue.h"
#include "tools/scene_builder/ad_watch_objects.h"
#include "tools/scene_builder/altfront_menus.h"
#include "tools/scene_builder/overlay_canvas_objects.h"
#include "tools/scene_builder/overlay_tools_objects.h"
#include "tools/scene_builder/scene_parts.h"
#include "tools/scene_builder/service_objects.h"

namespace tools {

namespace {

using eng::GameObject;

const eng::Color kBackdrop{0.15f, 0.35f, 0.2f, 1.0f};
// The pivot is the top edge, so the title covers 40 to 160 units below the top of its parent.
const Layout kTitle{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 120.0f}};

// One point serves as both anchors, so the size stays fixed, and position is the offset of the
// element's centre from that point. Anchor {0, 0} with position {170, 80} and size {260, 80}
// covers x 40 to 300 and y 40 to 120 from the lower left corner.
Layout at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, anchor, {0.5f, 0.5f}, position, size}; }

}  // namespace

void buildStartupScene() {
    eng::scenes().createScene("Startup");
    makeOverlayCanvasObjects();
    addOverlayMusicManager();
    makeAdWatchObjects();
}

void buildMainMenuScene() {
    eng::scenes().createScene(std::string(game::scenes::MainMenu));
    makeSoundManager();
    makeAdObjects();
    // Made before the canvas because each button below needs it as the target of its click.
    GameObject& menuObject = makeObject("menu", "MainMenuManager");
    auto& menu = menuObject.addComponent<Pelorin_MainMenuManager>();

    GameObject& canvas = makeCanvas("canvas", "Canvas");
    GameObject& panel = makePanel("canvas/menu", "MainMenuPanel", canvas, kBackdrop);
    makeLabel("canvas/menu/title", "Title", panel, kTitle, "Animal Transport Truck", 72, eng::Color::white());
    const std::string_view type = "Pelorin_MainMenuManager";
    makeButton("canvas/menu/play", std::string(game::road::PlayButton), panel, at({0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 110.0f}),
               "Play", menuObject, type, "LevelSelection");
    makeButton("canvas/menu/more", "MoreAppsButton", panel, at({0.0f, 0.0f}, {170.0f, 80.0f}, {260.0f, 80.0f}), "More Apps",
               menuObject, type, "MoreApps");
    makeButton("canvas/menu/rate", "RateUsButton", panel, at({1.0f, 0.0f}, {-170.0f, 80.0f}, {260.0f, 80.0f}), "Rate Us",
               menuObject, type, "RateUs");
    addMusicSettingsPanel(canvas);
    addServiceObjects(panel);
    // Comes after the menu panel on the same canvas, since the overlay has to cover the menu while
    // a scene loads.
    GameObject& loading = makePanel("canvas/loading", "LoadingScreen", canvas, {0.0f, 0.0f, 0.0f, 1.0f});
    makeLabel("canvas/loading/label", "LoadingLabel", loading, at({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 100.0f}), "Loading...",
              56, eng::Color::white());
    loading.setActive(false);
    addAltFrontEntry(panel, loading);

    menu.mainMenuPanel = &panel;
    menu.loadingScreen = &loading;
}

void buildLevelSelectionScene() {
    eng::scenes().createScene(std::string(game::scenes::LevelSelection));
    makeSoundManager();
    makeAdObjects();
    GameObject& screenObject = makeObject("selection", "LevelSelectionManager");
    auto& screen = screenObject.addComponent<Pelorin_LevelSelectionManager>();
    const std::string_view type = "Pelorin_LevelSelectionManager";

    GameObject& canvas = makeCanvas("canvas", "Canvas");
    GameObject& panel = makePanel("canvas/levels", "LevelsPanel", canvas, kBackdrop);
    makeLabel("canvas/levels/title", "Title", panel, kTitle, "Select a Level", 64, eng::Color::white());
    // Anchors on opposite corners with zero size stretch an element over its whole parent.
    const Layout fill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    // For i = 7 (level 8) the column is 7 % 5 - 2 = 0, giving x 0 and y -130 in the lower row. The
    // grid holds ten: i = 10 would land on the same spot as i = 5, so a larger kLevelCount needs a
    // new layout.
    for (int i = 0; i < game::kLevelCount; ++i) {
        const int number = i + 1;
        // Two rows of five, 200 units apart.
        const glm::vec2 position{static_cast<float>(i % 5 - 2) * 200.0f, i < 5 ? 90.0f : -130.0f};
        const std::string id = "canvas/levels/level" + std::to_string(number);
        GameObject& button = makeButton(id, game::road::levelButton(number), panel, at({0.5f, 0.5f}, position, {160.0f, 160.0f}),
                                        std::to_string(number), screenObject, type, "LevelClicked", eng::Arg(number));
        // The lock covers its button; player_aids.cpp makes it keep the pointer from it.
        GameObject& lock = makeElement(id + "/lock", "Lock" + std::to_string(number), button, fill);
        // The lock is a child of its button, so it moves with it. Its name, "Lock" and the level
        // number, is what restyleLevelLocks searches for later with an empty kind.
        lock.addComponent<eng::Image>().setColor({0.1f, 0.1f, 0.1f, 0.75f});
        makeLabel(id + "/lock/label", "LockLabel" + std::to_string(number), lock, fill, "Locked", 28, eng::Color::white());
        // Both lists grow once per pass, so entry i of each belongs to level i + 1. LevelClicked
        // receives the number counted from 1, not the index.
        screen.lockImages.emplace_back(&lock);
        screen.levelSlidesButtons.emplace_back(button.getComponent<eng::Button>());
    }
    makeButton("canvas/levels/home", std::string(game::road::HomeButton), panel, at({0.0f, 1.0f}, {120.0f, -60.0f}, {200.0f, 80.0f}),
               "Home", screenObject, type, "Home");
    makeButton("canvas/levels/unlock", "UnlockByVideoButton", panel, at({0.5f, 0.0f}, {0.0f, 70.0f}, {420.0f, 80.0f}),
               "Unlock a level (video)", screenObject, type, "ADUnlockLevel");
    GameObject& loading = makePanel("canvas/loading", "LoadingScreen", canvas, {0.0f, 0.0f, 0.0f, 1.0f});
    makeLabel("canvas/loading/label", "LoadingLabel", loading, at({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 100.0f}), "Loading...",
              56, eng::Color::white());
    screen.loadingScreen = &loading;
}

}  // namespace tools
