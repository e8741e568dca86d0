/*
 * Draws sprites from sheets in two passes: the mask is ANDed into the destination, then the image
 * is ORed over it. Additive frames use the OR pass alone. FrameLayout places frame n at column n ×
 * pitch, with its mask maskY rows below. DrawScreen copies a full-screen block from the Screens
 * sheet with a caller-chosen raster method.
 */
#include "draw/sprites.h"

#include "draw/raster.h"

namespace nw {

void DrawMasked(Picture& dst, int x, int y, const Picture& sheet, int imageX, int imageY, int maskX,
                int maskY, int width, int height) {
  // The mask goes first, so the OR that follows lands on the area the mask has cleared rather than
  // mixing with the background.
  Blit(dst, x, y, width, height, sheet, maskX, maskY, kSrcAnd);
  Blit(dst, x, y, width, height, sheet, imageX, imageY, kSrcPaint);
}

void DrawMaskedFrame(Picture& dst, int x, int y, const Picture& sheet, const FrameLayout& l, int frame) {
  const int fx = frame * l.pitch;
  DrawMasked(dst, x, y, sheet, fx, 0, fx, l.maskY, l.width, l.height);
}

void DrawMaskedFrameMirrored(Picture& dst, int x, int y, const Picture& sheet, const FrameLayout& l,
                             int frame) {
  const int right = frame * l.pitch + l.width;  // a mirrored copy reads from the frame's right edge
  // Frame 2 with pitch 22 and width 20 gives right = 64; the negative width moves the source back
  // to 44, frame 2's left edge, and reads its columns right to left.
  StretchBlit(dst, x, y, l.width, l.height, sheet, right, l.maskY, -l.width, l.height, kSrcAnd);
  StretchBlit(dst, x, y, l.width, l.height, sheet, right, 0, -l.width, l.height, kSrcPaint);
}

void DrawAdditiveFrame(Picture& dst, int x, int y, const Picture& sheet, const FrameLayout& l, int frame) {
  Blit(dst, x, y, l.width, l.height, sheet, frame * l.pitch, 0, kSrcPaint);
}

void DrawScreen(Canvas& m, int screenNumber, uint32_t method, int x, int y, int width, int height,
                Picture* destination) {
  // A zero width or height stands for the page's size.
  if (width == 0) width = m.PageWidth;
  if (height == 0) height = m.PageHeight;
  // Screen n starts at row height × (n - 1): with height 480, screen 1 is rows 0..479 and screen 2
  // begins at row 480.
  Blit(destination ? *destination : m.GFXPage, x, y, width, height, m.sheets.Screens, 0,
       height * (screenNumber - 1), method);
}

}  // namespace nw
