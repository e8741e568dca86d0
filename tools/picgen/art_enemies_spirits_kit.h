#pragma once
// Painting helpers of the spirit enemies (spooks, wraiths, skulls): parts cut out as shapes,
// shaded as soft pillows lit from the top left, outlined and stacked back to front.
#include <cmath>
#include <functional>
#include <vector>

#include "art_kit.h"
#include "draw/picture.h"

namespace nw::picgen::spirits {

constexpr double kTau = 6.283185307179586;

// Which pixels of a frame a part covers.
class Shape {
 public:
  Shape(int width, int height)
      : width_(width), height_(height), in_(static_cast<size_t>(width) * height, 0) {}
  // Samples inside(x, y) at every pixel centre (x + 0.5, y + 0.5).
  static Shape Of(int width, int height, const std::function<bool(double, double)>& inside);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool operator()(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && in_[static_cast<size_t>(y) * width_ + x];
  }
  void Set(int x, int y, bool on) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) in_[static_cast<size_t>(y) * width_ + x] = on;
  }
  void Add(const Shape& other);
  void Cut(const Shape& other);

 private:
  int width_, height_;
  std::vector<char> in_;
};

// How a part is shaded: a dome `depth` pixels high at its middle, lit from the top left, a
// soft gradient across the whole part, and `bias` in tones (positive is lighter). Tones stay
// within minTone..maxTone of the ramp.
struct ShadeStyle {
  double depth = 6.0;
  double gradient = 0.35;
  double bias = 0.0;
  int minTone = 0;
  int maxTone = 3;
};

// Paints `shape` into `layer` with tones of `ramp`. `offset`, if given, shifts the tone per
// pixel (folds, fading tails, texture). The dome is raised over `form` if given (a simpler
// outline than the cut-out, so ragged edges do not crumple the light), else over `shape`.
void Shade(Picture& layer, const Shape& shape, const Ramp& ramp, const ShadeStyle& style,
           const std::function<double(int, int)>& offset = {}, const Shape* form = nullptr);

// Copies the non-black pixels of src over dst: one part in front of another.
void Overlay(Picture& dst, const Picture& src);
// A 1-px kOutline around everything drawn so far.
void Outline(Picture& p);
// Outlines one part and lays it over the frame, so parts in front keep an edge.
void Stack(Picture& frame, Picture part);

// Fills see-through specks of up to `largest` pixels walled in by the sprite with kOutline:
// at twice the size they only read as noise.
void ClosePinholes(Picture& p, int largest = 4);

// Filled ellipse sampled at pixel centres.
void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Colour c);
// A glowing point: a bright core, a hot middle and a dim rim, radius r.
void Glow(Picture& p, double cx, double cy, double r, Colour core, Colour mid, Colour rim);
// A thick curve through three points (quadratic Bezier), `r0` thick at its start and `r1`
// at its end, added to a shape.
void AddCurve(Shape& s, double x0, double y0, double x1, double y1, double x2, double y2, double r0,
              double r1);
// Thin line of single pixels.
void Line(Picture& p, double x0, double y0, double x1, double y1, Colour c);

// Smooth 0..1 step between edge0 and edge1.
inline double SmoothStep(double edge0, double edge1, double v) {
  const double t = std::fmin(1.0, std::fmax(0.0, (v - edge0) / (edge1 - edge0)));
  return t * t * (3 - 2 * t);
}

}  // namespace nw::picgen::spirits
