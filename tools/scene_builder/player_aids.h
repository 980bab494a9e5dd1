// Ours, added to each scene after its own builder has made it: the menu focus (a navigator,
// and the control that "back" presses on each screen), canvases that keep their layout on
// 4:3 and tall phone screens, the driving view's guidance, the main menu's settings panel,
// lock pictures that read as locks and catch the pointer, the alternate main menu's way back
// to the game's menu, the effects volume on every sound manager, and tips that name the
// controls. Everything is found by the names the scene builders give their objects.
#pragma once

#include <string_view>

namespace tools {

// Adds what belongs to scene (by its name) to the active scene of the current engine, which
// must be in edit mode. Throws std::runtime_error when an object it looks for is missing.
void addPlayerAids(std::string_view scene);

}  // namespace tools
