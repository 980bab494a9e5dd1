// The publisher's overlay objects of the start-up scene, all of which survive the load of the
// first game scene:
//
// "Tavi_Canvas": the home panel with the start button, the loading panel with its bar, and the
// information panel (the canvas's pause panel) whose button closes the overlay. Showing that
// panel freezes the game until its button is pressed, which it accepts after 2 seconds.
// The countdown tip lives on the same canvas, as a small box in the upper right corner, so that
// it comes every 48 seconds of play wherever the player is.
// "Tavi_PausePanelManager": the tip panel and the advertising pause panel, with the periodic
// health reminder on (every 120 seconds of play, the first after 180).
#pragma once

namespace tools {

// Adds the objects to the active scene of the current engine, which must be in edit mode.
void makeOverlayCanvasObjects();

}  // namespace tools
