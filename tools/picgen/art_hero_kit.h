#pragma once
// Small drawing helpers shared by the hero's pictures: layers composed back to front,
// pixel art typed as rows of characters, mirroring and frame/mask placement.
#include <span>
#include <string_view>

#include "art_kit.h"
#include "draw/picture.h"

namespace nw::picgen {

// Copies the non-black pixels of src onto dst at (dx, dy): one layer over another.
void Overlay(Picture& dst, int dx, int dy, const Picture& src);
// The picture mirrored left to right.
Picture Mirrored(const Picture& src);
// A layer outlined on all sides (kOutline around every non-black pixel).
void OutlineAll(Picture& p, Colour outline = kOutline);

// Fills see-through specks of one or two pixels walled in by the sprite with the outline
// colour: at twice the size they only read as noise.
void ClosePinholes(Picture& p);

// One character of typed pixel art and its colour.
struct PixelKey {
  char key;
  Colour colour;
};
// Draws rows of characters at (x, y); '.' and ' ' are left alone, unknown characters too.
void DrawPixelRows(Picture& p, int x, int y, std::span<const std::string_view> rows,
                   std::span<const PixelKey> keys);

// Puts a finished frame (on black) into a sheet at (x, y) and its exact mask at (maskX, maskY).
void PlaceFrame(Picture& sheet, const Picture& frame, int x, int y, int maskX, int maskY);

// Tone t (0 dark .. 4 light) of a material's ramp.
inline Colour Tone(Colour base, int t) { return MakeRamp(base)[t]; }

struct Vertex {
  double x, y;
};
// True if (x, y) lies inside the polygon.
bool InPolygon(double x, double y, std::span<const Vertex> polygon);

// True for pixel (x, y) inside the heart shape centred at (cx, cy) with half-width r.
bool InHeart(double x, double y, double cx, double cy, double r);

}  // namespace nw::picgen
