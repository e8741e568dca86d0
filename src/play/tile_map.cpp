#include "play/tile_map.h"

#include <algorithm>

#include "data/act_record.h"
#include "base/dice.h"
#include "draw/raster.h"
#include "base/rounding.h"
#include "platform/sound.h"
#include "draw/sprites.h"
#include "play/effects.h"

namespace nw {
namespace {

constexpr int kTilePixels = 2 * kTileSize;  // a cell on screen
constexpr int kLastSheetATile = 20;
constexpr int kVisibleColumns = 18;  // one more than the 16 a window needs, for the scroll
constexpr int kVisibleRows = 14;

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

bool InLayer(const TilePropertyTable& props, int tile, TileLayer layer) {
  if (props.Has(tile, kConcealment)) return layer == TileLayer::kFront;
  return props.Has(tile, kIncorporeal) ? layer == TileLayer::kBack : layer == TileLayer::kSolid;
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

void DrawTileLayer(Game& game, TileLayer layer) {
  const PlayState& play = game.Play;
  Picture& page = game.Main.GFXPage;
  const Picture& sheetA = game.Main.sheets.TilePics[0];
  const Picture& sheetB = game.Main.sheets.TilePics[1];
  const int frameY = kTilePixels * DivTrunc(play.AnimTick, 2);

  // The window's cells counted from 1 starting at camera \ 20, so the partly shown cell at
  // the left and top edge is included; the map's edges bound the scan.
  const int firstColumn = DivTrunc(play.CameraX, kTileSize);
  const int firstRow = DivTrunc(play.CameraY, kTileSize);
  const int fromColumn = std::max(firstColumn, 1);
  const int toColumn = std::min(firstColumn + kVisibleColumns - 1, kMapColumns);
  const int fromRow = std::max(firstRow, 1);
  const int toRow = std::min(firstRow + kVisibleRows - 1, kMapRows);

  for (int r = fromRow; r <= toRow; ++r) {
    for (int c = fromColumn; c <= toColumn; ++c) {
      const int t = game.Act.Tile(c, r);
      if (t <= 0 || !InLayer(game.TileProps, t, layer)) continue;
      const int x = kTilePixels * (c - 1) - 2 * play.CameraX;
      const int y = kTilePixels * (r - 1) - 2 * play.CameraY;
      if (t <= kLastSheetATile) {
        Blit(page, x, y, kTilePixels, kTilePixels, sheetA, kTilePixels * (t - 1), 0, kSrcCopy);
      } else {
        const int sheetX = 2 * kTilePixels * (t - kLastSheetATile - 1);
        DrawMasked(page, x, y, sheetB, sheetX, frameY, sheetX + kTilePixels, frameY, kTilePixels,
                   kTilePixels);
      }
    }
  }
}

}  // namespace nw
