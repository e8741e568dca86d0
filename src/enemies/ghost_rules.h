#pragma once
// The rules every enemy follows: coming alive at the start of an Act and each frame's turn.
#include "game.h"

namespace nw {

// Brings the enemies placed on the run's difficulty to life; true when any did.
bool StartGhosts(Game& game);
// Every live enemy's turn of the frame, in slot order; sets GhostsAlive.
void RunGhosts(Game& game);
// Whether the balloon's hurt box overlaps a live enemy.
bool BalloonOverlapsGhost(const Game& game);

}  // namespace nw
