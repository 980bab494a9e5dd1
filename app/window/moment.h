// A chosen moment of a level, for screenshots and for trying the game in the window: the
// gameplay scene is played on its own fixed 1/60 s frames until the moment comes, then the
// window takes over (or the picture is taken).
//   start    the tips panel closed (its button clicked), the truck resting at its start spot
//   loading  the autopilot has driven the truck to within 20 m of the loading point
//   cages    ... loaded the animals and come within 20 m of the cages
//   final    ... left the animals at the cages and come within 20 m of the final marker
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace app {

enum class Moment { Start, Loading, Cages, Final };

std::optional<Moment> momentNamed(std::string_view name);

// Plays the loaded gameplay scene on level index `level` up to the moment. False, with the
// reason in `problem`, when the scene lacks a part or the moment does not come.
bool reachMoment(eng::Engine& engine, int level, Moment moment, std::string& problem);

}  // namespace app
