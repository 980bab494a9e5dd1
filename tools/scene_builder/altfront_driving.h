// The alternate front end's driving scenes: a loop of road through a town or a wood (see
// world_dressing.h), the stock truck under keyboard control with a camera behind it, and the
// basic level menus.
#pragma once

namespace tools {

void buildDorvCity4Scene();  // "DorvCity 4", the city levels' scene
void buildDorvCityScene();   // "DorvCity", where the truck carousel leads

}  // namespace tools
