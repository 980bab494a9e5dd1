// The advertising overlay's objects in the shipped scenes.
//
// The music manager "Tavi_BGM Manager" goes into the start-up scene, which every run passes
// first, and survives from there; the music settings (an on/off toggle and a volume slider on a
// panel that pops out of the right edge) go onto the main menu.
#pragma once

#include "engine/core/game_object.h"

namespace tools {

// The music manager with its looping source and the overlay's clip.
void addOverlayMusicManager();
// The pop-out music settings panel on the given canvas.
void addMusicSettingsPanel(eng::GameObject& canvas);

}  // namespace tools
