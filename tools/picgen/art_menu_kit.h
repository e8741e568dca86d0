#pragma once
// Drawing helpers of the menu and title art: coverage grids built from smooth shapes (drawn
// supersampled, then snapped to whole pixels so edges stay crisp), pen strokes for the
// lettering, an inside-distance field for bevels, and little pixel drawings given as rows.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "art_kit.h"
#include "draw/picture.h"

namespace nw::picgen::menu_art {

struct Point {
  double x, y;
};

// Which pixels of a w x h area a shape covers.
class Coverage {
 public:
  Coverage() = default;
  Coverage(int width, int height)
      : width_(width), height_(height), on_(static_cast<size_t>(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Get(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && on_[Index(x, y)]; }
  void Set(int x, int y, bool v = true) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) on_[Index(x, y)] = v;
  }

  // Grown by `radius` pixels (a round brush), or moved by (dx, dy).
  Coverage Grown(int radius) const;
  Coverage Shifted(int dx, int dy) const;
  void Add(const Coverage& other);     // union
  void Remove(const Coverage& other);  // difference

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> on_;
};

// A supersampled drawing surface for smooth shapes; Resolve snaps it to whole pixels.
class ShapeCanvas {
 public:
  ShapeCanvas(int width, int height, int factor = 4);

  // Everything in picture pixels; `erase` cuts the shape away instead.
  void FillEllipse(Point centre, double rx, double ry, double angleDegrees = 0, bool erase = false);
  void FillPolygon(std::span<const Point> points, bool erase = false);
  // A broad pen moved along a polyline: an ellipse of half-axes (along, across) turned by
  // the pen angle, stamped densely, so strokes swell and thin like a calligrapher's.
  void Stroke(std::span<const Point> points, double along, double across, double angleDegrees);

  // A pixel is covered when at least `threshold` of its samples are.
  Coverage Resolve(double threshold = 0.5) const;

 private:
  void Put(int sx, int sy, bool on);
  int width_, height_, factor_;
  std::vector<uint8_t> on_;
};

// A path in a tiny SVG-like notation: "M x y", "L x y", "C x1 y1 x2 y2 x y", "Q x1 y1 x y"
// (absolute coordinates). Each "M" starts a new stroke. Scaled by `scale` and moved by `at`.
std::vector<std::vector<Point>> ParsePath(std::string_view path, double scale, Point at);

// Distance of every covered pixel from the nearest uncovered one (0 outside), and the
// direction towards the inside at each covered pixel.
struct InsideField {
  int width = 0, height = 0;
  std::vector<float> distance;
  float At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? distance[static_cast<size_t>(y) * width + x] : 0.0f;
  }
  // How squarely the edge near (x, y) faces the top-left light: +1 lit, -1 turned away.
  double Light(int x, int y) const;
};
InsideField MeasureInside(const Coverage& c);

// Fills the covered pixels with a chiselled metal: colour bands from `top` down to
// `top + height` (ordered-dithered between neighbours), and a bevel `bevel` pixels wide that
// is `light` on edges facing the top left and `dark` on edges facing away.
struct Metal {
  std::span<const Colour> bands;
  Colour light, dark;
  double bevel;
};
void PaintMetal(Picture& p, const Coverage& c, const Metal& metal, double top, double height);

// A small drawing given as rows of characters: ' ' leaves the picture as it is, every other
// character names a colour of the palette (a character missing from it is a mistake and
// stops the generator).
struct Ink {
  char key;
  Colour colour;
};
void DrawRows(Picture& p, int x, int y, std::span<const std::string_view> rows, std::span<const Ink> inks);

// Pixels of p inside the w x h block at (x, y) set to `colour` where c (placed at the
// block's origin) is covered.
void Paint(Picture& p, const Coverage& c, Colour colour, int x = 0, int y = 0);

// Quantises t in [0, 1] onto the ramp's tones first..last with an ordered (Bayer) dither at
// (x, y), so gradients stay within a handful of tones.
Colour RampAt(const Ramp& ramp, double t, int x, int y, int first = 0, int last = 4);

}  // namespace nw::picgen::menu_art
