// The publisher's button watcher for the shipped scenes: "Tavi_ADManager" with ShowADManager
// and the ad bridge, placed in the start-up scene so that it is there before the first menu
// loads and then stays for the whole game.
#pragma once

namespace tools {

// Adds the objects to the active scene of the current engine, which must be in edit mode.
void makeAdWatchObjects();

}  // namespace tools
