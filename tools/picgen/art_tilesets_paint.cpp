/*
 * Drawing primitives and procedural helpers that paint into a tile Cell: clipped rectangle fill,
 * Bresenham line, pixel-centre ellipse and triangle rasterising, a seeded integer hash with
 * tileable value noise and fractal built on it, a wrapping Voronoi stone layout, and ramp-based
 * dithered shading. Hash01 feeds TileNoise2, which feeds TileFractal, which drives the face
 * texture of BevelBlock and StoneFill. Stones and the noise both wrap across the tile edge, so
 * painted tiles repeat without seams. Shapes are first drawn into a Mask and then handed to Carve,
 * FillMask or OutlineMask. ColoursOfZone turns a zone palette into the ramps the painters read
 * from indices 0 to 4.
 */
#include "art_tilesets_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace nw::picgen::tiles {

// Corners are inclusive and clipped to the tile; if x0 > x1 or y0 > y1 nothing is drawn.
void Cell::Fill(int x0, int y0, int x1, int y1, Colour c) const {
  for (int j = std::max(0, y0); j <= std::min(kTile - 1, y1); ++j)
    for (int i = std::max(0, x0); i <= std::min(kTile - 1, x1); ++i) Set(i, j, c);
}

// Integer Bresenham with one combined error term; both endpoints are drawn. Trace (0,0) to (2,1):
// dx=2, dy=-1, err=1; after (0,0), e2=2 steps x (err 0) and y (err 2) to (1,1); then e2=4 steps
// only x to (2,1) and stops.
void Cell::Line(int x0, int y0, int x1, int y1, Colour c) const {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// A pixel is set when its centre lies inside the normalised ellipse; non-positive radii draw
// nothing. With centre (0.5,0.5) and radii 1, pixel (1,0) gives u=1, v=0 and is in, (1,1) gives 2
// and is out, so a five-pixel plus results.
void Cell::Disc(double cx, double cy, double rx, double ry, Colour c) const {
  if (rx <= 0 || ry <= 0) return;
  for (int j = static_cast<int>(std::floor(cy - ry)); j <= static_cast<int>(std::ceil(cy + ry)); ++j)
    for (int i = static_cast<int>(std::floor(cx - rx)); i <= static_cast<int>(std::ceil(cx + rx)); ++i) {
      const double u = (i + 0.5 - cx) / rx, v = (j + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) Set(i, j, c);
    }
}

// Barycentric weights divided by the signed area, so either winding order fills; the -1e-9
// tolerance keeps pixels whose centres sit exactly on an edge, and collinear corners draw nothing.
void Cell::Triangle(double ax, double ay, double bx, double by, double cx, double cy, Colour c) const {
  auto edge = [](double x0, double y0, double x1, double y1, double px, double py) {
    return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
  };
  const double area = edge(ax, ay, bx, by, cx, cy);
  if (area == 0) return;
  const int i0 = static_cast<int>(std::floor(std::min({ax, bx, cx})));
  const int i1 = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
  const int j0 = static_cast<int>(std::floor(std::min({ay, by, cy})));
  const int j1 = static_cast<int>(std::ceil(std::max({ay, by, cy})));
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const double px = i + 0.5, py = j + 0.5;
      const double w0 = edge(bx, by, cx, cy, px, py) / area, w1 = edge(cx, cy, ax, ay, px, py) / area;
      const double w2 = edge(ax, ay, bx, by, px, py) / area;
      if (w0 >= -1e-9 && w1 >= -1e-9 && w2 >= -1e-9) Set(i, j, c);
    }
}

// Deterministic: the same (a, b, seed) always yields the same value. Negative inputs are taken as
// unsigned 32-bit first, then multiply-xor mixing and shift-multiply rounds spread the bits; the
// low 24 bits over 2^24 give a value in [0, 1).
double Hash01(int a, int b, uint32_t seed) {
  uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(a)) * 0x9E3779B1ULL ^
               static_cast<uint64_t>(static_cast<uint32_t>(b)) * 0x85EBCA77ULL ^
               (seed + 1ULL) * 0xC2B2AE3DULL;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 32;
  h *= 0x94D049BB133111EBULL;
  h ^= h >> 31;
  return static_cast<double>(h & 0xFFFFFF) / 16777216.0;
}

