/*
 * Draws lines, box outlines, filled boxes and ellipses onto a Picture, sending every pixel through
 * PenPixel, which combines the pen colour with the pixel by the pen mode. EffectiveMode turns
 * kPenKeep into the picture's own penMode before drawing starts. Horizontal runs go through
 * PenSpan, which clips them to the picture. Ellipses are built row by row: EllipseRadii gives the
 * half-extents, and EllipseHalf gives each row's half-width, which both the outline and the filled
 * disc use.
 */
#include "draw/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nw {
namespace {

int EffectiveMode(const Picture& p, int mode) { return mode == kPenKeep ? p.penMode : mode; }

// Draws x1..x2 inclusive on row y; a row off the picture is dropped and the run is cut to columns
// 0..Width-1, so an empty run (x1 > x2) draws nothing.
void PenSpan(Picture& p, int x1, int x2, int y, Colour colour, int mode) {
  if (y < 0 || y >= p.Height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, p.Width() - 1);
  for (int x = x1; x <= x2; ++x) PenPixel(p, x, y, colour, mode);
}

// Half-extents of the ellipse for a radius and aspect (height / width), as whole pixels.
void EllipseRadii(int radius, double aspect, int& rx, int& ry) {
  // A zero or negative aspect draws a plain circle.
  if (aspect <= 0) aspect = 1;
  // The larger half-extent is always radius: radius 10 with aspect 2 gives rx 5, ry 10; aspect 0.5
  // gives rx 10, ry 5.
  rx = aspect > 1 ? static_cast<int>(std::lround(radius / aspect)) : radius;
  ry = aspect > 1 ? radius : static_cast<int>(std::lround(radius * aspect));
}

// Half-width of the ellipse's row dy (|dy| <= ry), or -1 outside it.
int EllipseHalf(int rx, int ry, int dy) {
  if (dy < -ry || dy > ry) return -1;
  // The half pixel added to each radius keeps the end rows from shrinking to nothing. For rx = ry
  // = 3, row 0 gets 3.5 - 0.5 = 3, and row 3 gets 3.5 × sqrt(1 - (3/3.5)²) - 0.5 ≈ 1.3, so a
  // half-width of 1.
  double t = ry == 0 ? 0.0 : static_cast<double>(dy) / (ry + 0.5);
  double half = (rx + 0.5) * std::sqrt(std::max(0.0, 1.0 - t * t));
  // The tiny epsilon keeps a value that lands a hair under a whole number from being truncated one
  // pixel short.
  return std::max(0, static_cast<int>(half - 0.5 + 1e-9));
}

}  // namespace

void PenPixel(Picture& p, int x, int y, Colour colour, int mode) {
  if (!p.Contains(x, y)) return;
  Colour& d = p.Row(y)[x];
  // Any mode other than merge, mask or xor, kPenCopy included, takes the default branch and
  // overwrites the pixel.
  colour &= 0xFFFFFF;
  switch (mode) {
    case kPenMerge: d |= colour; break;
    case kPenMask: d &= colour; break;
    case kPenXor: d ^= colour; break;
    default: d = colour; break;
  }
}

void DrawLine(Picture& p, int x1, int y1, int x2, int y2, Colour colour, int mode) {
  mode = EffectiveMode(p, mode);
  // Bresenham, both ends included; the loop is limited to the picture's reach.
  long long dx = std::llabs(static_cast<long long>(x2) - x1), sx = x1 < x2 ? 1 : -1;
  long long dy = -std::llabs(static_cast<long long>(y2) - y1), sy = y1 < y2 ? 1 : -1;
  long long err = dx + dy, x = x1, y = y1;
  const long long reach = 2LL * (p.Width() + p.Height()) + dx - dy;
  for (long long steps = 0; steps <= reach; ++steps) {
    if (x >= 0 && y >= 0 && x < p.Width() && y < p.Height())
      PenPixel(p, static_cast<int>(x), static_cast<int>(y), colour, mode);
    // The check comes after plotting, so the end point itself is drawn.
    if (x == x2 && y == y2) break;
    // From (0,0) to (2,1): dx 2, dy -1, err 1; the first step moves both x and y (err back to 2),
    // the second moves x only, plotting (0,0), (1,1), (2,1).
    long long e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

void DrawBox(Picture& p, int x1, int y1, int x2, int y2, Colour colour, int mode) {
  mode = EffectiveMode(p, mode);
  // Corners may be given in any order.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  PenSpan(p, x1, x2, y1, colour, mode);
  // A box one pixel tall draws its single row once, so an xor pen does not cancel it.
  if (y2 != y1) PenSpan(p, x1, x2, y2, colour, mode);
  // Side pixels cover only the rows strictly between top and bottom, limited to the picture's
  // rows; PenPixel clips the columns.
  for (int y = std::max(y1 + 1, 0); y < std::min(y2, p.Height()); ++y) {
    PenPixel(p, x1, y, colour, mode);
    if (x2 != x1) PenPixel(p, x2, y, colour, mode);
  }
  // Later kPenKeep calls on this picture therefore draw opaque.
  p.penMode = kPenCopy;
}

void FillBox(Picture& p, int x1, int y1, int x2, int y2, Colour colour, int mode) {
  mode = EffectiveMode(p, mode);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Rows are clipped before the loop, so a box reaching far off the picture does not walk its
  // unseen rows.
  y1 = std::max(y1, 0);
  y2 = std::min(y2, p.Height() - 1);
  for (int y = y1; y <= y2; ++y) PenSpan(p, x1, x2, y, colour, mode);
}

void DrawCircle(Picture& p, int cx, int cy, int radius, Colour colour, double aspect, int mode) {
  if (radius < 0) return;
  mode = EffectiveMode(p, mode);
  int rx, ry;
  EllipseRadii(radius, aspect, rx, ry);
  // The outline is every pixel of the filled disc that has a neighbour outside it.
  // Only rows and columns that lie on the picture are visited.
  const int dyFrom = std::max(-ry, -cy - 1), dyTo = std::min(ry, p.Height() - cy);
  for (int dy = dyFrom; dy <= dyTo; ++dy) {
    int half = EllipseHalf(rx, ry, dy);
    // A row's neighbour outside the ellipse has half-width -1, so for the top row (rx = ry = 3,
    // row 3, half 1) inner is -1 and all of -1..1 is outline.
    int inner = std::min(EllipseHalf(rx, ry, dy - 1), EllipseHalf(rx, ry, dy + 1));
    // Columns are limited the same way as rows.
    const int dxFrom = std::max(-half, -cx - 1), dxTo = std::min(half, p.Width() - cx);
    for (int dx = dxFrom; dx <= dxTo; ++dx) {
      if (std::abs(dx) == half || std::abs(dx) > inner) PenPixel(p, cx + dx, cy + dy, colour, mode);
    }
  }
}

void FillCircle(Picture& p, int cx, int cy, int radius, Colour colour, double aspect, int mode) {
  if (radius < 0) return;
  mode = EffectiveMode(p, mode);
  int rx, ry;
  EllipseRadii(radius, aspect, rx, ry);
  const int dyFrom = std::max(-ry, -cy - 1), dyTo = std::min(ry, p.Height() - cy);
  for (int dy = dyFrom; dy <= dyTo; ++dy) {
    int half = EllipseHalf(rx, ry, dy);
    // Every row within -ry..ry has a half-width of at least 0, so each row draws at least its
    // centre pixel.
    PenSpan(p, cx - half, cx + half, cy + dy, colour, mode);
  }
}

}  // namespace nw
