/*
 * Gives sprite painters a shading toolkit: pixel masks built from shapes, balls, tubes and curves,
 * glows and sparks, and a signed-distance modeller with a ray-marching renderer. Every painter
 * turns a surface normal into a fractional tone with LightTone and maps that tone to one of five
 * ramp entries (0 to 4) with ToneColour, which rounds and, near the half step, dithers. PaintShape
 * bevels a Shape's edges using a Euclidean distance transform. kBlack pixels count as empty
 * canvas: Glow and Spark keep their output off that colour, and FinishSprite, meant to run last,
 * outlines whatever is not black.
 */
#include "art_enemies_monuments_kit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nw::picgen::monuments {

double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
Vec3 Normalize(Vec3 a) {
  const double l = Length(a);
  // A zero-length vector comes back facing the viewer, so a flat patch still gets a usable normal.
  return l > 1e-12 ? a * (1.0 / l) : Vec3{0, 0, 1};
}

namespace {

// Light from the top left and a little in front: a flat face gets the base tone 2.
const Vec3 kLight = Normalize({-0.6, -0.75, 0.9});
// A normal of {0,0,1} has a dot product with the light equal to kFlatLight, which is why LightTone
// gives a flat face exactly tone 2.
const double kFlatLight = kLight.z;

double Texture(const Finish& f, double x, double y) {
  if (f.texture == 0) return 0;
  return f.texture * (FractalNoise(x, y, f.grain, f.seed, 3) - 0.5) * 2.2;
}

// A rim of 5 or more means the outline colour; 0 to 4 picks that ramp entry. Callers skip the rim
// entirely when rim is negative, so a negative value never reaches this function.
Colour RimColour(const Ramp& ramp, int rim) { return rim >= 5 ? kOutline : ramp[rim]; }

struct Bounds {
  // These start inverted, so an empty shape leaves bottom below top and PaintShape skips its
  // top-to-bottom darkening.
  int top = std::numeric_limits<int>::max(), bottom = -1;
};

// Squared distances to the nearest "off" cell along one line (Felzenszwalb and Huttenlocher).
void DistanceLine(std::vector<double>& f, int n) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<double> d(n), z(n + 1);
  std::vector<int> v(n);
  int k = 0;
  v[0] = 0;
  z[0] = -kInf;
  z[1] = kInf;
  // The position where the parabolas rooted at q and r meet.
  auto cross = [&](int q, int r) { return ((f[q] + q * q) - (f[r] + r * r)) / (2.0 * q - 2.0 * r); };
  for (int q = 1; q < n; ++q) {
    double s = cross(q, v[k]);
    // Drops earlier parabolas that the new one hides completely.
    while (s <= z[k]) {
      --k;
      s = cross(q, v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kInf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = static_cast<double>(q - v[k]) * (q - v[k]) + f[v[k]];
  }
  f = d;
}

// Distance of each inside pixel to the nearest outside pixel; the canvas border counts as
// outside.
std::vector<double> InsideDistance(const Shape& s) {
  // The grid is padded by one zero cell on every side, which makes the canvas border count as
  // outside.
  const int w = s.Width() + 2, h = s.Height() + 2;
  std::vector<double> grid(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) grid[y * w + x] = s.At(x - 1, y - 1) ? 1e20 : 0;
  std::vector<double> line;
  // Runs the transform down the columns, then along the rows. The two one-dimensional passes
  // together give exact squared Euclidean distances.
  for (int x = 0; x < w; ++x) {
    line.assign(h, 0);
    for (int y = 0; y < h; ++y) line[y] = grid[y * w + x];
    DistanceLine(line, h);
    for (int y = 0; y < h; ++y) grid[y * w + x] = line[y];
  }
  for (int y = 0; y < h; ++y) {
    line.assign(grid.begin() + y * w, grid.begin() + (y + 1) * w);
    DistanceLine(line, w);
    std::copy(line.begin(), line.end(), grid.begin() + y * w);
  }
  std::vector<double> out(static_cast<size_t>(s.Width()) * s.Height());
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) out[y * s.Width() + x] = std::sqrt(grid[(y + 1) * w + x + 1]);
  return out;
}

}  // namespace

double LightTone(Vec3 normal) {
  const double i = Dot(Normalize(normal), kLight);
  // Turning toward the light brightens at 5.5 per unit and turning away darkens at 2.4. A normal
  // pointing straight at the light (dot 1, kFlatLight about 0.684) gives about 3.74.
  return 2 + (i - kFlatLight) * (i > kFlatLight ? 5.5 : 2.4);
}

