// truckgame in a window: the start-up scene (build index 0) and what it leads to, drawn with
// OpenGL 3.3, played with the keyboard and the mouse (as touch 0), heard through SDL_mixer.
//
// A run with a screenshot file renders `frames` frames of exactly 1/60 s (deterministic, off
// screen, without sound), writes the last one as PNG or BMP and ends. Any other run goes on in
// wall-clock time until the window is closed, or for `frames` frames when that is not 0.
//
// Exit status: 0 after a run that ended as asked; 2 with one line on standard error when there
// is no display, no OpenGL 3.3, a bad option, a store that cannot be opened, a start-up scene
// that cannot be loaded or a screenshot that cannot be written.
#pragma once

#include <filesystem>
#include <memory>

#include "app/options.h"

namespace app {

struct WindowOptions {
    Options game;                      // assets, store, seed and host as for the headless game; not its frames
    long long frames = 0;              // 0: until the window is closed (a screenshot takes 1)
    std::filesystem::path screenshot;  // .png or .bmp; empty for play
    int width = 1280;                  // window size in pixels
    int height = 720;
    std::filesystem::path font;        // default font file; empty: $TRUCKGAME_FONT, else WenQuanYi Micro Hei
};

int runWindow(const WindowOptions& options);

namespace replay {
class FramePresenter;
}
// A window that shows a replay's frames as they run (options: its size, font and assets).
// Throws WindowError when there is no display or no OpenGL 3.3.
std::unique_ptr<replay::FramePresenter> openReplayWindow(const WindowOptions& options);

}  // namespace app
