#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "data/act_record.h"
#include "data/tile_property.h"
#include "draw/picture.h"

namespace nw {

// The property flags of every tile value 0..40 (-1 set, 0 not), read from the tileset's
// marker pixels.
class TilePropertyTable {
 public:
  int16_t& operator()(int tile, int property) { return flags_[Index(tile, property)]; }
  int16_t operator()(int tile, int property) const { return flags_[Index(tile, property)]; }
  bool Has(int tile, int property) const { return (*this)(tile, property) == -1; }

  friend bool operator==(const TilePropertyTable&, const TilePropertyTable&) = default;

 private:
  static size_t Index(int tile, int property);
  std::array<int16_t, (kLastTile + 1) * kTileProperties> flags_{};
};

// Where the marker of a tile's property sits in its sheet: below the tile's picture
// column, one pixel per property, two pixels apart.
struct MarkerPixel {
  int sheet;  // 0 = sheet A, 1 = sheet B
  int x, y;
};
MarkerPixel TilePropertyMarker(int tile, int property);

// Reads every tile's properties from the two sheets: a marker that is exactly black sets the
// property, any other colour (or a marker outside a narrow sheet) does not. Tile 0, the
// empty cell, is Incorporeal and nothing else.
TilePropertyTable BuildTileProps(const Picture& sheetA, const Picture& sheetB);

}  // namespace nw
