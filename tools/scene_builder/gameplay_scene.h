// The gameplay scene "Pelorin_GamePlay": one scene for all ten levels.
//
// What it holds: the ground with the world round the roads (world_dressing.h); the game manager with the per-level lists; the sound manager with
// its two sources; the truck (the vehicle stand-in's stock truck) carrying ten loaded-animal
// sets; the cage target (on at the start) and the final destination marker (off until the
// animals are loaded, so that its countdown starts then); per level a start spot, a loading
// point with ten animal variants and its random pick (off until the level is set up), a cage
// point, a final point and two water pools beside the way; the canvas with the timer, the
// parking bar and the two end panels (off); the minimap; the vehicle camera with its pitch and
// the spawner with its trigger. Every animal has an animator and the component of its states.
//
// Every marker, start spot and point object stands at the truck's resting height, so placing
// the truck at one of them sets it on its wheels there.
#pragma once

namespace tools {

// Builds the scene as the active scene of the current engine, which must be in edit mode.
void buildGameplayScene();

}  // namespace tools
