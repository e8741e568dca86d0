#pragma once
// Painting tools of the machine enemies: shapes built from circles, boxes and polygons, shaded
// as plates, domes and barrels with the light from the top left, so every turret, robot and
// hull of the group shares one metal look.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "art_kit.h"
#include "draw/picture.h"

namespace nw::picgen::machines {

struct Point {
  double x, y;
};

// A set of pixels of a canvas, built up from simple pieces (and cut by them).
class Shape {
 public:
  Shape(int width, int height) : w_(width), h_(height), on_(static_cast<size_t>(width) * height, 0) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && on_[y * w_ + x]; }
  void Set(int x, int y, bool on) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) on_[y * w_ + x] = on;
  }

  Shape& Ellipse(double cx, double cy, double rx, double ry, bool on = true);
  Shape& Circle(double cx, double cy, double r, bool on = true) { return Ellipse(cx, cy, r, r, on); }
  Shape& Box(int x0, int y0, int x1, int y1, bool on = true);  // corners included
  Shape& RoundBox(int x0, int y0, int x1, int y1, int corner, bool on = true);
  Shape& Polygon(std::initializer_list<Point> points, bool on = true);
  // A stroke of the given thickness from a to b with round ends.
  Shape& Capsule(Point a, Point b, double thickness, bool on = true);
  Shape& Merge(const Shape& other);
  Shape& Cut(const Shape& other);
  Shape& Intersect(const Shape& other);
  // Left and right swapped about the canvas middle (for facing variants).
  Shape Mirrored() const;
  bool Empty() const;

 private:
  int w_, h_;
  std::vector<uint8_t> on_;
};

struct V3 {
  double x, y, z;
};

// How a material takes the light.
enum class Finish {
  kMatte,   // paint, cloth, stone
  kMetal,   // a tight highlight
  kChrome,  // mirror: sky above the horizon line, dark ground below
};

struct Material {
  Ramp ramp;
  Finish finish = Finish::kMetal;
  double grain = 0.06;  // noise in the light, so big faces are not flat
  uint32_t seed = 1;
};
Material MakeMaterial(Colour base, Finish finish = Finish::kMetal, double grain = 0.06, uint32_t seed = 1);

// The colour a surface with normal n gets at pixel (x, y).
Colour ShadeNormal(const Material& m, V3 n, int x, int y);

// Each painter fills the shape on the canvas, then draws a kOutline line where the shape meets
// pixels painted before it (parts read apart); the outer silhouette is outlined by Finalize.
// A flat plate with bevelled edges (bevel pixels wide) lit from the top left.
void PaintPlate(Picture& p, const Shape& s, const Material& m, int bevel = 2, bool separate = true);
// A dome: the shape shaded as the ellipsoid of radii (rx, ry) around (cx, cy).
void PaintDome(Picture& p, const Shape& s, const Material& m, double cx, double cy, double rx, double ry,
               bool separate = true);
// Barrels: horizontal (axis along x, centred on row cy, radius r) and vertical.
void PaintBarrelX(Picture& p, const Shape& s, const Material& m, double cy, double r, bool separate = true);
void PaintBarrelY(Picture& p, const Shape& s, const Material& m, double cx, double r, bool separate = true);
// A round rod from a to b (thickness wide), shaded across its axis: legs, barrels at any angle.
void PaintRod(Picture& p, const Material& m, Point a, Point b, double thickness, bool separate = true);
// Flat colour for small details only (no outline).
void PaintFlat(Picture& p, const Shape& s, Colour c);
// The kOutline line around a shape where it meets earlier pixels.
void SeparateFrom(Picture& p, const Shape& s, Colour line = kOutline);

// A glow: mixes pixels within radius r of (cx, cy) towards colour, strongest in the middle;
// onlyPainted keeps it on the sprite (black stays black).
void Glow(Picture& p, double cx, double cy, double r, Colour colour, double strength = 1.0,
          bool onlyPainted = true);
// A bright round light with a hot centre: an eye, a lamp, a muzzle.
void Lamp(Picture& p, double cx, double cy, double r, Colour colour);
// A rivet head at (x, y): 2 x 2 pixels lit from the top left.
void Rivet(Picture& p, int x, int y, const Ramp& r);
// Diagonal warning stripes over the shape's pixels: yellow and near-black bands, shaded by
// the light already there.
void HazardStripes(Picture& p, const Shape& s, int period = 8, int phase = 0);
// A line of one colour (DrawLine without pen modes), never pure black.
void Line(Picture& p, double x0, double y0, double x1, double y1, Colour c);

// The outer outline and the last clean-up of a frame: kOutline around the silhouette, and
// no pure black left inside (walled-in black specks become outline).
void Finalize(Picture& p);

// Factory steel and hazard yellow: the group's shared materials.
inline constexpr Colour kSteel = Rgb(128, 138, 154);
inline constexpr Colour kGunmetal = Rgb(78, 86, 102);
inline constexpr Colour kHazard = Rgb(250, 196, 30);
inline constexpr Colour kHazardDark = Rgb(40, 32, 30);

}  // namespace nw::picgen::machines
