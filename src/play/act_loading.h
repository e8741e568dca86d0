#pragma once
#include "world/game.h"

namespace nw {

// Loads an Act into game.Act (ReadActFile says from where), with its backdrop, tileset sheets
// and tile properties. Unless forEditing, the milestone walls the player has earned are taken
// out of the map.
void LoadAct(Game& game, int actNumber, bool forEditing);

// Loads a tileset's two sheets into TilePics and rebuilds TileProps from them.
void LoadTileset(Game& game, int tileset);

}  // namespace nw
