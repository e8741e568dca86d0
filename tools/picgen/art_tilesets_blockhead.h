#pragma once
// The building block: the Blockhead enemy lands and turns into building tile 15 or 16, so the
// tiles and the enemy's picture come from this one drawing. It looks the same in every
// zone: a squat cube of warm grey stone with a stamped, grumpy face.
#include "draw/picture.h"

namespace nw::picgen {

// Draws the 40 x 40 building block at (x, y) of p, opaque, with no pure black in it.
// alternate = false is tile 15 (and the Blockhead), true is tile 16: the same block a shade
// cooler with its gaze turned, so the courses of a tower read apart.
void DrawBuildingBlock(Picture& p, int x, int y, bool alternate);

}  // namespace nw::picgen
