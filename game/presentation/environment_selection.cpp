/*
 * Logs the component's level number as decimal text when it starts.
 */
#include "game/presentation/environment_selection.h"

#include <string>

#include "engine/core/engine.h"

ENG_REGISTER(EnvironmentSelection);

void EnvironmentSelection::onStart() { eng::log(std::to_string(levelNo)); }