Colour ToneColour(const Ramp& ramp, double tone, int x, int y, bool dither) {
  tone = std::clamp(tone, 0.0, 4.0);
  const int low = static_cast<int>(std::floor(tone));
  const double frac = tone - low;
  // Rounds to the nearest entry. Tone 3.7 gives entry 4; the clamp means anything from 3.5 up also
  // gives entry 4.
  int pick = frac < 0.5 ? low : low + 1;
  // Inside the 0.38 to 0.62 band the two entries alternate in a checkerboard of 2x2 blocks. Tone
  // 2.5 at (2, 0) gives (1 + 0) & 1 = 1, so entry 3.
  if (dither && frac > 0.38 && frac < 0.62) pick = (((x >> 1) + (y >> 1)) & 1) ? low + 1 : low;
  return ramp[std::min(pick, 4)];
}

// Each pixel is tested at its centre. Passing pixels are set to add, so false carves pixels away,
// and failing pixels are left alone; chained calls therefore build unions and cuts.
Shape& Shape::Where(const std::function<bool(double, double)>& inside, bool add) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (inside(x + 0.5, y + 0.5)) in_[y * w_ + x] = add;
  return *this;
}

Shape& Shape::Ellipse(double cx, double cy, double rx, double ry, bool add) {
  return Where(
      [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
      },
      add);
}

// Even-odd crossing test: each edge that straddles the row and lies right of the point flips the
// result. Capturing by reference is enough because Where calls the predicate before returning.
Shape& Shape::Polygon(std::span<const Pt> points, bool add) {
  return Where(
      [&](double x, double y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
          const Pt a = points[i], b = points[j];
          if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
      },
      add);
}

Shape& Shape::Capsule(double x1, double y1, double x2, double y2, double r, bool add) {
  return Where(
      [=](double x, double y) {
        const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
        // A zero-length segment degrades to a circle of radius r around (x1, y1).
        const double t = len2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / len2, 0.0, 1.0) : 0;
        const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
        return ex * ex + ey * ey <= r * r;
      },
      add);
}

Shape& Shape::Rect(double x1, double y1, double x2, double y2, bool add) {
  return Where([=](double x, double y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }, add);
}

void PaintShape(Picture& p, const Shape& s, const Ramp& ramp, double bevel, const Finish& f) {
  const int w = s.Width(), h = s.Height();
  // Distances come from the distance transform; dist treats anything off the canvas as 0.
  const std::vector<double> d = InsideDistance(s);
  auto dist = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0.0 : d[y * w + x]; };
  Bounds b;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (s.At(x, y)) b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!s.At(x, y)) continue;
      // Pixels with any of their four neighbours outside become the rim, unless rim is negative.
      if (f.rim >= 0 && (!s.At(x - 1, y) || !s.At(x + 1, y) || !s.At(x, y - 1) || !s.At(x, y + 1))) {
        p.SetPixel(x, y, RimColour(ramp, f.rim));
        continue;
      }
      // The distance gradient points inward. Its negative, scaled by the slope, tilts the normal
      // outward, so edges lean away from the centre.
      double gx = (dist(x + 1, y) - dist(x - 1, y)) / 2, gy = (dist(x, y + 1) - dist(x, y - 1)) / 2;
      const double gl = std::hypot(gx, gy);
      if (gl > 1e-9) gx /= gl, gy /= gl;
      // The slope follows a quarter-circle profile across the bevel width. At distance 0.5, u is 0
      // and the raw slope is about 31.6, clamped to 3. At distance bevel + 0.5 or beyond, the
      // slope is 0 and the face is flat at tone 2 plus bias.
      const double u = (dist(x, y) - 0.5) / bevel;
      double slope = u < 1 ? (1 - u) / std::sqrt(std::max(1e-3, 1 - (1 - u) * (1 - u))) : 0;
      slope = std::min(slope, 3.0);
      double tone = LightTone({-slope * gx, -slope * gy, 1}) + f.bias + Texture(f, x, y);
      // Darkening grows with the square of height: the top row loses nothing and the bottom row
      // loses the full shadeFloor. A shape one row tall is skipped to avoid dividing by zero.
      if (b.bottom > b.top) {
        const double v = static_cast<double>(y - b.top) / (b.bottom - b.top);
        tone -= f.shadeFloor * v * v;
      }
      p.SetPixel(x, y, ToneColour(ramp, tone, x, y, f.dither));
    }
}

