#pragma once
// The three drawing layers of the Act's tile map.
#include "world/game.h"

namespace nw {

enum class TileLayer { kBack, kSolid, kFront };
// Draws the visible cells of one layer into GFXPage: the back layer holds passable tiles,
// the solid layer the rest, the front layer the Concealment tiles (over everything).
void DrawTileLayer(Game& game, TileLayer layer);

}  // namespace nw
