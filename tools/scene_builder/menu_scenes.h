// The front-end scenes and the start-up scene.
//
// "Startup" (build index 0): the publisher's overlay canvas, whose start button loads the scene at
// build index 1, and its tip manager.
// "Pelorin_MainMenu": title, the play button (to level selection), more-apps and rate buttons,
// the loading overlay (off), the sound manager, the ad bridge and the interstitial manager.
// "Pelorin_LevelSelection": ten level buttons in two rows bound to LevelClicked with their level
// numbers 1 to 10, a lock picture over each, the home and rewarded-unlock buttons, the loading
// overlay, the sound manager and the ad objects.
#pragma once

namespace tools {

// Each builds its scene as the active scene of the current engine, which must be in edit mode.
void buildStartupScene();
void buildMainMenuScene();
void buildLevelSelectionScene();

}  // namespace tools
