// Every clip the game plays, composed and rendered by code. tracks.md describes each one (key,
// tempo, form).
#pragma once

#include <string>
#include <vector>

#include "tools/sound_builder/dsp.h"

namespace sound {

struct Track {
    std::string name;   // the clip's name: assets/audio/NAME.wav
    bool loops;         // played looping: its end runs seamlessly into its start
    Buffer (*render)();
};

// In the order they are written.
const std::vector<Track>& tracks();

Buffer menuMusic();       // MainMenu
Buffer gameplayMusic();   // GamePlay
Buffer overlayMusic();    // Tavi_BGM
Buffer levelComplete();   // LevelComplete
Buffer levelFail();       // LevelFail
Buffer buttonClick();     // button
Buffer splash();          // splash: the truck driving into water (the window's own sound)

}  // namespace sound
