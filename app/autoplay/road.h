// The menus as the autoplay goes through them: waiting for a scene, clicking a button by name.
#pragma once

#include <ostream>
#include <string_view>

namespace eng {
class Engine;
}

namespace app {

class Road {
public:
    Road(eng::Engine& engine, double frameSeconds) : engine_(engine), frame_(frameSeconds) {}

    // Runs frames until `scene` is the active scene and its start hooks have run; false (with an
    // error line) when it does not come within a minute of play.
    bool reach(std::string_view scene);
    // Clicks the button of that name as a player would; false (with an error line) when there is
    // none, or when it ignores the click.
    bool click(std::string_view button);

private:
    eng::Engine& engine_;
    double frame_;
};

// Plays `levels` levels from the start-up scene through the menus and prints a summary line per
// level; returns the number completed, or -1 when the road is broken (a scene or a button
// missing).
int playRoad(eng::Engine& engine, int levels, std::ostream& out);

}  // namespace app
