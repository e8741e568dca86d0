#pragma once
// Short animations without collision: dust, sparkles, blasts, blood, fireballs, splashes,
// portal bursts and the exit flash, and the boing of a ceiling hit.
#include "world/game.h"

namespace nw {

// Starts an effect of `type` (EffectType) at world point (x, y). A boing restarts the Boing
// record; any other type takes the first free slot, and when all are live only the hero's
// death gets one (slot 30, replacing what was there).
void AddEffect(Game& game, int x, int y, int type, int step = 1);

}  // namespace nw
