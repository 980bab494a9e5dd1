// Window events as words of a replay file, and back: the fields the window's event routing
// reads, for the kinds of event it handles (keys, mouse, fingers, game controllers, window
// changes, quit). Other kinds are not recorded; a new kind the routing learns needs a line here.
//
//     key down|up SYM SCANCODE MOD REPEAT
//     button down|up WHICH BUTTON X Y CLICKS
//     motion WHICH STATE X Y XREL YREL
//     wheel WHICH X Y DIRECTION
//     finger down|up|motion TOUCH FINGER X Y DX DY PRESSURE
//     pad added|removed|remapped WHICH
//     pad button down|up WHICH BUTTON
//     pad axis WHICH AXIS VALUE
//     window EVENT DATA1 DATA2
//     quit
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace app::replay {

// The event's words after "ev"; nothing for a kind that is not recorded.
std::optional<std::vector<std::string>> encodeWindowEvent(const SDL_Event& event);
// Throws RecordError for words that are no event.
SDL_Event decodeWindowEvent(const std::vector<std::string>& words, std::size_t first);

}  // namespace app::replay
