// The eleven tilesets: sheet A (tiles 1..20, opaque) and sheet B (tiles 21..40, eight
// animation frames each with their masks), with the marker rows written from the property
// table so the pictures and the table can never disagree.
#include <string>

#include "art.h"
#include "art_tilesets_sheets.h"
#include "tileset_table.h"

namespace nw::picgen {
namespace {

using tiles::kFrames;
using tiles::kTile;

constexpr int kSheetATiles = 20, kSheetBTiles = 20, kFirstSheetBTile = 21;
constexpr int kMarkerRowA = kTile, kMarkerRowB = kFrames * kTile;

// Black at x offset 2(k - 1) under the tile for each property k it has; white elsewhere.
void WriteMarkers(Picture& p, int tileset, int tile, int tileX, int markerY) {
  const int bits = TilePropertyBits(TilesetTile(tileset, tile).properties);
  for (int k = 1; k <= 10; ++k)
    if ((bits >> (k - 1)) & 1) p.SetPixel(tileX + 2 * (k - 1), markerY, kBlack);
}

Picture DrawSheetA(int tileset, const tiles::TileColours& k) {
  Picture p(kSheetATiles * kTile, kMarkerRowA + 1, kBlack);
  for (int x = 0; x < p.Width(); ++x) p.SetPixel(x, kMarkerRowA, kWhite);
  for (int t = 1; t <= kSheetATiles; ++t) {
    tiles::PaintSheetATile(tiles::Cell(p, (t - 1) * kTile, 0), t, k);
    WriteMarkers(p, tileset, t, (t - 1) * kTile, kMarkerRowA);
  }
  return p;
}

Picture DrawSheetB(int tileset, const tiles::TileColours& k) {
  Picture p(kSheetBTiles * 2 * kTile, kMarkerRowB + 1, kBlack);
  for (int x = 0; x < p.Width(); ++x) p.SetPixel(x, kMarkerRowB, kWhite);
  for (int t = kFirstSheetBTile; t < kFirstSheetBTile + kSheetBTiles; ++t) {
    const int x0 = (t - kFirstSheetBTile) * 2 * kTile;
    tiles::PaintSheetBTile(p, x0, t, k);
    for (int f = 0; f < kFrames; ++f) MaskFromImage(p, x0, f * kTile, kTile, kTile, x0 + kTile, f * kTile);
    WriteMarkers(p, tileset, t, x0, kMarkerRowB);
  }
  return p;
}

}  // namespace

void DrawTilesetArt(MainWindow&, const std::filesystem::path& adat) {
  for (int n = 0; n < kTilesets; ++n) {
    const tiles::TileColours k = tiles::ColoursOfZone(ZoneOfTileset(n));
    SaveArt(DrawSheetA(n, k), adat, "pxl/til/" + std::to_string(n) + "a.dat");
    SaveArt(DrawSheetB(n, k), adat, "pxl/til/" + std::to_string(n) + "b.dat");
  }
}

}  // namespace nw::picgen
