#pragma once
// Drawing tools of the effects group: a float layer for soft light and scenes, shape
// grids for sprites shaded as raised, top-left-lit solids, and the finishing steps
// (outline, mask) every masked sprite goes through.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "art_kit.h"
#include "draw/picture.h"

namespace nw::picgen::fx {

constexpr double kPi = 3.14159265358979323846;

struct Rgbf {
  double r = 0, g = 0, b = 0;
};
Rgbf ToRgbf(Colour c);
Colour ToColour(Rgbf c);  // clamped and rounded; may be black
Rgbf Lerp(Rgbf a, Rgbf b, double t);
Rgbf operator*(Rgbf a, double k);
Rgbf operator+(Rgbf a, Rgbf b);

struct Point {
  double x, y;
};

// A picture in floating point: soft light adds up, paint is blended with an opacity.
class Layer {
 public:
  Layer(int width, int height, Rgbf fill = {});
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgbf Get(int x, int y) const;
  void Set(int x, int y, Rgbf c);
  void Blend(int x, int y, Rgbf c, double alpha);
  void Add(int x, int y, Rgbf c);
  // Writes the layer to (x, y) of p.
  void WriteTo(Picture& p, int x, int y) const;

 private:
  int width_, height_;
  std::vector<Rgbf> pixels_;
};

// Adds a round glow of colour c around (cx, cy): full strength at the centre, falling to
// nothing at radius (a smooth curve, so glows overlap without rings).
void AddGlow(Layer& layer, double cx, double cy, double radius, Rgbf c);

// Which pixels of a sprite belong to which part: 0 is empty, other values are part ids.
class Shape {
 public:
  Shape(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  uint8_t Get(int x, int y) const { return Inside(x, y) ? cells_[y * width_ + x] : 0; }
  void Set(int x, int y, uint8_t v) {
    if (Inside(x, y)) cells_[y * width_ + x] = v;
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void FillRect(int x0, int y0, int x1, int y1, uint8_t v);  // corners included
  void FillEllipse(double cx, double cy, double rx, double ry, uint8_t v);
  void FillPolygon(std::span<const Point> points, uint8_t v);
  void FillPolygon(std::initializer_list<Point> points, uint8_t v) {
    FillPolygon({points.begin(), points.size()}, v);
  }
  // A stroke of the given half width along the segment, round-ended.
  void Stroke(Point a, Point b, double halfWidth, uint8_t v);

 private:
  int width_, height_;
  std::vector<uint8_t> cells_;
};

// Shades the pixels of `shape` with part id `part` as a raised solid, lit from the
// direction (lightX, lightY) (default: the top left): the tone index runs from 0 (dark)
// to 4 (light); the bevel is `bevel` pixels deep. Pixels go to (x, y) + their place.
void BevelShade(Picture& p, int x, int y, const Shape& shape, uint8_t part, const Ramp& ramp, int bevel = 2,
                double lightX = -0.7071, double lightY = -0.7071, double flatTone = 2.2);
// Any pixel painted through a per-pixel function: f(x, y) gives the colour or kBlack.
void PaintShape(Picture& p, int x, int y, const Shape& shape, uint8_t part,
                const std::function<Colour(int, int)>& colourAt);

// The finishing of a masked frame: kOutline around everything, then the mask below.
void FinishMaskedFrame(Picture& p, int x, int y, int w, int h, int maskX, int maskY);

// The points of an n-pointed star.
std::vector<Point> StarPoints(double cx, double cy, double outer, double inner, int points, double turn);

// Smooth step from 0 at edge0 to 1 at edge1.
double SmoothStep(double edge0, double edge1, double v);

// The ordered-dither threshold of a pixel, in (0, 1): spreads a level between two tones
// as a fine, regular pattern instead of a hard band.
double Bayer4(int x, int y);

// A ramp of any number of colours sampled at t in [0, 1], in steps (no blending), with
// ordered dithering between neighbouring steps.
Colour RampStep(std::span<const Colour> ramp, double t, int x, int y);

}  // namespace nw::picgen::fx
