/*
 * Vector-style drawing helpers for the menu art. ShapeCanvas rasterises ellipses, polygons and
 * strokes on a supersampled grid, and Resolve reduces that grid to a per-pixel Coverage mask.
 * Coverage masks can be grown, shifted, merged and subtracted. ParsePath turns a compact path
 * string into point strokes, ready to stamp with Stroke. MeasureInside finds each covered pixel's
 * distance to the nearest uncovered one, and PaintMetal uses it to bevel edges over dithered
 * vertical bands. DrawRows, Paint and RampAt put pixels on the picture, and PaintMetal and RampAt
 * share the ordered-dither threshold.
 */
#include "art_menu_kit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <numbers>
#include <string>

namespace nw::picgen::menu_art {
namespace {

// The 4 x 4 Bayer threshold at (x, y), in [0, 1).
double Bayer(int x, int y) {
  static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Adding 0.5 and dividing by 16 gives thresholds from 1/32 to 31/32, so fractions of 0 and 1
  // never dither. Masking with 3 tiles the matrix every 4 pixels.
  return (kMatrix[y & 3][x & 3] + 0.5) / 16.0;
}

}  // namespace

Coverage Coverage::Grown(int radius) const {
  Coverage out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (!on_[Index(x, y)]) continue;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius + radius) out.Set(x + dx, y + dy);
    }
  return out;
}

Coverage Coverage::Shifted(int dx, int dy) const {
  Coverage out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (on_[Index(x, y)]) out.Set(x + dx, y + dy);
  return out;
}

// The loops run over this mask's size and read other at the same coordinates.
void Coverage::Add(const Coverage& other) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (other.Get(x, y)) on_[Index(x, y)] = 1;
}

void Coverage::Remove(const Coverage& other) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (other.Get(x, y)) on_[Index(x, y)] = 0;
}

// ---------------------------------------------------------------------------------------

ShapeCanvas::ShapeCanvas(int width, int height, int factor)
    : width_(width * factor),
      height_(height * factor),
      factor_(factor),
      on_(static_cast<size_t>(width_) * height_) {}

void ShapeCanvas::Put(int sx, int sy, bool on) {
  // Writes outside the supersampled grid are dropped, which lets shapes hang off the edges.
  if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) on_[static_cast<size_t>(sy) * width_ + sx] = on;
}

void ShapeCanvas::FillEllipse(Point centre, double rx, double ry, double angleDegrees, bool erase) {
  const double f = factor_;
  const double a = angleDegrees * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
  // The larger radius bounds the ellipse at any rotation.
  const double reach = std::max(rx, ry);
  const int x0 = static_cast<int>(std::floor((centre.x - reach) * f)),
            x1 = static_cast<int>(std::ceil((centre.x + reach) * f));
  const int y0 = static_cast<int>(std::floor((centre.y - reach) * f)),
            y1 = static_cast<int>(std::ceil((centre.y + reach) * f));
  for (int sy = std::max(y0, 0); sy <= std::min(y1, height_ - 1); ++sy)
    for (int sx = std::max(x0, 0); sx <= std::min(x1, width_ - 1); ++sx) {
      // Each sub-sample is tested at its centre, converted back to picture units and taken
      // relative to the centre.
      const double px = (sx + 0.5) / f - centre.x, py = (sy + 0.5) / f - centre.y;
      // The point is rotated into the ellipse's own axes and normalised by the radii, so the unit
      // circle test decides coverage.
      const double u = (px * ca + py * sa) / rx, v = (-px * sa + py * ca) / ry;
      if (u * u + v * v <= 1.0) Put(sx, sy, !erase);
    }
}

