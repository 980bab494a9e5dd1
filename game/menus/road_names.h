// Names of the menu controls that lead from one screen to the next. The scenes carry buttons
// of these names, and the headless road clicks them as a player would.
#pragma once

#include <string>
#include <string_view>

namespace game::road {

inline constexpr std::string_view StartButton = "Tavi_StartButton";  // start-up: loads the main menu
inline constexpr std::string_view PlayButton = "PlayButton";          // main menu: to level selection
inline constexpr std::string_view HomeButton = "HomeButton";          // level selection: to the main menu
inline constexpr std::string_view CloseTipsButton = "CloseTipsButton";  // gameplay: starts the level
inline constexpr std::string_view NextButton = "NextButton";          // level complete: to level selection
inline constexpr std::string_view FailHomeButton = "FailHomeButton";  // level failed: to the main menu

// The level button of level number 1 to 10.
inline std::string levelButton(int levelNumber) { return "Level" + std::to_string(levelNumber) + "Button"; }

}  // namespace game::road
