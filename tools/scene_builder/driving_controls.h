// The on-screen driving controls (hud/controls/driving_controls.h) of a driving scene.
#pragma once

namespace eng {
class GameObject;
}

namespace tools {

// A canvas of its own, under the scene's other canvases (their panels cover it), with the steer
// pads in the lower left corner and the accelerate and brake pads in the lower right one,
// driving `vehicle`.
void addDrivingControls(eng::GameObject& vehicle);

}  // namespace tools
