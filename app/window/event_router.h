// Hands SDL's events to the engine between frames:
// - keys to eng::Input (key_map.h); repeats of a held key are not new presses;
// - the left mouse button to the UI pointer routing (pointer 0) and, as touch 0, to Input;
//   moving while pressed moves touch 0, and every move goes to the UI (hover, slider drags);
//   screen points are pixels from the lower-left corner;
// - a new window size to eng::Screen;
// - losing the focus lets go of every key and the touch, so none stays stuck down.
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

namespace eng {
class Engine;
}

namespace app {

class EventRouter {
public:
    explicit EventRouter(eng::Engine& engine) : engine_(engine) {}

    // False when the event asks the run to end (the window was closed).
    bool handle(const SDL_Event& event);

    // A window point (pixels from the top-left corner) as a screen point.
    glm::vec2 screenPoint(int x, int y) const;

private:
    void pointerDown(glm::vec2 at);
    void pointerUp(glm::vec2 at);

    eng::Engine& engine_;
    bool pressed_ = false;  // the left button is down (touch 0 is on the screen)
};

}  // namespace app
