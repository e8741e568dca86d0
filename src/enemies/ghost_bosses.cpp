// The demons, the Queen Slime and the rising Grave-Flower: each keeps the height it was placed
// at (the flower its starting hit points too).
#include "enemies/ghost_branches.h"

namespace nw {

void HomeHeightStart(Game&, Ghost& g, int) { g.DY = g.Y; }

void RisingGraveFlowerStart(Game&, Ghost& g, int) {
  g.DY = g.HitPoints;
  g.DX = g.Y;
}

}  // namespace nw