// Value noise on a cellsX by cellsY lattice spread over one tile, with smoothstep blending between
// the four corner hashes. Lattice indices wrap, so x and x + kTile give the same value and tiles
// join. At x = kTile/2 with four cells, fx = 2 and tx = 0, returning the lattice value exactly.
double TileNoise2(double x, double y, int cellsX, int cellsY, uint32_t seed) {
  const double fx = x * cellsX / kTile, fy = y * cellsY / kTile;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  auto wrapX = [cellsX](int v) { return ((v % cellsX) + cellsX) % cellsX; };
  auto wrapY = [cellsY](int v) { return ((v % cellsY) + cellsY) % cellsY; };
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double tx = smooth(fx - ix), ty = smooth(fy - iy);
  const double a = Hash01(wrapX(ix), wrapY(iy), seed), b = Hash01(wrapX(ix + 1), wrapY(iy), seed);
  const double c = Hash01(wrapX(ix), wrapY(iy + 1), seed), d = Hash01(wrapX(ix + 1), wrapY(iy + 1), seed);
  const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double TileNoise(double x, double y, int cells, uint32_t seed) {
  return TileNoise2(x, y, cells, cells, seed);
}

// Each octave doubles the cell count, halves the amplitude and shifts the seed; dividing by the
// summed weights keeps the result in [0, 1). With two octaves the weights are 1 and 0.5, so the
// sum is divided by 1.5.
double TileFractal(double x, double y, int cells, uint32_t seed, int octaves) {
  double sum = 0, weight = 0, amplitude = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += amplitude * TileNoise(x, y, cells, seed + 977u * o);
    weight += amplitude;
    amplitude *= 0.5;
    cells *= 2;
  }
  return sum / weight;
}

// Seeds are laid on a grid about sqrt(count) wide, filled row by row, so the last row may be
// short: count 5 gives gx 2, gy 3 and rows of 2, 2, 1. Each seed is jittered within its cell, and
// fmod wraps x because the odd-row shift can push it past the tile.
Stones::Stones(int count, uint32_t seed) {
  count = std::clamp(count, 1, kMax);
  const int gx = std::max(1, static_cast<int>(std::lround(std::sqrt(count))));
  const int gy = (count + gx - 1) / gx;
  Rng rng(seed);
  count_ = 0;
  for (int j = 0; j < gy && count_ < count; ++j)
    for (int i = 0; i < gx && count_ < count; ++i) {
      const double cw = static_cast<double>(kTile) / gx, ch = static_cast<double>(kTile) / gy;
      // Odd rows shift half a stone, like a laid wall.
      const double shift = (j % 2) * cw * 0.5;
      px_[count_] = std::fmod(i * cw + shift + cw * (0.5 + 0.7 * (rng.Uniform() - 0.5)), kTile);
      py_[count_] = j * ch + ch * (0.5 + 0.6 * (rng.Uniform() - 0.5));
      ++count_;
    }
}

// Checks all nine tile-offset copies of every seed, so ownership wraps across edges; ties keep the
// lower index, and coordinates outside the tile are allowed.
int Stones::Owner(int x, int y) const {
  double best = 1e18;
  int owner = 0;
  for (int k = 0; k < count_; ++k)
    for (int oy = -1; oy <= 1; ++oy)
      for (int ox = -1; ox <= 1; ++ox) {
        const double dx = x + 0.5 - (px_[k] + ox * kTile), dy = y + 0.5 - (py_[k] + oy * kTile);
        const double d = dx * dx + dy * dy;
        if (d < best) best = d, owner = k;
      }
  return owner;
}

// Half the gap between the nearest and second-nearest seed distances, which is 0 on a boundary
// between two stones and grows inward. With one stone d2 stays at 1e18, so no pixel counts as a
// joint.
double Stones::Border(int x, int y) const {
  double d1 = 1e18, d2 = 1e18;
  for (int k = 0; k < count_; ++k) {
    double nearest = 1e18;
    for (int oy = -1; oy <= 1; ++oy)
      for (int ox = -1; ox <= 1; ++ox) {
        const double dx = x + 0.5 - (px_[k] + ox * kTile), dy = y + 0.5 - (py_[k] + oy * kTile);
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy));
      }
    if (nearest < d1)
      d2 = d1, d1 = nearest;
    else if (nearest < d2)
      d2 = nearest;
  }
  return (d2 - d1) * 0.5;
}

