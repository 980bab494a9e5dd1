// Hands SDL's events to the engine between frames:
// - keys to eng::Input (key_map.h); repeats of a held key are not new presses;
// - menu requests (eng::NavIntent) from keys: Escape and the phone's back key go back, Enter
//   confirms, the arrows and Tab move the focus (again on the key's repeats); the keys still
//   reach Input too, so the arrows drive as well;
// - the left mouse button to the UI pointer routing and, as a touch, to Input; moving while
//   pressed moves that touch (and drags a slider it pressed); every move of the mouse is where
//   it hovers;
// - fingers (SDL's touch events, several at once) the same way, each its own touch and
//   pointer (a finger drags a slider too); SDL's mouse events made up from fingers are left out, so a finger counts once;
// - game controllers to Input's gamepad state (gamepad_source.h), hot-plugged;
// - a new window size to eng::Screen;
// - losing the focus lets go of every key, touch and pad button, so none stays stuck down.
// Screen points are pixels from the lower-left corner. A new touch takes the lowest id that no
// finger and no pressed mouse holds (the mouse alone: touch 0).
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

#include <map>
#include <optional>

#include "app/window/gamepad_source.h"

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
    // A finger's place (0 to 1 across the window from its top-left corner) as a screen point.
    glm::vec2 fingerPoint(float x, float y) const;

private:
    void key(const SDL_KeyboardEvent& event);
    void pointerDown(int id, glm::vec2 at);
    void pointerUp(int id, glm::vec2 at);
    int freeTouchId() const;
    void letGo();

    eng::Engine& engine_;
    std::optional<int> mouse_;              // the touch of the left button while it is down
    std::map<SDL_FingerID, int> fingers_;   // the touch of each finger on the screen
    GamepadSource pads_;
};

}  // namespace app