void ShapeCanvas::FillPolygon(std::span<const Point> points, bool erase) {
  const double f = factor_;
  const size_t n = points.size();
  // Fewer than three points enclose nothing.
  if (n < 3) return;
  std::vector<double> crossings;
  for (int sy = 0; sy < height_; ++sy) {
    const double y = (sy + 0.5) / f;
    crossings.clear();
    for (size_t i = 0; i < n; ++i) {
      const Point a = points[i], b = points[(i + 1) % n];
      // The half-open test counts a vertex shared by two edges only once and skips horizontal
      // edges, so the division never sees b.y == a.y.
      if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
        crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    // Crossings pair up even-odd: the spans between the 1st and 2nd, 3rd and 4th, and so on are
    // inside.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // This picks the first sub-sample whose centre lies at or after the crossing. With f = 1, a
      // crossing at 2.3 gives ceil(1.8) = 2, whose centre 2.5 is inside.
      const int sx0 = static_cast<int>(std::ceil(crossings[i] * f - 0.5));
      const int sx1 = static_cast<int>(std::floor(crossings[i + 1] * f - 0.5));
      for (int sx = std::max(sx0, 0); sx <= std::min(sx1, width_ - 1); ++sx) Put(sx, sy, !erase);
    }
  }
}

void ShapeCanvas::Stroke(std::span<const Point> points, double along, double across, double angleDegrees) {
  if (points.empty()) return;
  FillEllipse(points[0], along, across, angleDegrees);
  for (size_t i = 1; i < points.size(); ++i) {
    const Point a = points[i - 1], b = points[i];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // At least four stamps per pixel of length keep the stroke free of gaps. Each segment skips s
    // = 0, which the previous stamp already covered.
    const int steps = std::max(1, static_cast<int>(std::ceil(length * 4)));
    for (int s = 1; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      FillEllipse({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, along, across, angleDegrees);
    }
  }
}

Coverage ShapeCanvas::Resolve(double threshold) const {
  Coverage out(width_ / factor_, height_ / factor_);
  // need is the count of sub-samples a pixel must have, out of factor². The epsilon keeps exact
  // products from rounding up; for example, threshold 0.5 with factor 4 needs 8 of 16. Any
  // threshold still needs at least one sub-sample.
  const int need = static_cast<int>(std::ceil(threshold * factor_ * factor_ - 1e-9));
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      int n = 0;
      for (int j = 0; j < factor_; ++j)
        for (int i = 0; i < factor_; ++i)
          n += on_[static_cast<size_t>(y * factor_ + j) * width_ + x * factor_ + i];
      if (n >= std::max(need, 1)) out.Set(x, y);
    }
  return out;
}

// ---------------------------------------------------------------------------------------

namespace {

// Cubic Bezier from a through control points b, c to d, as `steps` + 1 points.
void AppendCubic(std::vector<Point>& out, Point a, Point b, Point c, Point d, int steps = 24) {
  // When points already exist, the curve's first point repeats the last one and is skipped. Each
  // point is a Bernstein-weighted blend of the four control points.
  for (int s = out.empty() ? 0 : 1; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps, u = 1 - t;
    const double wa = u * u * u, wb = 3 * u * u * t, wc = 3 * u * t * t, wd = t * t * t;
    out.push_back({wa * a.x + wb * b.x + wc * c.x + wd * d.x, wa * a.y + wb * b.y + wc * c.y + wd * d.y});
  }
}

[[noreturn]] void BadPath(std::string_view path) {
  std::cerr << "nw-picgen: bad lettering path: " << path << "\n";
  std::exit(1);
}

}  // namespace

