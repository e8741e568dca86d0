#pragma once
#include "draw/picture.h"

namespace nw::picgen {

// The sheet of font 1 (small, 10 x 10 cells, codes 32..127) or font 2 (large, 20 x 20
// cells, codes 32..126): glyphs in the top row on black, masks below (white where the
// background shows), one pixel between cells and rows.
Picture DrawFontSheet(int font);

}  // namespace nw::picgen