void PaintBall(Picture& p, double cx, double cy, double rx, double ry, const Ramp& ramp, const Finish& f) {
  auto inside = [&](int x, int y) {
    const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1;
  };
  // Scans the bounding box with one extra pixel on each side so rounding cannot clip the ellipse.
  for (int y = static_cast<int>(cy - ry) - 1; y <= cy + ry + 1; ++y)
    for (int x = static_cast<int>(cx - rx) - 1; x <= cx + rx + 1; ++x) {
      if (!inside(x, y)) continue;
      if (f.rim >= 0 && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1))) {
        p.SetPixel(x, y, RimColour(ramp, f.rim));
        continue;
      }
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // The normal is taken from the hemisphere over the ellipse: the centre faces the viewer and
      // the edge turns sideways.
      const double nz = std::sqrt(std::max(0.0, 1 - dx * dx - dy * dy));
      double tone = LightTone({dx, dy, nz}) + f.bias + Texture(f, x, y);
      // v runs from 0 at the top of the ball to 1 at its bottom, so shadeFloor darkens the lower
      // half most.
      const double v = std::max(0.0, (dy + 1) / 2);
      tone -= f.shadeFloor * v * v;
      p.SetPixel(x, y, ToneColour(ramp, tone, x, y, f.dither));
    }
}

// Treats the points as a chain of segments whose radius changes linearly along each one. Each
// pixel is shaded by the segment it lies deepest inside. The last point pairs with itself, so a
// single point paints a disc.
void PaintTube(Picture& p, std::span<const TubePoint> points, const Ramp& ramp, const Finish& f) {
  if (points.empty()) return;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const TubePoint& t : points) {
    x0 = std::min(x0, t.x - t.r), y0 = std::min(y0, t.y - t.r);
    x1 = std::max(x1, t.x + t.r), y1 = std::max(y1, t.y + t.r);
  }
  struct Near {
    double sd, ex, ey, r;
  };
  auto nearest = [&](double x, double y) {
    Near best{1e9, 0, 0, 1};
    for (size_t i = 0; i < points.size(); ++i) {
      const TubePoint a = points[i], b = i + 1 < points.size() ? points[i + 1] : points[i];
      const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      const double t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0;
      const double ex = x - (a.x + t * dx), ey = y - (a.y + t * dy), r = a.r + (b.r - a.r) * t;
      const double sd = std::hypot(ex, ey) - r;
      if (sd < best.sd) best = {sd, ex, ey, r};
    }
    return best;
  };
  for (int y = static_cast<int>(std::floor(y0)) - 1; y <= y1 + 1; ++y)
    for (int x = static_cast<int>(std::floor(x0)) - 1; x <= x1 + 1; ++x) {
      const Near n = nearest(x + 0.5, y + 0.5);
      if (n.sd > 0) continue;
      // Only parts thicker than 1.2 get a rim, so thin tips stay shaded instead of turning solid
      // rim colour.
      if (f.rim >= 0 && n.sd > -1 && n.r > 1.2) {
        p.SetPixel(x, y, RimColour(ramp, f.rim));
        continue;
      }
      const double nx = n.ex / std::max(n.r, 0.5), ny = n.ey / std::max(n.r, 0.5);
      // The floor of 0.05 keeps every pixel facing the viewer slightly.
      const double nz = std::sqrt(std::max(0.05, 1 - nx * nx - ny * ny));
      const double tone = LightTone({nx, ny, nz}) + f.bias + Texture(f, x, y);
      p.SetPixel(x, y, ToneColour(ramp, tone, x, y, f.dither));
    }
}

// Samples a quadratic Bézier at steps + 1 evenly spaced t values, with the radius going linearly
// from r0 to r1.
std::vector<TubePoint> Curve(Pt a, Pt b, Pt c, double r0, double r1, int steps) {
  std::vector<TubePoint> out;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps, u = 1 - t;
    out.push_back({u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y,
                   r0 + (r1 - r0) * t});
  }
  return out;
}

