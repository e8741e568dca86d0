#pragma once
// The Act's tile map in play: what lies under a point, what bursting shots and bombs do to
// a cell.
#include "world/game.h"

namespace nw {

// The tile under world point (x, y). Points outside the world read the nearest edge cell, so
// a probe from a player-made Act never reads outside the map.
int TileAt(const Game& game, int x, int y);
// Whether the tile under (x, y) carries property k (TileProperty).
bool TileHas(const Game& game, int x, int y, int property);
inline bool IsSolidAt(const Game& game, int x, int y) { return !TileHas(game, x, y, kIncorporeal); }
inline bool IsDeadlyAt(const Game& game, int x, int y) { return TileHas(game, x, y, kDeadly); }
inline bool IsLiquidAt(const Game& game, int x, int y) { return TileHas(game, x, y, kLiquid); }
inline bool IsSlipperyAt(const Game& game, int x, int y) { return TileHas(game, x, y, kSlippery); }

// A shot or bomb burst against the cell in column 1..32, row 1..24: a Trigger sets off every
// Explosive tile (no chain reaction), then a Breakable tile steps down its break sequence
// (tile 21 breaks to nothing). The caller has shown its own blast already.
void BurstOnTile(Game& game, int column, int row);

}  // namespace nw
