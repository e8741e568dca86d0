#pragma once
// Drawing tools for tiles: a 40 x 40 cell that clips everything to itself, noise and cell
// patterns that repeat every tile (so a wall of one tile has no seams), bevelled blocks,
// cracks, stamped emblems and the zone's colours.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "art_kit.h"
#include "zone_palettes.h"

namespace nw::picgen::tiles {

constexpr int kTile = 40;
constexpr int kFrames = 8;

// One 40 x 40 tile picture inside a sheet. Drawing outside the cell is clipped away, so a
// tile never spills into its neighbour.
class Cell {
 public:
  Cell(Picture& p, int x, int y) : p_(&p), x_(x), y_(y) {}
  static bool In(int i, int j) { return i >= 0 && j >= 0 && i < kTile && j < kTile; }
  void Set(int i, int j, Colour c) const {
    if (In(i, j)) p_->SetPixel(x_ + i, y_ + j, c);
  }
  Colour Get(int i, int j) const { return In(i, j) ? p_->GetPixel(x_ + i, y_ + j) : kBlack; }
  bool Empty(int i, int j) const { return Get(i, j) == kBlack; }
  // Inclusive corners, clipped.
  void Fill(int x0, int y0, int x1, int y1, Colour c) const;
  void Line(int x0, int y0, int x1, int y1, Colour c) const;
  // A filled ellipse with centre (cx, cy) and radii rx, ry (fractional centres allowed).
  void Disc(double cx, double cy, double rx, double ry, Colour c) const;
  // A filled triangle.
  void Triangle(double ax, double ay, double bx, double by, double cx, double cy, Colour c) const;
  void Clear() const { Fill(0, 0, kTile - 1, kTile - 1, kBlack); }
  Picture& picture() const { return *p_; }
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  Picture* p_;
  int x_, y_;
};

// Value noise in [0, 1) that repeats every tile: `cells` lattice cells across 40 pixels.
double TileNoise(double x, double y, int cells, uint32_t seed);
// TileNoise with its own lattice count across and down (streaks, grain).
double TileNoise2(double x, double y, int cellsX, int cellsY, uint32_t seed);
// Octaves of TileNoise starting at `cells`, each twice as fine.
double TileFractal(double x, double y, int cells, uint32_t seed, int octaves = 3);
// Hash of integers to [0, 1).
double Hash01(int a, int b, uint32_t seed);

// Stones laid out by nearest point (a Voronoi pattern) repeating every tile.
class Stones {
 public:
  // `count` stones, their centres jittered on a grid so they come out even in size.
  Stones(int count, uint32_t seed);
  // The stone that owns pixel (x, y); coordinates wrap every tile.
  int Owner(int x, int y) const;
  // Distance to the nearest border between two stones.
  double Border(int x, int y) const;
  int Count() const { return count_; }

 private:
  static constexpr int kMax = 64;
  int count_;
  double px_[kMax], py_[kMax];
};

// A tone of a ramp picked by a value in [0, 1] with a 2 x 2 ordered dither between steps.
Colour DitherTone(const Ramp& r, double v, int x, int y, int lowest = 0, int highest = 4);

// A bevelled block filling (x, y, w, h) of the cell: lit top and left edges, shaded bottom
// and right edges, and a dark joint line on the bottom and right that separates it from
// the next block. `grain` (0..1) sets how much noise texture the face carries.
void BevelBlock(const Cell& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, double grain = 0.5,
                int bevel = 2);
// Bevelled stones filling the whole cell, with dark joints between them.
void StoneFill(const Cell& c, const Stones& stones, const Ramp& r, Colour joint, uint32_t seed,
               double grain = 0.4, double jointWidth = 0.9);
// A crack: a jagged dark line of `length` pixels from (x, y), heading roughly in
// `direction` radians, with a lit lip below it. Forks when `forks` > 0.
void Crack(const Cell& c, double x, double y, double direction, int length, const Ramp& r, uint32_t seed,
           int forks = 0);
// A chip knocked out of a block: a dark hole with a lit lower rim.
void Chip(const Cell& c, int x, int y, int w, int h, const Ramp& r);

// A carved shape: the set pixels of `rows` cut into the face, dark with a lit lower-right
// lip and a shaded upper-left lip. raised = true gives a relief standing out instead.
void Carve(const Cell& c, int x, int y, int scale, std::initializer_list<std::string_view> rows,
           const Ramp& r, bool raised);

// A shape drawn on a 40 x 40 grid of on/off pixels, to be carved or filled.
class Mask {
 public:
  bool Get(int i, int j) const { return Cell::In(i, j) && on_[j][i]; }
  void Set(int i, int j, bool v = true) {
    if (Cell::In(i, j)) on_[j][i] = v;
  }
  void Line(double x0, double y0, double x1, double y1, double width, bool v = true);
  void Disc(double cx, double cy, double rx, double ry, bool v = true);
  void Rect(int x0, int y0, int x1, int y1, bool v = true);
  void Triangle(double ax, double ay, double bx, double by, double cx, double cy, bool v = true);
  void Rows(int x, int y, int scale, std::initializer_list<std::string_view> rows, bool v = true);

 private:
  bool on_[kTile][kTile] = {};
};
void Carve(const Cell& c, const Mask& m, const Ramp& r, bool raised);
// Fills the set pixels of m with one colour.
void FillMask(const Cell& c, const Mask& m, Colour colour);
// A 1-pixel outline around the set pixels of m (outside them).
void OutlineMask(const Cell& c, const Mask& m, Colour colour);

// Copies frame `from` of a sheet B column into frame `to` (a still tile repeats its picture).
void CopyFrame(Picture& p, int columnX, int from, int to);

// The colours of a zone's tiles: its palette as shading ramps, lifted a little so the tiles
// stand out in front of the zone's darker backdrops.
struct TileColours {
  int zone;
  Ramp stone, trim, accent, liquid, light, dark;
  Colour shadow;  // the zone's deepest tone, for joints and recesses
};
TileColours ColoursOfZone(int zone);

// Warm, bright steel for spikes and blades everywhere: they must read against any tile.
Ramp SteelRamp();
Ramp WarningRamp();  // hazard yellow
Ramp DangerRamp();   // warning red

}  // namespace nw::picgen::tiles