void Glow(Picture& p, double cx, double cy, double r, Colour colour, double strength, bool overSpriteOnly) {
  for (int y = static_cast<int>(cy - r) - 1; y <= cy + r + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= cx + r + 1; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d >= 1 || !p.Contains(x, y)) continue;
      const Colour under = p.GetPixel(x, y);
      // Falls off with the square of distance from the centre. On an empty kBlack pixel the glow
      // is skipped when overSpriteOnly is set or k is below 0.3; otherwise it is strengthened by
      // 1.4.
      double k = (1 - d) * (1 - d) * strength;
      if (under == kBlack) {
        if (overSpriteOnly || k < 0.3) continue;
        k = std::min(1.0, k * 1.4);
      }
      // NotBlack keeps a blend from landing on the colour that marks empty canvas.
      p.SetPixel(x, y, NotBlack(Mix(under, colour, std::min(1.0, k))));
    }
}

void Spark(Picture& p, double cx, double cy, double r, Colour core, Colour rim) {
  for (int y = static_cast<int>(cy - r) - 1; y <= cy + r + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= cx + r + 1; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d > 1) continue;
      // Overwrites the whole disc, mixing from core at the centre to rim at the edge by d squared.
      // For example, halfway out gives a quarter of rim.
      p.SetPixel(x, y, NotBlack(Mix(core, rim, d * d)));
    }
}

void FinishSprite(Picture& p) {
  OutlineBlock(p, 0, 0, p.Width(), p.Height());
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) {
      const bool border = x == 0 || y == 0 || x == p.Width() - 1 || y == p.Height() - 1;
      // Sprite pixels touching the canvas edge are forced to the outline colour, so a shape cut
      // off by the edge still ends on an outline.
      if (border && p.GetPixel(x, y) != kBlack) p.SetPixel(x, y, kOutline);
    }
}

void DrawRows(Picture& p, int x, int y, std::span<const std::string_view> rows, std::span<const Key> keys) {
  for (size_t j = 0; j < rows.size(); ++j)
    for (size_t i = 0; i < rows[j].size(); ++i)
      for (const Key& k : keys)
        if (k.key == rows[j][i] && k.key != '.')
          p.SetPixel(x + static_cast<int>(i), y + static_cast<int>(j), k.colour);
}

double SdSphere(Vec3 p, Vec3 c, double r) { return Length(p - c) - r; }

double SdEllipsoid(Vec3 p, Vec3 c, Vec3 r) {
  const Vec3 q = p - c;
  const Vec3 a{q.x / r.x, q.y / r.y, q.z / r.z};
  const Vec3 b{q.x / (r.x * r.x), q.y / (r.y * r.y), q.z / (r.z * r.z)};
  const double k0 = Length(a), k1 = Length(b);
  // At the exact centre k1 is zero, so the fallback returns minus the smallest radius.
  return k1 > 1e-9 ? k0 * (k0 - 1) / k1 : -std::min({r.x, r.y, r.z});
}

double SdCapsule(Vec3 p, Vec3 a, Vec3 b, double r) {
  const Vec3 pa = p - a, ba = b - a;
  const double h = std::clamp(Dot(pa, ba) / std::max(1e-9, Dot(ba, ba)), 0.0, 1.0);
  return Length(pa - ba * h) - r;
}

double SdBox(Vec3 p, Vec3 c, Vec3 half, double round) {
  // The box is shrunk by round and then inflated by the same amount, so its corners become rounded
  // while its outer size stays at half.
  const Vec3 q{std::abs(p.x - c.x) - half.x + round, std::abs(p.y - c.y) - half.y + round,
               std::abs(p.z - c.z) - half.z + round};
  const Vec3 m{std::max(q.x, 0.0), std::max(q.y, 0.0), std::max(q.z, 0.0)};
  return Length(m) + std::min(std::max({q.x, q.y, q.z}), 0.0) - round;
}

double SmoothUnion(double a, double b, double k) {
  // Blends the two distances smoothly over a band of width k; outside that band it returns the
  // smaller one.
  const double h = std::clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
  return b + (a - b) * h - k * h * (1 - h);
}

double SmoothCut(double a, double b, double k) {
  // Cuts b out of a, with the seam smoothed over width k.
  const double h = std::clamp(0.5 - 0.5 * (a + b) / k, 0.0, 1.0);
  return a + (-b - a) * h + k * h * (1 - h);
}

Vec3 RotateY(Vec3 p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {c * p.x + s * p.z, p.y, -s * p.x + c * p.z};
}

Vec3 RotateX(Vec3 p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {p.x, c * p.y - s * p.z, s * p.y + c * p.z};
}

