#pragma once
// The enemies as the play loop sees them: coming alive at the start of an Act, each frame's
// turn, touching the balloon, and their part of the picture.
#include "world/game.h"

namespace nw {

// Brings the enemies placed on the run's difficulty to life; true when any did.
bool StartGhosts(Game& game);
// Every live enemy's turn of the frame, in slot order; sets GhostsAlive.
void RunGhosts(Game& game);
// Whether the balloon's hurt box overlaps a live enemy that can touch the hero.
bool BalloonOverlapsGhost(const Game& game);
// Draws each live enemy of the Act with its kind's sheet, frame `Frame`, at its place on the
// page. Kinds and frames its sheet does not have (a player-made Act may hold them) are left out.
void DrawGhosts(Game& game);

}  // namespace nw
