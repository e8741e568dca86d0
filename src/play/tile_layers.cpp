#include "play/tile_layers.h"

#include <algorithm>

#include "base/rounding.h"
#include "draw/raster.h"
#include "draw/sprites.h"

namespace nw {
namespace {

constexpr int kTilePixels = 2 * kTileSize;  // a cell on screen
constexpr int kLastSheetATile = 20;
constexpr int kVisibleColumns = 18;  // one more than the 16 a window needs, for the scroll
constexpr int kVisibleRows = 14;

bool InLayer(const TilePropertyTable& props, int tile, TileLayer layer) {
  if (props.Has(tile, kConcealment)) return layer == TileLayer::kFront;
  return props.Has(tile, kIncorporeal) ? layer == TileLayer::kBack : layer == TileLayer::kSolid;
}

}  // namespace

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