Vec3 RotateZ(Vec3 p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

// Casts one ray per pixel straight into the scene from z = zMax toward -zMax, so larger z is
// nearer the viewer. The model reports the material it hit through its int reference.
void RenderSdf(Picture& p, const Sdf& model, std::span<const SdfMaterial> materials, double originX,
               double originY, double scale, double zMax) {
  const int w = p.Width(), h = p.Height();
  struct Sample {
    bool hit = false;
    double z = 0;
    int material = 0;
  };
  std::vector<Sample> samples(static_cast<size_t>(w) * h);
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      const double mx = (px + 0.5 - originX) / scale, my = (py + 0.5 - originY) / scale;
      double z = zMax;
      int material = 0;
      Sample& s = samples[py * w + px];
      // Steps 0.9 of the distance, and never less than 0.01. The march gives up after 160 steps or
      // on leaving the depth range.
      for (int step = 0; step < 160 && z > -zMax; ++step) {
        const double d = model({mx, my, z}, material);
        if (d < 0.01) {
          s = {true, z, material};
          break;
        }
        z -= std::max(d * 0.9, 0.01);
      }
      if (!s.hit) continue;
      const Vec3 at{mx, my, z};
      const double e = 0.35;
      int ignored = 0;
      // Central differences with a step of 0.35 give the normal; the materials these probes report
      // are thrown away.
      const Vec3 n = Normalize({model(at + Vec3{e, 0, 0}, ignored) - model(at - Vec3{e, 0, 0}, ignored),
                                model(at + Vec3{0, e, 0}, ignored) - model(at - Vec3{0, e, 0}, ignored),
                                model(at + Vec3{0, 0, e}, ignored) - model(at - Vec3{0, 0, e}, ignored)});
      // The material index is clamped into the table, so an out-of-range id falls back to the
      // first or last entry.
      const SdfMaterial& m = materials[std::clamp(material, 0, static_cast<int>(materials.size()) - 1)];
      double tone;
      if (m.emissive) {
        // Emissive parts ignore the light and brighten as they face the viewer.
        tone = m.emissiveTone + (n.z - 0.6) * 1.5;
      } else {
        // Creases gather shadow: sample the distance a little way out along the normal.
        double occlusion = 0;
        for (int k = 1; k <= 4; ++k) {
          const double reach = k * 1.6;
          // Each probe adds shadow when the surface comes back closer than the distance stepped
          // out. Nearer probes count more, through the division by k.
          occlusion += (reach - model(at + n * reach, ignored)) / reach / k;
        }
        tone = LightTone(n) - std::clamp(occlusion, 0.0, 1.0) * 1.6;
      }
      tone += m.finish.bias;
      if (m.finish.texture != 0)
        tone += m.finish.texture *
                (FractalNoise(mx + z * 0.6, my - z * 0.3, m.finish.grain, m.finish.seed, 3) - 0.5) * 2.2;
      // Moss appears only on faces tilted upward (negative y, because y grows down the canvas) and
      // only where the noise passes 1 minus mossCover.
      const bool mossy =
          m.moss && n.y < -0.45 && FractalNoise(mx + z * 0.5, my, 4, m.finish.seed + 77, 3) > 1 - m.mossCover;
      p.SetPixel(px, py, ToneColour(mossy ? *m.moss : m.ramp, tone, px, py, m.finish.dither));
    }
  // Lines where one form passes in front of another.
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      const Sample& s = samples[py * w + px];
      if (!s.hit) continue;
      const SdfMaterial& m = materials[std::clamp(s.material, 0, static_cast<int>(materials.size()) - 1)];
      if (m.emissive) continue;
      const int nx[4] = {1, -1, 0, 0}, ny[4] = {0, 0, 1, -1};
      for (int k = 0; k < 4; ++k) {
        const int qx = px + nx[k], qy = py + ny[k];
        if (qx < 0 || qy < 0 || qx >= w || qy >= h) continue;
        const Sample& o = samples[qy * w + qx];
        // A pixel is lined where a neighbour is in front of it by more than 5 / scale. The line is
        // kOutline when the gap exceeds 8, otherwise the darkest ramp entry. Emissive parts are
        // never lined.
        if (o.hit && o.z - s.z > 2.5 / scale * 2) {
          p.SetPixel(px, py, o.z - s.z > 8 ? kOutline : m.ramp[0]);
          break;
        }
      }
    }
}

}  // namespace nw::picgen::monuments
