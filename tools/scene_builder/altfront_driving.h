// The alternate front end's driving scenes: open ground, the stock truck under keyboard control
// with a camera behind it, and the basic level menus.
#pragma once

namespace tools {

void buildDorvCity4Scene();  // "DorvCity 4", the city levels' scene
void buildDorvCityScene();   // "DorvCity", where the truck carousel leads

}  // namespace tools
