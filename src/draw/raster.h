#pragma once
#include <cstdint>

#include "draw/picture.h"

namespace nw {

// The three raster operations the game draws with, by their traditional codes (text mark-up
// names them in decimal). Any other code draws nothing.
enum RasterOp : uint32_t {
  kNoPass = 0,
  kSrcCopy = 0xCC0020,   // destination := source
  kSrcAnd = 0x8800C6,    // destination := destination AND source (the mask pass)
  kSrcPaint = 0xEE0086,  // destination := destination OR source (the paint pass)
};

// Copies the w x h block at (sx, sy) of src to (dx, dy) of dst. Parts that fall outside
// either picture are skipped. src and dst may be the same picture.
void Blit(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy, uint32_t op);

// Scales the source block (sx, sy, sw, sh) onto the destination block (dx, dy, dw, dh),
// nearest neighbour. A negative width (or height) on either side mirrors: the block then
// spans from x + w to x, so a frame at fx of width w is drawn mirrored with sx = fx + w, sw = -w.
void StretchBlit(Picture& dst, int dx, int dy, int dw, int dh, const Picture& src, int sx, int sy, int sw,
                 int sh, uint32_t op);

}  // namespace nw