// Clamping v below 1 keeps t under highest. Fractions above 0.64 round up, 0.44 to 0.64 alternate
// in a 2 by 2 checker, lower ones round down. With lowest 1, highest 3 and v 0.25, t is 1.5, so
// r[1] and r[2] alternate.
Colour DitherTone(const Ramp& r, double v, int x, int y, int lowest, int highest) {
  v = std::clamp(v, 0.0, 0.999);
  const double t = lowest + v * (highest - lowest);
  const int base = static_cast<int>(std::floor(t));
  const double frac = t - base;
  int tone = base;
  // The in-between band is dithered in 2 x 2 fat pixels, the scale the game is seen at.
  if (frac > 0.64)
    tone = base + 1;
  else if (frac > 0.44 && (((x >> 1) + (y >> 1)) & 1))
    tone = base + 1;
  return r[std::min(tone, highest)];
}

// The branches are ordered, so the first match wins: joint on the last row and column, brightest
// top row, a lit wedge down the top-left bevel, then the left edge, then shaded bottom and right
// rims, then the textured face. Face noise is sampled at even coordinates to form 2 by 2 blocks.
void BevelBlock(const Cell& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, double grain,
                int bevel) {
  const Colour joint = Mix(r[0], kOutline, 0.55);
  for (int lj = 0; lj < h; ++lj)
    for (int li = 0; li < w; ++li) {
      const int i = x + li, j = y + lj;
      Colour col;
      if (lj == h - 1 || li == w - 1)
        col = joint;
      else if (lj == 0)
        col = r[4];
      else if (lj < bevel && li < w - 1 - lj)
        col = r[3];
      else if (li == 0)
        col = r[3];
      else if (lj >= h - 1 - bevel + (bevel > 1 ? 1 : 0) && lj >= h - 2)
        col = r[1];
      else if (li >= w - 2 && lj > 0)
        col = r[1];
      else {
        // Fat-pixel noise for the face, with a hint of light falling from the top left.
        const double n = TileFractal((i & ~1) + 0.5, (j & ~1) + 0.5, 8, seed, 3);
        // Falls from 0.12 at the block's top-left pixel toward 0 at the far corner.
        const double slope = 0.12 * (1.0 - (li + lj) / static_cast<double>(w + h));
        col = DitherTone(r, 0.5 + (n - 0.5) * 1.8 * grain + slope, i, j, 1, 3);
      }
      c.Set(i, j, col);
    }
}

// The joint test runs first and wins over shading. A pixel counts as a lit rim when a different
// stone lies up-left or two above, and as shade when one lies down-right or two below; when both
// or neither hold, the textured face is used.
void StoneFill(const Cell& c, const Stones& stones, const Ramp& r, Colour joint, uint32_t seed, double grain,
               double jointWidth) {
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      const int own = stones.Owner(i, j);
      if (stones.Border(i, j) < jointWidth) {
        c.Set(i, j, joint);
        continue;
      }
      // The pixel up-left belongs to another stone: this is a lit rim; down-right: shade.
      const bool lit = stones.Owner(i - 1, j - 1) != own || stones.Owner(i, j - 2) != own;
      const bool shade = stones.Owner(i + 1, j + 1) != own || stones.Owner(i, j + 2) != own;
      // One tint per stone in [-0.5, 0.5); above 0.3 its lit rim uses r[4] instead of r[3].
      const double tint = Hash01(own, 7, seed) - 0.5;
      Colour col;
      if (lit && !shade)
        col = r[3 + (tint > 0.3 ? 1 : 0)];
      else if (shade && !lit)
        col = r[1];
      else {
        const double n = TileFractal((i & ~1) + 0.5, (j & ~1) + 0.5, 8, seed + 31, 2);
        col = DitherTone(r, 0.5 + (n - 0.5) * grain * 1.6 + tint * 0.35, i, j, 1, 3);
      }
      c.Set(i, j, col);
    }
}

