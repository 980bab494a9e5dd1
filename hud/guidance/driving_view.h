// Whether the driving view shows, for the parts of the guidance that step back while a panel
// of the game lies over it (tips, pause, the level's end): nothing that catches the pointer lies
// over the middle of the screen. A small box in a corner (the overlay's countdown tip) does not
// hide the view.
#pragma once

namespace hud {

bool drivingViewShows();

}  // namespace hud
