/*
 * Implements the shape builders and painters shared by the machine sprites. Each Shape builder
 * tests every pixel centre (x + 0.5, y + 0.5) against a geometric rule and sets or clears that
 * pixel, so building calls union, and on = false cuts. Every shaded painter goes through
 * PaintWith: a per-painter lambda gives a surface normal for each pixel of the shape, ShadeNormal
 * turns it into a ramp tone, and SeparateFrom can then outline the shape against earlier pixels.
 * Glow, Lamp, Rivet, HazardStripes and Line write straight onto the canvas, and Finalize hands the
 * whole canvas to OutlineBlock once the parts are down.
 */
#include "art_enemies_machines_kit.h"

#include <algorithm>
#include <cmath>

namespace nw::picgen::machines {
namespace {

// Light from the top left, a little towards the viewer.
constexpr V3 kLight = {-0.464, -0.649, 0.603};

double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

V3 Normalised(V3 v) {
  const double len = std::sqrt(Dot(v, v));
  // A zero normal falls back to facing the viewer, so lambdas never cause a division by zero here.
  return len > 0 ? V3{v.x / len, v.y / len, v.z / len} : V3{0, 0, 1};
}

// Integer weights 3:6:1, for example kHazard (250, 196, 30) gives (750 + 1176 + 30) / 10 = 195.
int Luma(Colour c) { return (RedOf(c) * 3 + GreenOf(c) * 6 + BlueOf(c)) / 10; }

// The tone (0..4) for a light value v in [0, 1].
int ToneOf(double v) {
  // v = 0.5 passes 0.27 and 0.46 but not 0.72, giving tone 2; only v >= 0.85 reaches tone 4.
  constexpr double kEdges[4] = {0.27, 0.46, 0.72, 0.85};
  int t = 0;
  while (t < 4 && v >= kEdges[t]) ++t;
  return t;
}

template <typename NormalAt>
void PaintWith(Picture& p, const Shape& s, const Material& m, bool separate, NormalAt normalAt) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.At(x, y)) p.SetPixel(x, y, ShadeNormal(m, normalAt(x, y), x, y));
  // The fill must come first: SeparateFrom outlines only pixels outside s, so the line lands on
  // the earlier part.
  if (separate) SeparateFrom(p, s);
}

}  // namespace

Shape& Shape::Ellipse(double cx, double cy, double rx, double ry, bool on) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Set(x, y, on);
    }
  return *this;
}

// Corners may come in either order and both are included: Box(3, 7, 30, 15) covers 28 x 9 pixels.
Shape& Shape::Box(int x0, int y0, int x1, int y1, bool on) {
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Set(x, y, on);
  return *this;
}

// Unlike Box, the loops expect x0 <= x1 and y0 <= y1; reversed corners set nothing.
Shape& Shape::RoundBox(int x0, int y0, int x1, int y1, int corner, bool on) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Clamping the pixel centre into the rectangle shrunk by corner leaves a distance of 0
      // inside it. With corner 4 and x0 = 22, pixel 22 is 3.5 from x = 26 and is set mid-side, but
      // at the top-left pixel (22, 2) the distance squared is 24.5 > 16.01, so it stays off.
      const double cx = std::clamp(x + 0.5, x0 + corner + 0.0, x1 + 1.0 - corner);
      const double cy = std::clamp(y + 0.5, y0 + corner + 0.0, y1 + 1.0 - corner);
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= corner * corner + 0.01) Set(x, y, on);
    }
  return *this;
}

Shape& Shape::Polygon(std::initializer_list<Point> points, bool on) {
  const std::vector<Point> v(points);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      // Even-odd crossing test: an edge counts only when it straddles the row and crosses right of
      // the pixel, so horizontal edges never divide by zero.
      for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        if ((v[i].y > py) != (v[j].y > py) &&
            px < (v[j].x - v[i].x) * (py - v[i].y) / (v[j].y - v[i].y) + v[i].x)
          inside = !inside;
      if (inside) Set(x, y, on);
    }
  return *this;
}

Shape& Shape::Capsule(Point a, Point b, double thickness, bool on) {
  const double r = thickness / 2, abx = b.x - a.x, aby = b.y - a.y, len2 = abx * abx + aby * aby;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
      // t is the pixel's projection onto a to b, clamped to the segment; when a equals b it stays
      // 0 and the capsule is a circle.
      const double t = len2 > 0 ? std::clamp((px * abx + py * aby) / len2, 0.0, 1.0) : 0.0;
      const double dx = px - t * abx, dy = py - t * aby;
      if (dx * dx + dy * dy <= r * r) Set(x, y, on);
    }
  return *this;
}

Shape& Shape::Merge(const Shape& other) {
  // Pixels are paired by index, so other must be the same size.
  for (size_t i = 0; i < on_.size(); ++i) on_[i] = on_[i] || other.on_[i];
  return *this;
}

