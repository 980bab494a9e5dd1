// The pieces of addPlayerAids (player_aids.h), one file each.
#pragma once

#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

namespace tools::aids {

// The object of that name in the scene being built, active or not; throws when there is none.
eng::GameObject& named(std::string_view name);

// The guidance over a driving view: minimap, target arrow with distance, speed, goal banner.
// freeGoal: what a scene without a level shows when it starts (empty: nothing).
void addGuidance(eng::GameObject& truck, const std::string& freeGoal);
// The main menu's Settings button on its panel and the settings panel it opens.
void addSettingsPanel(eng::GameObject& menuPanel, eng::GameObject& canvas);
// The locks of level buttons named "<kind>Lock<N>" over buttons "<kind>Level<N>Button", N
// from 1 to count: opaque, with a padlock, catching the pointer; the buttons' numbers large.
void restyleLevelLocks(const std::string& kind, int count);

// The controls, as the tips panels and the settings panel write them.
extern const char* const kControlsText;

}  // namespace tools::aids
