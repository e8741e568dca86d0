/*
 * Painting helpers shared by the effect sheets. Colours are worked on as floating Rgbf and
 * dithered back to a ramp with a 4 x 4 Bayer matrix. A Layer sums light in frame-local coordinates
 * before it is written or ramped into a Picture. A Shape labels each cell with a part number
 * through fills and strokes, and BevelShade or PaintShape then turns one part at a time into
 * pixels at an offset in the sheet. FinishMaskedFrame closes each frame.
 */
#include "art_effects_paint.h"

#include <algorithm>
#include <cmath>

namespace nw::picgen::fx {

Rgbf ToRgbf(Colour c) { return {double(RedOf(c)), double(GreenOf(c)), double(BlueOf(c))}; }

Colour ToColour(Rgbf c) {
  // Each channel is rounded to the nearest integer before Clamp255, e.g. 254.6 becomes 255.
  auto v = [](double x) { return Clamp255(static_cast<int>(std::lround(x))); };
  return Rgb(v(c.r), v(c.g), v(c.b));
}

// t is not clamped here, so values outside 0..1 extrapolate; Blend caps it at 1.
Rgbf Lerp(Rgbf a, Rgbf b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgbf operator*(Rgbf a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Rgbf operator+(Rgbf a, Rgbf b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

double SmoothStep(double edge0, double edge1, double v) {
  // t is clamped to 0..1 before the cubic, e.g. t = 0.25 gives 0.0625 * 2.5 = 0.15625.
  const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double Bayer4(int x, int y) {
  static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The & 3 wraps any coordinate into the matrix; thresholds run from 0.03125 (entry 0) to 0.96875
  // (entry 15).
  return (kMatrix[y & 3][x & 3] + 0.5) / 16.0;
}

Colour RampStep(std::span<const Colour> ramp, double t, int x, int y) {
  const int last = static_cast<int>(ramp.size()) - 1;
  const double v = std::clamp(t, 0.0, 1.0) * last;
  const int low = static_cast<int>(std::floor(v));
  // With six colours (last 5) and t = 0.5, v is 2.5, so a pixel takes colour 3 where its threshold
  // is below 0.5 (half the cells) and colour 2 elsewhere.
  const int index = std::min(last, low + (v - low > Bayer4(x, y) ? 1 : 0));
  return ramp[index];
}

// ---------------------------------------------------------------------------------------

Layer::Layer(int width, int height, Rgbf fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// Reads outside the layer return a default Rgbf; writes outside it are dropped, so glows and drops
// may overhang the edges.
Rgbf Layer::Get(int x, int y) const { return Inside(x, y) ? pixels_[y * width_ + x] : Rgbf{}; }

void Layer::Set(int x, int y, Rgbf c) {
  if (Inside(x, y)) pixels_[y * width_ + x] = c;
}

void Layer::Blend(int x, int y, Rgbf c, double alpha) {
  // A non-positive alpha leaves the pixel alone; alpha above 1 is capped so the colour simply
  // replaces it.
  if (!Inside(x, y) || alpha <= 0) return;
  Rgbf& d = pixels_[y * width_ + x];
  d = Lerp(d, c, std::min(alpha, 1.0));
}

void Layer::Add(int x, int y, Rgbf c) {
  // Sums are not capped here; they are clipped only when ToColour or RampStep turns them into a
  // colour.
  if (Inside(x, y)) pixels_[y * width_ + x] = pixels_[y * width_ + x] + c;
}

void Layer::WriteTo(Picture& p, int x, int y) const {
  // Every pixel is written, dark ones included, so the whole width x height box at (x, y) is
  // replaced.
  for (int j = 0; j < height_; ++j)
    for (int i = 0; i < width_; ++i) p.SetPixel(x + i, y + j, ToColour(pixels_[j * width_ + i]));
}

void AddGlow(Layer& layer, double cx, double cy, double radius, Rgbf c) {
  const int x0 = static_cast<int>(std::floor(cx - radius)), x1 = static_cast<int>(std::ceil(cx + radius));
  const int y0 = static_cast<int>(std::floor(cy - radius)), y1 = static_cast<int>(std::ceil(cy + radius));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d >= 1) continue;
      // The falloff is 1 at the centre and 0 at the rim, e.g. d = 0.5 gives 0.75 squared, 0.5625.
      const double k = (1 - d * d) * (1 - d * d);
      layer.Add(x, y, c * k);
    }
}

// ---------------------------------------------------------------------------------------

Shape::Shape(int width, int height)
    : width_(width), height_(height), cells_(static_cast<size_t>(width) * height, 0) {}

void Shape::FillRect(int x0, int y0, int x1, int y1, uint8_t v) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) Set(x, y, v);
}

void Shape::FillEllipse(double cx, double cy, double rx, double ry, uint8_t v) {
  // Each cell is tested at its centre; a later fill overwrites earlier labels.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) Set(x, y, v);
    }
}

void Shape::FillPolygon(std::span<const Point> points, uint8_t v) {
  const size_t n = points.size();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool in = false;
      // Even-odd crossing test with j trailing i round the closed outline; the straddle check
      // skips horizontal edges, so the division never meets b.y == a.y.
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point a = points[i], b = points[j];
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
      }
      if (in) Set(x, y, v);
    }
}