Shape& Shape::Cut(const Shape& other) {
  for (size_t i = 0; i < on_.size(); ++i) on_[i] = on_[i] && !other.on_[i];
  return *this;
}

Shape& Shape::Intersect(const Shape& other) {
  for (size_t i = 0; i < on_.size(); ++i) on_[i] = on_[i] && other.on_[i];
  return *this;
}

Shape Shape::Mirrored() const {
  Shape out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) out.Set(w_ - 1 - x, y, At(x, y));
  return out;
}

bool Shape::Empty() const {
  return std::none_of(on_.begin(), on_.end(), [](uint8_t b) { return b != 0; });
}

Material MakeMaterial(Colour base, Finish finish, double grain, uint32_t seed) {
  return Material{MakeRamp(base), finish, grain, seed};
}

Colour ShadeNormal(const Material& m, V3 n, int x, int y) {
  n = Normalised(n);
  // With grain 0 the noise call is skipped and the light is unperturbed.
  const double noise = m.grain > 0 ? (FractalNoise(x, y, 6, m.seed, 3) - 0.5) * 2 * m.grain : 0.0;
  if (m.finish == Finish::kChrome) {
    // Mirror metal: a bright horizon, sky above it, a dark ground below, lit from the left.
    const double h = n.y + noise * 0.5 - 0.25 * n.x;
    // Tone 4 sits just above the horizon (h in -0.2 to 0.12) and tone 0 just below it, giving the
    // sharp chrome edge.
    int t = h < -0.6 ? 2 : h < -0.2 ? 3 : h < 0.12 ? 4 : h < 0.3 ? 0 : h < 0.65 ? 1 : 2;
    const double d = Dot(n, kLight);
    // This is the z component of the light reflected about n, so it measures how straight the
    // reflection reaches the viewer.
    const double glint = 2 * d * n.z - kLight.z;
    if (glint > 0.93) t = 4;
    return m.ramp[t];
  }
  const double d = Dot(n, kLight);
  // A face turned fully to the light gets 0.95 (tone 4), one turned away 0.22 (tone 0), and a flat
  // face 0.22 + 0.73 * 0.603 = 0.66 (tone 2).
  double v = 0.22 + 0.73 * std::max(0.0, d) + noise;
  int t = ToneOf(v);
  if (m.finish == Finish::kMetal) {
    const double glint = 2 * d * n.z - kLight.z;  // how straight the light bounces at the eye
    if (glint > 0.9) t = 4;
    if (glint > 0.985) return Mix(m.ramp[4], Rgb(255, 255, 255), 0.5);
  }
  return m.ramp[t];
}

void PaintPlate(Picture& p, const Shape& s, const Material& m, int bevel, bool separate) {
  int top = s.Height(), bottom = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.At(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  // top and bottom are used only for chrome's vertical gradient. An empty shape gives half = 1,
  // and the lambda is never called.
  const double mid = (top + bottom) / 2.0, half = std::max(1.0, (bottom - top) / 2.0);
  PaintWith(p, s, m, separate, [&](int x, int y) {
    V3 n{0, 0, 1};
    if (m.finish == Finish::kChrome) n = {0, (y - mid) / half * 0.7, 0.7};
    // The outermost ring tilts most, the next ones less: a rounded edge.
    for (int k = 1; k <= bevel; ++k) {
      const double tilt = k == 1 ? 0.9 : 0.5;
      bool edge = false;
      if (!s.At(x, y - k)) n.y -= tilt, edge = true;
      if (!s.At(x - k, y)) n.x -= tilt, edge = true;
      if (!s.At(x, y + k)) n.y += tilt, edge = true;
      if (!s.At(x + k, y)) n.x += tilt, edge = true;
      if (edge) break;
    }
    return n;
  });
}

void PaintDome(Picture& p, const Shape& s, const Material& m, double cx, double cy, double rx, double ry,
               bool separate) {
  PaintWith(p, s, m, separate, [&](int x, int y) {
    const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, rr = dx * dx + dy * dy;
    // The 0.04 floor keeps z at 0.2 or more for pixels beyond the ellipse, which shapes larger
    // than (rx, ry) contain.
    return V3{dx, dy, std::sqrt(std::max(0.04, 1.0 - rr))};
  });
}

void PaintBarrelX(Picture& p, const Shape& s, const Material& m, double cy, double r, bool separate) {
  PaintWith(p, s, m, separate, [&](int, int y) {
    // Clamping to 0.98 keeps the square root positive and shades rows beyond r as the rim.
    const double dy = std::clamp((y + 0.5 - cy) / r, -0.98, 0.98);
    return V3{0, dy, std::sqrt(1.0 - dy * dy)};
  });
}

void PaintBarrelY(Picture& p, const Shape& s, const Material& m, double cx, double r, bool separate) {
  PaintWith(p, s, m, separate, [&](int x, int) {
    const double dx = std::clamp((x + 0.5 - cx) / r, -0.98, 0.98);
    return V3{dx, 0, std::sqrt(1.0 - dx * dx)};
  });
}

void PaintRod(Picture& p, const Material& m, Point a, Point b, double thickness, bool separate) {
  Shape s(p.Width(), p.Height());
  s.Capsule(a, b, thickness);
  // The 1e-6 floor avoids dividing by zero when a equals b; k is the signed distance across the
  // axis in radii.
  const double len = std::max(1e-6, std::hypot(b.x - a.x, b.y - a.y));
  const double vx = -(b.y - a.y) / len, vy = (b.x - a.x) / len, r = thickness / 2;
  PaintWith(p, s, m, separate, [&](int x, int y) {
    const double k = std::clamp(((x + 0.5 - a.x) * vx + (y + 0.5 - a.y) * vy) / r, -0.97, 0.97);
    return V3{vx * k, vy * k, std::sqrt(1 - k * k)};
  });
}

void PaintFlat(Picture& p, const Shape& s, Colour c) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.At(x, y)) p.SetPixel(x, y, NotBlack(c));
}

