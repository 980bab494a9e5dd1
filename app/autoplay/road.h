// The menus as the autoplay goes through them: waiting for a scene, clicking a button by name,
// and pressing through the publisher's overlay panels whenever one comes up.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "app/autoplay/overlay_hand.h"

namespace eng {
class Engine;
}

namespace app {

class Road {
public:
    Road(eng::Engine& engine, double frameSeconds) : engine_(engine), frame_(frameSeconds), hand_(engine) {}

    // The start screen of the start-up scene (loaded, its start hooks run): its start button,
    // the loading, then the information panel the loading ends on, pressed away once it takes
    // the press. False (with an error line) when a step does not come.
    bool enterGame();
    // Runs frames until `scene` is the active scene and its start hooks have run; false (with an
    // error line) when it does not come within a minute of play.
    bool reach(std::string_view scene);
    // Clicks the button of that name as a player would, once no overlay panel is in the way;
    // false (with an error line) when there is none, or when it ignores the click.
    bool click(std::string_view button);
    // One frame, then a press on every overlay panel's button that takes one.
    void step();

private:
    // Steps until `done` holds; false (with an error line naming `what`) after a minute of play.
    bool until(const std::function<bool()>& done, std::string_view what);

    eng::Engine& engine_;
    double frame_;
    OverlayHand hand_;
};

// Plays `levels` levels from the start-up scene through the menus and prints a summary line per
// level; returns the number of chosen levels that were completed (not another level played in
// the place of one whose choice the store refused), or -1 when the road is broken (a scene or a
// button missing).
int playRoad(eng::Engine& engine, int levels, std::ostream& out);

}  // namespace app