// The path uses absolute M, L, C and Q commands. Each coordinate is scaled and then offset by at.
// Numbers may be separated by spaces or commas, and each M starts a new stroke. Any other letter,
// a missing number, or a drawing command before the first M ends the generator with a message.
std::vector<std::vector<Point>> ParsePath(std::string_view path, double scale, Point at) {
  std::vector<std::vector<Point>> strokes;
  size_t i = 0;
  auto skip = [&] {
    while (i < path.size() && (path[i] == ' ' || path[i] == ',')) ++i;
  };
  auto number = [&]() -> double {
    skip();
    size_t start = i;
    while (i < path.size() &&
           (std::isdigit(static_cast<unsigned char>(path[i])) || path[i] == '.' || path[i] == '-'))
      ++i;
    if (start == i) BadPath(path);
    return std::stod(std::string(path.substr(start, i - start)));
  };
  auto point = [&]() -> Point {
    const double x = number(), y = number();
    return {at.x + x * scale, at.y + y * scale};
  };
  while (true) {
    skip();
    if (i >= path.size()) break;
    const char command = path[i++];
    if (command == 'M') {
      strokes.push_back({point()});
      continue;
    }
    if (strokes.empty()) BadPath(path);
    std::vector<Point>& s = strokes.back();
    // Each drawing command continues from the stroke's last point.
    const Point from = s.back();
    if (command == 'L') {
      s.push_back(point());
    } else if (command == 'C') {
      const Point b = point(), c = point(), d = point();
      AppendCubic(s, from, b, c, d);
    } else if (command == 'Q') {
      const Point q = point(), d = point();
      // The quadratic as the equivalent cubic.
      const Point b{from.x + (q.x - from.x) * 2 / 3, from.y + (q.y - from.y) * 2 / 3};
      const Point c{d.x + (q.x - d.x) * 2 / 3, d.y + (q.y - d.y) * 2 / 3};
      AppendCubic(s, from, b, c, d);
    } else {
      BadPath(path);
    }
  }
  return strokes;
}

// ---------------------------------------------------------------------------------------

namespace {

// One dimension of the exact squared distance transform (lower envelope of parabolas).
void DistanceLine(const std::vector<double>& f, std::vector<double>& d) {
  // The result is d[q] = min over p of (q - p)² + f[p]. v lists the sample points whose parabolas
  // form the lower envelope, and z holds the boundaries between neighbouring parabolas. f must
  // have at least one element.
  const int n = static_cast<int>(f.size());
  std::vector<int> v(n);
  std::vector<double> z(n + 1);
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<double>::infinity();
  z[1] = std::numeric_limits<double>::infinity();
  for (int q = 1; q < n; ++q) {
    double s;
    while (true) {
      // s is where parabola q meets parabola v[k]. Envelope parabolas whose region lies beyond s
      // are popped.
      s = ((f[q] + q * q) - (f[v[k]] + v[k] * v[k])) / (2.0 * q - 2.0 * v[k]);
      if (s > z[k] || k == 0) break;
      --k;
    }
    if (s <= z[k]) {
      v[k] = q;
      z[k + 1] = std::numeric_limits<double>::infinity();
      continue;
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<double>::infinity();
  }
  k = 0;
  // Each q is read from the parabola whose region contains it, walking z in step.
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = (q - v[k]) * (q - v[k]) + f[v[k]];
  }
}

}  // namespace

InsideField MeasureInside(const Coverage& c) {
  // A one-pixel uncovered border around the area, so shapes touching its edge still end.
  const int w = c.Width() + 2, h = c.Height() + 2;
  // Covered pixels start at an effectively infinite cost and uncovered ones at 0. After the row
  // pass and then the column pass, each cell holds the exact squared distance to the nearest
  // uncovered pixel.
  constexpr double kFar = 1e12;
  std::vector<double> grid(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) grid[static_cast<size_t>(y) * w + x] = c.Get(x - 1, y - 1) ? kFar : 0.0;
  std::vector<double> f, d;
  f.resize(w);
  d.resize(w);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[x] = grid[static_cast<size_t>(y) * w + x];
    DistanceLine(f, d);
    for (int x = 0; x < w; ++x) grid[static_cast<size_t>(y) * w + x] = d[x];
  }
  f.resize(h);
  d.resize(h);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[y] = grid[static_cast<size_t>(y) * w + x];
    DistanceLine(f, d);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = d[y];
  }
  InsideField field;
  field.width = c.Width();
  field.height = c.Height();
  field.distance.resize(static_cast<size_t>(field.width) * field.height);
  for (int y = 0; y < field.height; ++y)
    for (int x = 0; x < field.width; ++x)
      field.distance[static_cast<size_t>(y) * field.width + x] =
          static_cast<float>(std::sqrt(grid[static_cast<size_t>(y + 1) * w + x + 1]));
  return field;
}

