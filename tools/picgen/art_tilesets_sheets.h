#pragma once
// The pictures of the tiles by number, in the common numbering of tileset_table.h. The
// zone (k.zone) picks the materials and the zone-specific tiles.
#include "art_tilesets_paint.h"

namespace nw::picgen::tiles {

// Sheet A tile 1..20: one opaque 40 x 40 picture.
void PaintSheetATile(const Cell& c, int tile, const TileColours& k);

// Sheet B tile 21..40: its eight frames (f = 0..7) into the column at columnX, on black
// (black is "nothing"; the masks are made from the frames afterwards).
void PaintSheetBTile(Picture& sheet, int columnX, int tile, const TileColours& k);

// Shared materials.
Ramp BoneRamp();
Ramp WoodRamp();
Ramp GoldRamp();

}  // namespace nw::picgen::tiles
