/*
 * Fills a flat tile-by-property flag table from marker pixels on two tileset sheets.
 */
#include "data/tile_props.h"

#include "base/errors.h"

namespace nw {

size_t TilePropertyTable::Index(int tile, int property) {
  if (tile < 0 || tile > kLastTile || property < 1 || property > kTileProperties)
    throw FatalError(kErrOutOfRange, "tile property outside the table");
  return static_cast<size_t>(tile * kTileProperties + property - 1);
}

MarkerPixel TilePropertyMarker(int tile, int property) {
  // Tile 3, property 2 sits on sheet A at x = 80 + 2 = 82, y = 40. Tiles from 21 on use sheet B,
  // 80 pixels apart, at y = 320.
  if (tile <= 20) return {0, 40 * (tile - 1) + 2 * (property - 1), 40};
  return {1, 80 * (tile - 21) + 2 * (property - 1), 320};
}

TilePropertyTable BuildTileProps(const Picture& sheetA, const Picture& sheetB) {
  TilePropertyTable props;
  for (int tile = 1; tile <= kLastTile; ++tile) {
    for (int k = 1; k <= kTileProperties; ++k) {
      const MarkerPixel m = TilePropertyMarker(tile, k);
      const Picture& sheet = m.sheet == 0 ? sheetA : sheetB;
      // Outside the sheet GetPixel gives a value that is never black.
      props(tile, k) = sheet.GetPixel(m.x, m.y) == kBlack ? -1 : 0;
    }
  }
  // The loop starts at tile 1, so tile 0 gets only this flag.
  props(0, kIncorporeal) = -1;
  return props;
}

}  // namespace nw
