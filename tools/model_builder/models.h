// Every model the builder writes, by name (the file is assets/models/NAME.glb).
//
// Node names others rely on:
// - truck, truck_blue, truck_yellow: one node "truck" (cab, bed with its livestock fence, lamps);
//   its wheels are the "wheel" model on the vehicle's four wheel objects, which the vehicle turns
//   and steers. Sized to the stock truck (platform/vehicle/truck_prefab.cpp): origin at the
//   centre of mass on axle height, 6.2 m long, the bed floor 0.6 m up, facing +z.
// - wheel: radius 0.5 m, its axle along x.
// - animals (cow, sheep, goat, pig, horse, chicken, donkey, camel, deer, llama): origin at the feet,
//   facing +z. "body" is the root; under it "head" (pivot at the neck), "leg_fl", "leg_fr",
//   "leg_rl", "leg_rr" (pivots at the tops of the legs; the chicken has "leg_l" and "leg_r") and
//   "tail" (pivot at its base); ears and horns ("ear_l", "ear_r", "horn_l", "horn_r", "antlers")
//   under "head". Turning a node about its local x swings it forwards and back.
// - cage: a 3 x 2.5 x 4 m pen with bars, a gate on its +x side and a roof; origin at the floor centre.
// - ramp: a loading ramp 1.6 m wide rising 1.05 m over 3 m towards -x; origin at its foot's centre.
// - marker_ring: a glowing ring of radius 1 m on the ground with a fading light wall; marker_column:
//   a light column 1 m across and 60 m high. Both Glow, white: the scene's tint colours them.
// - tree_pine (about 7 m), tree_round (about 6 m), rock (about 1.6 m), fence (a 3 m section along x,
//   1.2 m high), barn (10 x 14 m), farmhouse (8 x 10 m): origins on the ground at their centres.
#pragma once

#include <string>
#include <vector>

#include "tools/model_builder/kit.h"

namespace mb {

struct ModelBuild {
    std::string name;
    ModelDef (*build)();
};

const std::vector<ModelBuild>& allModels();

ModelDef truck();
ModelDef truckBlue();
ModelDef truckYellow();
ModelDef wheel();

ModelDef cow();
ModelDef sheep();
ModelDef goat();
ModelDef pig();
ModelDef horse();
ModelDef chicken();
ModelDef donkey();
ModelDef camel();
ModelDef deer();
ModelDef llama();

ModelDef cage();
ModelDef ramp();
ModelDef markerRing();
ModelDef markerColumn();

ModelDef treePine();
ModelDef treeRound();
ModelDef rock();
ModelDef fence();
ModelDef barn();
ModelDef farmhouse();

}  // namespace mb