double InsideField::Light(int x, int y) const {
  // The inward direction, from a slightly wider neighbourhood so one-pixel steps smooth out.
  double gx = 0, gy = 0;
  for (int j = -1; j <= 1; ++j) {
    // Distance grows inwards, so this summed central difference points into the shape.
    gx += At(x + 1, y + j) - At(x - 1, y + j);
    gy += At(x + j, y + 1) - At(x + j, y - 1);
  }
  const double length = std::hypot(gx, gy);
  if (length < 1e-6) return 0.0;
  // An edge facing up-left points inwards towards the bottom right.
  return (gx + gy) / (length * std::numbers::sqrt2);
}

// top and height are in the coverage's rows, and coverage pixels map onto the picture unshifted.
void PaintMetal(Picture& p, const Coverage& c, const Metal& metal, double top, double height) {
  const InsideField inside = MeasureInside(c);
  const int last = static_cast<int>(metal.bands.size()) - 1;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      if (!c.Get(x, y)) continue;
      // For example, with three bands (last = 2), a row 75% of the way down gives level 1.5. About
      // half of its pixels then take band 2, chosen by the dither threshold.
      const double level = std::clamp((y - top) / height, 0.0, 1.0) * last;
      const int band = static_cast<int>(level);
      Colour colour = metal.bands[std::min(level - band > Bayer(x, y) ? band + 1 : band, last)];
      // Only pixels within the bevel width of an edge are lit or shaded. The ±0.35 thresholds
      // leave edges facing sideways in their band colour.
      if (inside.At(x, y) <= metal.bevel) {
        const double light = inside.Light(x, y);
        if (light > 0.35) colour = metal.light;
        if (light < -0.35) colour = metal.dark;
      }
      p.SetPixel(x, y, colour);
    }
}

// ---------------------------------------------------------------------------------------

void DrawRows(Picture& p, int x, int y, std::span<const std::string_view> rows, std::span<const Ink> inks) {
  for (size_t j = 0; j < rows.size(); ++j)
    for (size_t i = 0; i < rows[j].size(); ++i) {
      const char key = rows[j][i];
      // Spaces are transparent, so the picture shows through them. Every other character must have
      // an ink.
      if (key == ' ') continue;
      const auto ink = std::find_if(inks.begin(), inks.end(), [key](const Ink& k) { return k.key == key; });
      if (ink == inks.end()) {
        std::cerr << "nw-picgen: no ink for '" << key << "' in a menu drawing\n";
        std::exit(1);
      }
      p.SetPixel(x + static_cast<int>(i), y + static_cast<int>(j), ink->colour);
    }
}

void Paint(Picture& p, const Coverage& c, Colour colour, int x, int y) {
  for (int j = 0; j < c.Height(); ++j)
    for (int i = 0; i < c.Width(); ++i)
      if (c.Get(i, j)) p.SetPixel(x + i, y + j, colour);
}

Colour RampAt(const Ramp& ramp, double t, int x, int y, int first, int last) {
  t = std::clamp(t, 0.0, 1.0);
  // For example, first 1, last 4 and t 0.5 give level 2.5, so tone 3 appears where the threshold
  // is under 0.5 and tone 2 elsewhere. The ramp's own clamping covers base + 1 past the last tone.
  const double level = first + t * (last - first);
  const int base = static_cast<int>(std::floor(level));
  const double frac = level - base;
  return ramp[frac > Bayer(x, y) ? base + 1 : base];
}

}  // namespace nw::picgen::menu_art
