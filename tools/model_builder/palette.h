// The one palette every model is painted from: warm, slightly muted colours that read well in
// sunlight and under the blue sky's ambient light.
#pragma once

#include "tools/model_builder/kit.h"

namespace mb::palette {

// Vehicles
inline const glm::vec4 truckRed = srgb(196, 44, 36);
// Shares its name with the function mb::truckBlue, as truckYellow, pig and horse do with theirs.
// Inside mb the bare name means the function, so truck.cpp writes p::truckBlue for the colour.
inline const glm::vec4 truckBlue = srgb(38, 84, 178);
inline const glm::vec4 truckYellow = srgb(236, 184, 32);
// Also paints the wheel's nuts and slots, which have to stay dark against the rim for the turning
// to show.
inline const glm::vec4 chassis = srgb(40, 40, 44);
inline const glm::vec4 tyre = srgb(30, 30, 32);
inline const glm::vec4 rim = srgb(196, 198, 204);
inline const glm::vec4 hub = srgb(120, 122, 128);
inline const glm::vec4 chrome = srgb(210, 212, 218);
// The glassy look comes from Finish::Glass, passed beside the colour; the same holds for
// windowDark on the buildings.
inline const glm::vec4 glass = srgb(40, 62, 84);
// Each lamp colour goes with its own finish: this one with HeadLamp, lampRed with TailLamp and
// lampAmber with Amber. A new lamp needs both.
inline const glm::vec4 lampWhite = srgb(255, 246, 220);
inline const glm::vec4 lampRed = srgb(220, 30, 24);
inline const glm::vec4 lampAmber = srgb(255, 150, 20);
inline const glm::vec4 grille = srgb(54, 56, 60);

// Wood and metal
inline const glm::vec4 plank = srgb(150, 102, 58);
inline const glm::vec4 plankDark = srgb(104, 68, 38);
inline const glm::vec4 plankLight = srgb(184, 138, 84);
inline const glm::vec4 steel = srgb(150, 156, 164);
inline const glm::vec4 steelDark = srgb(88, 94, 102);
inline const glm::vec4 roofGreen = srgb(60, 120, 72);
// The cage's gate latch uses this too, so a new barn colour changes the latch as well.
inline const glm::vec4 barnRed = srgb(166, 40, 32);
inline const glm::vec4 trimWhite = srgb(236, 232, 220);
// The ridge board has no entry of its own: gableRoof multiplies the roof colour it is given, this
// or roofTile, by 0.8.
inline const glm::vec4 roofGrey = srgb(90, 92, 100);
inline const glm::vec4 wallCream = srgb(232, 214, 176);
inline const glm::vec4 roofTile = srgb(160, 70, 48);
inline const glm::vec4 windowDark = srgb(46, 70, 96);
inline const glm::vec4 doorBrown = srgb(112, 70, 40);

// Nature
inline const glm::vec4 bark = srgb(96, 64, 40);
inline const glm::vec4 pine = srgb(40, 96, 56);
// Besides the lowest tier of the pine, this paints the boards across the cage's roofGreen roof, so
// the two should stay distinguishable.
inline const glm::vec4 pineDark = srgb(30, 78, 46);
inline const glm::vec4 leaf = srgb(84, 146, 58);
// Also the fill of the cage's trough, where it has to stand out from plankDark.
inline const glm::vec4 leafLight = srgb(112, 168, 70);
inline const glm::vec4 stone = srgb(112, 110, 104);
inline const glm::vec4 stoneDark = srgb(86, 84, 80);

// Animals
inline const glm::vec4 hoof = srgb(46, 38, 34);
inline const glm::vec4 nose = srgb(58, 44, 42);
inline const glm::vec4 eye = srgb(20, 18, 18);
inline const glm::vec4 pinkNose = srgb(226, 150, 150);
inline const glm::vec4 horn = srgb(226, 214, 184);
inline const glm::vec4 cowWhite = srgb(236, 230, 218);
inline const glm::vec4 cowBlack = srgb(44, 40, 40);
inline const glm::vec4 wool = srgb(238, 234, 222);
inline const glm::vec4 sheepFace = srgb(60, 52, 48);
inline const glm::vec4 goatCoat = srgb(214, 200, 172);
inline const glm::vec4 goatDark = srgb(150, 130, 104);
inline const glm::vec4 pig = srgb(240, 170, 170);
inline const glm::vec4 pigDark = srgb(214, 132, 138);
inline const glm::vec4 horse = srgb(132, 76, 40);
inline const glm::vec4 mane = srgb(52, 34, 24);
inline const glm::vec4 chicken = srgb(246, 244, 236);
inline const glm::vec4 comb = srgb(216, 36, 30);
inline const glm::vec4 beak = srgb(240, 170, 40);
inline const glm::vec4 donkey = srgb(128, 124, 120);
inline const glm::vec4 donkeyPale = srgb(210, 204, 196);
inline const glm::vec4 camel = srgb(212, 170, 110);
inline const glm::vec4 camelDark = srgb(176, 136, 84);
inline const glm::vec4 deer = srgb(170, 104, 54);
inline const glm::vec4 deerPale = srgb(232, 214, 188);
inline const glm::vec4 antler = srgb(200, 182, 150);
inline const glm::vec4 llama = srgb(236, 226, 204);
inline const glm::vec4 llamaDark = srgb(150, 112, 80);

// Marker light: white, coloured by the scene's tint; bright at the bottom, fading upwards.
inline const glm::vec4 glowFull{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 glowNone{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace mb::palette
