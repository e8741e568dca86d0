#pragma once
// The colours of the stand-in pictures: dark and muted, so a glance at the screen tells what
// is still missing its artwork.
#include "platform/colour.h"

namespace nw::picgen {

constexpr Colour kEnemyHue = Rgb(100, 30, 35);

}  // namespace nw::picgen
