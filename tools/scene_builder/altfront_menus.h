// The alternate front end's menu scenes, and the button of the game's main menu that leads into
// them.
#pragma once

namespace eng {
class GameObject;
}

namespace tools {

void buildAltMainMenuScene();         // "MainMenu"
void buildNewTruckSelectionScene();   // "NewTruckSelection"
void buildAltLevelSelectionScene();   // "LevelSelection": the ten city levels and the forest panel
void buildTruckCarouselScene();       // "TruckSelection 1"

// On the game's main menu panel: a "Trucks" button to the alternate truck selector, through a
// main-menu component of the alternate front end that is kept disabled so that its start hook
// does not run a second time there.
void addAltFrontEntry(eng::GameObject& menuPanel, eng::GameObject& loadingScreen);

}  // namespace tools
