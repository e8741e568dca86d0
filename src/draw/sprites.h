#pragma once
#include <cstdint>

#include "draw/canvas.h"
#include "draw/picture.h"

namespace nw {

// Where the frames of a sheet are: frame n's image at (n * pitch, 0) and its mask at
// (n * pitch, maskY). Most sheets have pitch = width + gap and maskY = height + gap.
struct FrameLayout {
  int width, height, pitch, maskY;
};
constexpr FrameLayout GridLayout(int width, int height, int gap) {
  return {width, height, width + gap, height + gap};
}

// A masked sprite: the mask (white where the background shows) ANDed in, then the
// image (on black) ORed over it.
void DrawMasked(Picture& dst, int x, int y, const Picture& sheet, int imageX, int imageY, int maskX,
                int maskY, int width, int height);
void DrawMaskedFrame(Picture& dst, int x, int y, const Picture& sheet, const FrameLayout& layout, int frame);
// Mirrored left to right, for the sheets whose frames are drawn both ways.
void DrawMaskedFrameMirrored(Picture& dst, int x, int y, const Picture& sheet, const FrameLayout& layout,
                             int frame);
// An additive sprite (glows, flashes): the image alone ORed in, so black is transparent.
void DrawAdditiveFrame(Picture& dst, int x, int y, const Picture& sheet, const FrameLayout& layout,
                       int frame);

// Copies full-screen picture 1 or 2 of Screens (or its top width x height; 0 = the page's
// size) to (x, y) of the destination (nullptr: GFXPage) with the raster method.
void DrawScreen(Canvas& m, int screenNumber, uint32_t method, int x, int y, int width = 0, int height = 0,
                Picture* destination = nullptr);

}  // namespace nw