// A random walk of unit steps whose heading wobbles by up to 0.45 radians a step. A fork recurses
// with half the remaining length (at least 3), a derived seed and one fewer fork level, so forks
// are painted before their parent. The highlight is offset down-right first, then the dark path is
// drawn over it.
void Crack(const Cell& c, double x, double y, double direction, int length, const Ramp& r, uint32_t seed,
           int forks) {
  Rng rng(seed);
  const Colour dark = Mix(r[0], kOutline, 0.4);
  std::vector<std::pair<int, int>> path;
  for (int s = 0; s < length; ++s) {
    path.emplace_back(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    direction += (rng.Uniform() - 0.5) * 0.9;
    x += std::cos(direction);
    y += std::sin(direction);
    if (forks > 0 && s > 2 && rng.Chance(0.12)) {
      Crack(c, x, y, direction + (rng.Chance(0.5) ? 0.9 : -0.9), std::max(3, (length - s) / 2), r,
            seed * 31 + s, forks - 1);
      --forks;
    }
  }
  for (auto [i, j] : path) c.Set(i + 1, j + 1, r[3]);
  for (auto [i, j] : path) c.Set(i, j, dark);
}

// The 1.05 threshold fills the oval slightly fuller; its lower right stays r[1] while the rest is
// the hole colour, and a bright lip runs along row y + h under it.
void Chip(const Cell& c, int x, int y, int w, int h, const Ramp& r) {
  const Colour hole = Mix(r[0], r[1], 0.3);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // A rough oval.
      const double u = (i + 0.5) / w * 2 - 1, v = (j + 0.5) / h * 2 - 1;
      if (u * u + v * v > 1.05) continue;
      c.Set(x + i, y + j, v > 0.45 && u > -0.2 ? r[1] : hole);
    }
  for (int i = 1; i < w - 1; ++i) c.Set(x + i, y + h, r[4]);
}

// Discs are stamped every half pixel along the segment, so thick lines leave no gaps; a
// zero-length line stamps one spot.
void Mask::Line(double x0, double y0, double x1, double y1, double width, bool v) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
  for (int s = 0; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, width / 2, v);
  }
}

// Same pixel-centre test as Cell::Disc; the scan starts one pixel further up and left.
void Mask::Disc(double cx, double cy, double rx, double ry, bool v) {
  if (rx <= 0 || ry <= 0) return;
  for (int j = static_cast<int>(std::floor(cy - ry)) - 1; j <= static_cast<int>(std::ceil(cy + ry)); ++j)
    for (int i = static_cast<int>(std::floor(cx - rx)) - 1; i <= static_cast<int>(std::ceil(cx + rx)); ++i) {
      const double u = (i + 0.5 - cx) / rx, w = (j + 0.5 - cy) / ry;
      if (u * u + w * w <= 1.0) Set(i, j, v);
    }
}

void Mask::Rect(int x0, int y0, int x1, int y1, bool v) {
  for (int j = y0; j <= y1; ++j)
    for (int i = x0; i <= x1; ++i) Set(i, j, v);
}

// Unlike Cell::Triangle, this scans the whole tile instead of a bounding box.
void Mask::Triangle(double ax, double ay, double bx, double by, double cx, double cy, bool v) {
  auto edge = [](double x0, double y0, double x1, double y1, double px, double py) {
    return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
  };
  const double area = edge(ax, ay, bx, by, cx, cy);
  if (area == 0) return;
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      const double px = i + 0.5, py = j + 0.5;
      const double w0 = edge(bx, by, cx, cy, px, py) / area, w1 = edge(cx, cy, ax, ay, px, py) / area;
      const double w2 = edge(ax, ay, bx, by, px, py) / area;
      if (w0 >= -1e-9 && w1 >= -1e-9 && w2 >= -1e-9) Set(i, j, v);
    }
}

