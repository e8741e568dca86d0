#pragma once
// The enemies' part of the play field: every live enemy in slot order.
#include "game.h"

namespace nw {

// Draws each live enemy of the Act with its kind's sheet, frame `Frame`, at its place on the
// page. Kinds and frames its sheet does not have (a player-made Act may hold them) are left out.
void DrawGhosts(Game& game);

}  // namespace nw