// Only already painted pixels 4-adjacent to s become the line; pure black and invalid pixels count
// as background.
void SeparateFrom(Picture& p, const Shape& s, Colour line) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      if (s.At(x, y) || p.GetPixel(x, y) == kBlack || p.GetPixel(x, y) == kInvalidColour) continue;
      if (s.At(x - 1, y) || s.At(x + 1, y) || s.At(x, y - 1) || s.At(x, y + 1)) p.SetPixel(x, y, line);
    }
}

void Glow(Picture& p, double cx, double cy, double r, Colour colour, double strength, bool onlyPainted) {
  for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
      const Colour c = p.GetPixel(x, y);
      if (c == kInvalidColour || (onlyPainted && c == kBlack)) continue;
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d >= 1) continue;
      // Stepped, not smooth: glows are pixel art too.
      const double t = strength * (d < 0.35 ? 0.85 : d < 0.7 ? 0.5 : 0.25);
      p.SetPixel(x, y, NotBlack(Mix(c, colour, t)));
    }
}

void Lamp(Picture& p, double cx, double cy, double r, Colour colour) {
  // The halo goes first so that the disc paints over it. The dark rim needs r >= 2, and the white
  // glint at 0.45 r up-left needs r >= 1.5.
  Glow(p, cx, cy, r * 2.4, colour, 0.55);
  const Colour rim = Scale(colour, 0.62), hot = Mix(colour, Rgb(255, 255, 240), 0.55);
  for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
      if (d > r) continue;
      Colour c = d > r - 1.0 && r >= 2 ? rim : colour;
      if (d < r * 0.5) c = hot;
      p.SetPixel(x, y, c);
    }
  if (r >= 1.5)
    p.SetPixel(static_cast<int>(cx - r * 0.45), static_cast<int>(cy - r * 0.45), Rgb(255, 255, 250));
}

void Rivet(Picture& p, int x, int y, const Ramp& r) {
  // Brightest tone top left, darkest bottom right, to match the top-left light.
  p.SetPixel(x, y, r[4]);
  p.SetPixel(x + 1, y, r[3]);
  p.SetPixel(x, y + 1, r[2]);
  p.SetPixel(x + 1, y + 1, r[0]);
}

void HazardStripes(Picture& p, const Shape& s, int period, int phase) {
  const Ramp yellow = MakeRamp(kHazard), dark = MakeRamp(kHazardDark);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      if (!s.At(x, y)) continue;
      // Keep the light already painted there: its brightness picks the tone.
      const int l = Luma(p.GetPixel(x, y));
      const int t = l < 50 ? 0 : l < 85 ? 1 : l < 140 ? 2 : l < 185 ? 3 : 4;
      // The double modulo keeps a negative phase in range. With period 6, diagonals alternate 3
      // yellow and 3 dark.
      const bool band = ((x + y + phase) % period + period) % period < period / 2;
      // Dark bands use only tones 0 to 2 of their ramp: t = 4 maps to 2.
      p.SetPixel(x, y, band ? yellow[t] : dark[(t + 1) / 2]);
    }
}

void Line(Picture& p, double x0, double y0, double x1, double y1, Colour c) {
  // The longer axis sets the step count, and i runs to steps inclusive so both ends are plotted:
  // for (0, 0) to (3, 1), x rounds to 0, 1, 2, 2, 3.
  const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    p.SetPixel(static_cast<int>(std::floor(x0 + (x1 - x0) * t + 0.5)),
               static_cast<int>(std::floor(y0 + (y1 - y0) * t + 0.5)), NotBlack(c));
  }
}

void Finalize(Picture& p) { OutlineBlock(p, 0, 0, p.Width(), p.Height()); }

}  // namespace nw::picgen::machines
