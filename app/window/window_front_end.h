// truckgame in a window: the start-up scene (build index 0) and what it leads to, drawn with
// OpenGL 3.3, played with the keyboard and the mouse (as touch 0), heard through SDL_mixer.
//
// A run with a screenshot file renders `frames` frames of exactly 1/60 s (deterministic, off
// screen, without sound), writes the last one as PNG or BMP and ends. Any other run goes on in
// wall-clock time until the window is closed, or for `frames` frames when that is not 0; it
// draws with multisampling until frames come slower than 45 a second, then without.
//
// A run may start elsewhere than at the start-up scene: in a scene by name, or on a level of the
// gameplay scene (stored as the current level, as the level selection does), at a moment of that
// level (moment.h); the frames of a screenshot count from there.
//
// When the store refuses a write, a notice at the top of the screen tells the player once that
// the progress cannot be saved, and play goes on (save_notice.h).
//
// Exit status: 0 after a run that ended as asked; 1 when the store refused a write (the last
// line of standard output says that the progress could not be saved); 2 with one line on
// standard error when there is no display, no OpenGL 3.3, a bad option, a store that cannot be
// opened, a start-up scene that cannot be loaded or a screenshot that cannot be written.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"

namespace app {

struct WindowOptions {
    Options game;                      // assets, store, seed and host as for the headless game; not its frames
    long long frames = 0;              // 0: until the window is closed (a screenshot takes 1)
    std::filesystem::path screenshot;  // .png or .bmp; empty for play
    int width = 1280;                  // window size in pixels
    int height = 720;
    std::filesystem::path font;        // default font file; empty: $TRUCKGAME_FONT, else WenQuanYi Micro Hei
    std::string scene;                 // start in this scene; empty: build index 0 (or the gameplay scene with a level)
    int level = 0;                     // 1 to 10: the gameplay scene on that level; 0: none
    std::string moment;                // with a level: start, loading, cages or final; empty: as loaded
    bool hideUi = false;               // draw the 3D view alone (pictures of the world)
};

int runWindow(const WindowOptions& options);

namespace replay {
class FramePresenter;
}
// A window that shows a replay's frames as they run (options: its size, font and assets).
// Throws WindowError when there is no display or no OpenGL 3.3.
std::unique_ptr<replay::FramePresenter> openReplayWindow(const WindowOptions& options);

}  // namespace app