// Every character other than '.' or space becomes a scale-by-scale block; at scale 2, row "X.X"
// sets columns x to x+1 and x+4 to x+5.
void Mask::Rows(int x, int y, int scale, std::initializer_list<std::string_view> rows, bool v) {
  int j = 0;
  for (std::string_view row : rows) {
    for (int i = 0; i < static_cast<int>(row.size()); ++i)
      if (row[i] != '.' && row[i] != ' ')
        Rect(x + i * scale, y + j * scale, x + i * scale + scale - 1, y + j * scale + scale - 1, v);
    ++j;
  }
}

// Shape pixels with an empty neighbour above or left take the top-left colour, which wins over the
// bottom-right one in one-pixel-wide parts. Outside pixels just below or right of the shape get a
// rim, and raised or sunk swaps which side is bright.
void Carve(const Cell& c, const Mask& m, const Ramp& r, bool raised) {
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      if (m.Get(i, j)) {
        const bool topLeft = !m.Get(i - 1, j) || !m.Get(i, j - 1);
        const bool bottomRight = !m.Get(i + 1, j) || !m.Get(i, j + 1);
        if (raised)
          c.Set(i, j, topLeft ? r[4] : bottomRight ? r[1] : r[3]);
        else
          c.Set(i, j, topLeft ? Mix(r[0], kOutline, 0.3) : bottomRight ? r[2] : r[1]);
      } else if (m.Get(i - 1, j) || m.Get(i, j - 1) || m.Get(i - 1, j - 1)) {
        // The rim just below and right of the shape.
        c.Set(i, j, raised ? Mix(r[0], kOutline, 0.3) : r[4]);
      }
    }
}

void Carve(const Cell& c, int x, int y, int scale, std::initializer_list<std::string_view> rows,
           const Ramp& r, bool raised) {
  Mask m;
  m.Rows(x, y, scale, rows);
  Carve(c, m, r, raised);
}

void FillMask(const Cell& c, const Mask& m, Colour colour) {
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i)
      if (m.Get(i, j)) c.Set(i, j, colour);
}

// Marks only the four-neighbour ring outside the shape; shape pixels are left untouched.
void OutlineMask(const Cell& c, const Mask& m, Colour colour) {
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i)
      if (!m.Get(i, j) && (m.Get(i - 1, j) || m.Get(i + 1, j) || m.Get(i, j - 1) || m.Get(i, j + 1)))
        c.Set(i, j, colour);
}

// Frames are stacked vertically, one tile tall each; this copies a two-tile-wide row starting at
// columnX from frame `from` to frame `to`.
void CopyFrame(Picture& p, int columnX, int from, int to) {
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < 2 * kTile; ++i)
      p.SetPixel(columnX + i, to * kTile + j, p.GetPixel(columnX + i, from * kTile + j));
}

namespace {

// Rec. 601 luma weights. Dark colours are brightened toward minLuma with the factor capped at 1.6,
// so luma 0.2 with target 0.4 is scaled by 1.6, not 2; pure black is returned unchanged.
Colour Lift(Colour c, double minLuma) {
  const double luma = (0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c)) / 255.0;
  if (luma >= minLuma || luma <= 0) return c;
  return Scale(c, std::min(1.6, minLuma / luma));
}

}  // namespace

TileColours ColoursOfZone(int zone) {
  const ZonePalette& z = kZonePalettes[zone];
  TileColours t;
  t.zone = zone;
  t.stone = MakeRamp(Lift(z.stone, 0.40));
  t.trim = MakeRamp(Lift(z.trim, 0.38));
  t.accent = MakeRamp(z.accent);
  t.liquid = MakeRamp(z.liquid);
  t.light = MakeRamp(z.light);
  // Built from the lifted stone so the dark ramp keeps a fixed 0.62 ratio to the stone ramp.
  t.dark = MakeRamp(Scale(Lift(z.stone, 0.40), 0.62));
  t.shadow = NotBlack(z.shadow);
  return t;
}

Ramp SteelRamp() { return MakeRamp(Rgb(178, 184, 196)); }
Ramp WarningRamp() { return MakeRamp(Rgb(240, 196, 40)); }
Ramp DangerRamp() { return MakeRamp(Rgb(205, 48, 40)); }

}  // namespace nw::picgen::tiles