void Shape::Stroke(Point a, Point b, double halfWidth, uint8_t v) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // The pixel centre is projected onto the segment and clamped, giving round ends; a
      // zero-length segment becomes a disc round a.
      const double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
      if (std::hypot(px - a.x - t * dx, py - a.y - t * dy) <= halfWidth) Set(x, y, v);
    }
}

// ---------------------------------------------------------------------------------------

void BevelShade(Picture& p, int x, int y, const Shape& shape, uint8_t part, const Ramp& ramp, int bevel,
                double lightX, double lightY, double flatTone) {
  const int w = shape.Width(), h = shape.Height();
  int left = w, right = -1, top = h, bottom = -1;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (shape.Get(i, j) == part) {
        left = std::min(left, i), right = std::max(right, i);
        top = std::min(top, j), bottom = std::max(bottom, j);
      }
  // No cell carries this part, so nothing is drawn.
  if (right < 0) return;
  // Height above the surroundings: the distance to the nearest pixel of another part,
  // capped at the bevel's depth.
  std::vector<double> height(static_cast<size_t>(w) * h, 0.0);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (shape.Get(i, j) != part) continue;
      // Depth is the distance to the nearest cell of another part within the bevel square, e.g.
      // with bevel 2 a rim cell gets 1 and an interior cell stays at 2.
      double best = bevel;
      for (int dj = -bevel; dj <= bevel; ++dj)
        for (int di = -bevel; di <= bevel; ++di)
          if (shape.Get(i + di, j + dj) != part) best = std::min(best, std::hypot(di, dj));
      height[j * w + i] = best;
    }
  auto heightAt = [&](int i, int j) { return shape.Inside(i, j) ? height[j * w + i] : 0.0; };
  const double spanX = std::max(1, right - left), spanY = std::max(1, bottom - top);
  for (int j = top; j <= bottom; ++j)
    for (int i = left; i <= right; ++i) {
      if (shape.Get(i, j) != part) continue;
      // Central differences of the depth, counting cells off the grid as depth 0.
      const double gx = heightAt(i + 1, j) - heightAt(i - 1, j), gy = heightAt(i, j + 1) - heightAt(i, j - 1);
      const double lit = -(gx * lightX + gy * lightY) / 2;
      const double towardsLight = ((i - left) / spanX - 0.5) * lightX + ((j - top) / spanY - 0.5) * lightY;
      // With light (-0.7071, -0.7071) the left rim has gx > 0, so lit is positive; both the slopes
      // and the box position make the top left lighter.
      const double tone = flatTone + 1.6 * lit + 0.9 * towardsLight;
      // The index is clamped to 0..4, so the ramp needs five tones; a flat centre cell with
      // flatTone 3.0 gets tone 3.
      p.SetPixel(x + i, y + j, ramp[static_cast<int>(std::lround(std::clamp(tone, 0.0, 4.0)))]);
    }
}

void PaintShape(Picture& p, int x, int y, const Shape& shape, uint8_t part,
                const std::function<Colour(int, int)>& colourAt) {
  for (int j = 0; j < shape.Height(); ++j)
    for (int i = 0; i < shape.Width(); ++i)
      if (shape.Get(i, j) == part) p.SetPixel(x + i, y + j, colourAt(i, j));
}

void FinishMaskedFrame(Picture& p, int x, int y, int w, int h, int maskX, int maskY) {
  // The outline is drawn before the mask is taken, so MaskFromImage reads the outlined frame.
  OutlineBlock(p, x, y, w, h);
  MaskFromImage(p, x, y, w, h, maskX, maskY);
}

std::vector<Point> StarPoints(double cx, double cy, double outer, double inner, int points, double turn) {
  std::vector<Point> star;
  for (int k = 0; k < 2 * points; ++k) {
    const double a = turn + k * kPi / points - kPi / 2;
    // Outer and inner radii alternate over 2 * points corners, e.g. 5 points give 10 corners 36
    // degrees apart, the first straight up when turn is 0.
    const double r = k % 2 == 0 ? outer : inner;
    star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return star;
}

}  // namespace nw::picgen::fx
