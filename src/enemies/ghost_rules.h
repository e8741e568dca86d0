#pragma once
// The rules every enemy follows inside its turn: its kind's step, moving, and new enemies.
#include "data/ghost.h"
#include "enemies/enemies.h"

namespace nw {

// One step of the kind's behaviour on a copy of the enemy in `slot` (1..50); the caller
// writes the result back. Kinds without a behaviour come back unchanged.
Ghost UpdateGhost(Game& game, Ghost ghost, int difficulty, int slot);
// One frame of movement that bounces off other enemies, the world's edges and solid tiles.
Ghost MoveGhost(const Game& game, Ghost ghost, int slot);
// A new enemy in the lowest free slot; nothing when no slot is free or the spot is blocked.
void SpawnGhost(Game& game, int kind, int x, int y, int difficulty, int mode, int dx, int dy);

}  // namespace nw
