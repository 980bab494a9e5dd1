/*
 * Finishes a scene that its own builder has already made, finding objects by name and adding
 * components, controls and text to them. addPlayerAids does the work common to all scenes first,
 * then picks one branch by scene name; the driving scenes share drivingScene. Nearly every step
 * goes through named, so renaming an object in a scene builder stops the build with an exception
 * instead of silently dropping an aid.
 */
#include "tools/scene_builder/player_aids.h"

#include <stdexcept>
#include <string>

#include "altfront/menus/game_menu_link.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/menu_navigator.h"
#include "engine/ui/navigation_back.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progress/catalogue.h"
#include "hud/settings/effects_volume.h"
#include "tools/scene_builder/player_aids_parts.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools {

namespace aids {

// The second argument makes the search include inactive objects, which is needed for things that
// start switched off, such as the main menu's LoadingScreen.
eng::GameObject& named(std::string_view name) {
    eng::GameObject* found = eng::World::current().find(name, true);
    if (!found) throw std::runtime_error("the scene has no object named \"" + std::string(name) + "\"");
    return *found;
}

// A const at namespace scope would normally be private to this file; the extern declaration in
// player_aids_parts.h lets the settings panel use the same text.
const char* const kControlsText =
    "Keyboard: arrows or WASD drive, space brakes, Esc pauses\n"
    "Touch: the pads at the bottom steer, accelerate and brake\n"
    "Gamepad: left stick steers, RT or A drives, LT brakes, Start pauses";

}  // namespace aids

namespace {

using aids::named;
using eng::GameObject;

// The button must already exist, so a caller that makes one marks it afterwards. Only PauseButton
// is marked with inPlay true.
void markBack(std::string_view name, bool inPlay = false) {
    named(name).addComponent<eng::NavigationBack>().inPlay = inPlay;
}

// Scaled half by the screen's width and half by its height, a canvas keeps its layout on
// screens narrower (4:3) and wider (a phone's 19.5:9) than the 16:9 it was made for.
void fitCanvases() {
    // Canvases in other scale modes are left alone. Panels added later to an existing canvas, like
    // the settings panel, still get the new scaling from it.
    for (const auto& object : eng::World::current().objects())
        if (auto* canvas = object->getComponent<eng::Canvas>(); canvas && canvas->scaleMode() == eng::Canvas::ScaleMode::ScaleWithScreenSize)
            canvas->setMatchWidthOrHeight(0.5f);
}

void addEffectsVolume() {
    GameObject& sounds = named("SoundManager");
    sounds.addComponent<hud::EffectsVolume>().source = named("SoundSource").getComponent<eng::AudioSource>();
}

// The tips panel's text with the controls below it, set small enough for both.
void writeTips(const std::string& task) {
    // The longest task has two lines; with the blank line and three lines of controls that makes
    // six, or 180 units of type at size 30 before line spacing, inside a box 300 high.
    auto* text = named("TipsPanelTitle").getComponent<eng::Text>();
    text->setText(task + "\n\n" + aids::kControlsText);
    text->setFontSize(30);
    auto* rect = text->gameObject().getComponent<eng::RectTransform>();
    rect->setAnchoredPosition({0.0f, 110.0f});
    rect->setSizeDelta({1100.0f, 300.0f});
}

void addGameMenuLink() {
    GameObject& linkObject = makeObject("game-menu", "GameMenuLink");
    auto& link = linkObject.addComponent<GameMenuLink>();
    link.loadingScreen = &named("LoadingScreen");
    // Anchored to the upper left corner, the button covers 20 to 280 units across and 20 to 100
    // down.
    const Layout corner{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {150.0f, -60.0f}, {260.0f, 80.0f}};
    makeButton("canvas/menu/game-menu", "GameMenuButton", named("MainMenuPanel"), corner, "Game Menu", linkObject,
               "GameMenuLink", "GoToGameMenu");
    markBack("GameMenuButton");
}

// Expects Truck, PauseButton, ResumeButton, CloseTipsButton and TipsPanelTitle in the scene, and
// throws if one is missing. freeGoal goes to the guidance view, task to the tips panel.
void drivingScene(const std::string& freeGoal, const std::string& task) {
    aids::addGuidance(named("Truck"), freeGoal);
    markBack("PauseButton", true);
    markBack("ResumeButton");
    markBack("CloseTipsButton");
    writeTips(task);
}

}  // namespace

// Meant to run once per scene, as a second call would add another navigator and more components. A
// name that matches no branch is not an error: that scene gets just the navigator and the canvas
// scaling.
void addPlayerAids(std::string_view scene) {
    makeObject("menu-focus", "MenuFocus").addComponent<eng::MenuNavigator>();
    fitCanvases();
    namespace s = game::scenes;
    if (scene == s::MainMenu) {
        // Clear of the service buttons in the upper right corner on a 4:3 screen too.
        named("Title").getComponent<eng::Text>()->setFontSize(60);
        // Needs LoadingScreen to be there already, because the settings panel takes its place in
        // the sibling order to stay beneath it.
        aids::addSettingsPanel(named("MainMenuPanel"), named("Canvas"));
        addEffectsVolume();
    } else if (scene == s::LevelSelection) {
        aids::restyleLevelLocks("", game::kLevelCount);
        markBack("HomeButton");
        addEffectsVolume();
    } else if (scene == s::GamePlay) {
        // The empty goal means no banner text at the start, unlike the two city and forest drives
        // below, which pass their own.
        drivingScene("", "Drive to the animals, carry them to the cages,\nthen park on the marker before the time runs out.");
        markBack("CompleteHomeButton");
        markBack("FailHomeButton");
        addEffectsVolume();
    } else if (scene == s::AltMainMenu) {
        addGameMenuLink();
        addEffectsVolume();
    } else if (scene == s::NewTruckSelection) {
        markBack("BackButton");
        addEffectsVolume();
    } else if (scene == s::AltLevelSelection) {
        // The kind is a name prefix: "City" reaches CityLock1 over CityLevel1Button and so on up
        // to kLevelCount, while the Forest set stops at 5.
        aids::restyleLevelLocks("City", game::kLevelCount);
        aids::restyleLevelLocks("Forest", 5);
        markBack("CityBackButton");
        markBack("CityLevelsButton");
        addEffectsVolume();
    } else if (scene == s::TruckSelection1) {
        markBack("BackButton");
    } else if (scene == s::DorvCity4) {
        drivingScene("Drive the truck through the city", "Drive the truck through the city.");
    } else if (scene == s::DorvCity) {
        drivingScene("Drive the truck through the forest", "Drive the truck through the forest.");
    }
}

}  // namespace tools
