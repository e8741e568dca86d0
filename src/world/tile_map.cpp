#include "world/tile_map.h"

#include <algorithm>

#include "base/dice.h"
#include "base/rounding.h"
#include "data/act_record.h"
#include "platform/sound.h"
#include "world/effects.h"

namespace nw {
namespace {

constexpr int kLastSheetATile = 20;

// A player-made Act may put a body anywhere, so a cell number outside the map is taken as
// the edge cell beside it rather than read or written outside.
int ClampColumn(int column) { return std::clamp(column, 1, kMapColumns); }
int ClampRow(int row) { return std::clamp(row, 1, kMapRows); }

// A point a few units either way of the top-left corner of cell (c, r), rolled anew.
void EffectNearCell(Game& game, int column, int row, int type) {
  const int x = kTileSize * (column - 1) + Roll(game, 10) - 5;
  const int y = kTileSize * (row - 1) + Roll(game, 10) - 5;
  AddEffect(game, x, y, type);
}

// Every Explosive tile of the map goes up at once. Only the cell that was hit is tested for
// Trigger, so the tiles removed here set nothing else off.
void FireExplosives(Game& game) {
  ActRecord& act = game.Act;
  for (int c = 1; c <= kMapColumns; ++c) {
    for (int r = 1; r <= kMapRows; ++r) {
      if (!game.TileProps.Has(act.Tile(c, r), kExplosive)) continue;
      EffectNearCell(game, c, r, kFireball);
      EffectNearCell(game, c, r, kFireball);
      act.Tile(c, r) = 0;
      PlaySound(game.Main, "explosive");
    }
  }
}

}  // namespace

int TileAt(const Game& game, int x, int y) {
  const int column = DivTrunc(std::clamp(x, 0, kWorldWidth - 1), kTileSize) + 1;
  const int row = DivTrunc(std::clamp(y, 0, kWorldHeight - 1), kTileSize) + 1;
  return game.Act.Tile(column, row);
}

bool TileHas(const Game& game, int x, int y, int property) {
  return game.TileProps.Has(TileAt(game, x, y), property);
}

void BurstOnTile(Game& game, int column, int row) {
  column = ClampColumn(column);
  row = ClampRow(row);
  int16_t& cell = game.Act.Tile(column, row);
  if (game.TileProps.Has(cell, kTrigger)) FireExplosives(game);

  // The break sequence runs down consecutive tile numbers; the first animated tile has no
  // predecessor of its own and breaks straight to nothing.
  if (!game.TileProps.Has(cell, kBreakable)) return;
  cell = static_cast<int16_t>(cell - 1);
  if (cell == kLastSheetATile) cell = 0;
  if (cell != 0) return;
  for (int i = 0; i < 6; ++i) EffectNearCell(game, column, row, kBlast);
  PlaySound(game.Main, "break");
}

}  // namespace nw
