#pragma once
// New bombs and shots: the hero's launches and the enemy rules both make them.
#include "world/game.h"

namespace nw {

// A hero bomb from the first free slot (none when all 20 are live); `thrown` by the walker
// makes it heavier and slowed by the air.
void AddBomb(Game& game, int x, int y, int dx, int dy, bool thrown);
// An enemy shot from the first free slot (none when all 30 are live), with its sound.
void AddShot(Game& game, int x, int y, int dx, int dy);

}  // namespace nw
