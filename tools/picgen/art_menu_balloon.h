#pragma once
// Barnaby's hot-air balloon in miniature, for the title logo and the window icon: a round
// envelope of coloured gores, shaded as a sphere lit from the top left, with its ropes and
// wicker basket, outlined.
#include <span>

#include "draw/picture.h"

namespace nw::picgen::menu_art {

struct MiniBalloon {
  double cx, cy, radius;          // the envelope's round top
  std::span<const Colour> gores;  // colours of the gores, left to right, repeated
  int goreCount;
};

// Draws the balloon (outline included) onto p over whatever is there.
void DrawMiniBalloon(Picture& p, const MiniBalloon& b);

// The seven gores of the "Rainbow", Barnaby's first balloon.
extern const Colour kRainbowGores[7];

}  // namespace nw::picgen::menu_art
