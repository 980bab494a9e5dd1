// The publisher's service elements of a menu: the customer-service e-mail label in the top left
// corner and the more-games and privacy-policy buttons in the top right one. The host decides
// which of them stay shown.
#pragma once

#include "engine/core/game_object.h"

namespace tools {

// Adds the three elements under panel (a full-canvas element); their set-up names them
// "Tavi_EmailManager", "Tavi_MoreGameManager" and "Tavi_PolicyManager" and sets their texts.
void addServiceObjects(eng::GameObject& panel);

}  // namespace tools
