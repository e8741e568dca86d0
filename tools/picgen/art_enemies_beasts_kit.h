#pragma once
// Painting tools of the beasts: bodies are modelled as small solids (ellipsoids and tubes) in a
// depth buffer, shaded with a material's tone ramp under the one top-left light, then
// outlined. Faces, teeth and glows are painted on top as pixel decals. Modelling in depth keeps
// round bodies, limbs in front of bodies and turning fish consistent from frame to frame.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "art_kit.h"
#include "draw/picture.h"

namespace nw::picgen::beasts {

constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Normalised(Vec3 v);
Vec3 Lerp(Vec3 a, Vec3 b, double t);

// A rotation. x runs right, y down (as in the picture) and z toward the viewer.
struct Mat3 {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 operator*(Vec3 v) const;
  Mat3 operator*(const Mat3& o) const;
  Mat3 Transposed() const;
};
Mat3 RotateZ(double radians);  // turns in the picture plane (clockwise on screen for > 0)
Mat3 RotateY(double radians);  // turns about the vertical axis: a side view turning to face us
Mat3 RotateX(double radians);  // tips the top toward the viewer for > 0

// How a solid's surface looks: a tone ramp, how glossy it is and an optional grain that
// nudges the light value per pixel (fur, stone, goo).
struct Material {
  Ramp ramp;
  double gloss = 0.25;
  double dither = 0.05;
  bool glow = false;  // lit from inside: brightest where it faces the viewer, never shaded
  std::function<double(double x, double y)> grain;
  double sharpness = 18;  // how tight the highlight is: wet goo is high, hide is low
};

class Sculpt {
 public:
  Sculpt(int width, int height);

  // Moves and turns every solid added after it (a model's own axes); cleared by Reset.
  void SetTransform(Vec3 origin, const Mat3& rotation);
  void ResetTransform();
  // Picks the material of solids added after it from the point's place in the model (its own
  // axes, see SetTransform); -1 keeps the solid's own. Cleared by passing nullptr.
  void SetPaint(std::function<int(Vec3 modelPoint)> paint) { paint_ = std::move(paint); }
  // Where a point of the current model lands: picture x, y and its depth.
  Vec3 Project(Vec3 local) const { return origin_ + rotation_ * local; }
  // True if a projected point is on the visible surface (not hidden behind something nearer).
  bool Visible(Vec3 projected, double tolerance = 1.5) const;

  // Every solid has a part number: touching parts at clearly different depths are parted by
  // an inner outline. Without one, each call is a part of its own.
  void Ellipsoid(Vec3 centre, Vec3 radii, const Mat3& rotation, int material, int part = -1);
  void Ellipsoid(Vec3 centre, Vec3 radii, int material, int part = -1) {
    Ellipsoid(centre, radii, Mat3{}, material, part);
  }
  void Sphere(Vec3 centre, double radius, int material, int part = -1) {
    Ellipsoid(centre, {radius, radius, radius}, Mat3{}, material, part);
  }
  // A round tube through the points, its radius going from r0 at the first to r1 at the last.
  void Tube(std::span<const Vec3> points, double r0, double r1, int material, int part = -1);
  void Tube(std::initializer_list<Vec3> points, double r0, double r1, int material, int part = -1) {
    Tube(std::span<const Vec3>(points.begin(), points.size()), r0, r1, material, part);
  }
  // A flat triangle (wing membranes, fins): one normal, the depth running across it. `normal`
  // overrides the triangle's own facing when given (a length above zero).
  void Triangle(Vec3 a, Vec3 b, Vec3 c, int material, int part = -1, Vec3 normal = {});
  // A round column along y from y0 to y1: `shape` gives its centre x and radius at each height.
  // Shaded as one smooth surface, unlike a stack of spheres.
  struct Section {
    double centre, radius;
  };
  // A `hem` rounds its bottom: the front runs that much lower than the sides, as a skirt seen
  // from a little above.
  void Column(double y0, double y1, const std::function<Section(double y)>& shape, double z, int material,
              int part = -1, double hem = 0);
  // Removes everything the ellipsoid covers in the picture plane (gaps between limbs, mouths).
  void Carve(double cx, double cy, double rx, double ry);

  // Shades the solids into the canvas (pixels it does not cover stay as they are).
  void Render(Picture& canvas, std::span<const Material> materials, double partGap = 2.5) const;

  bool Covered(int x, int y) const;
  int MaterialAt(int x, int y) const { return Covered(x, y) ? At(x, y).material : -1; }
  double Depth(int x, int y) const;
  int NewPart() { return nextPart_++; }

 private:
  struct Cell {
    double z;
    Vec3 normal;
    int material;
    int part;
  };
  Cell& At(int x, int y) { return cells_[static_cast<size_t>(y) * width_ + x]; }
  const Cell& At(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }

  int width_, height_;
  std::vector<Cell> cells_;
  Vec3 origin_;
  Mat3 rotation_;
  int nextPart_ = 1;
  std::function<int(Vec3)> paint_;
};

// Finishing: a kOutline ring around the sprite, and specks of background walled in by it closed.
void FinishSprite(Picture& canvas);

// Pixel decals, drawn in picture coordinates with pixel centres at +0.5.
void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Colour c);
void FillDisc(Picture& p, double cx, double cy, double r, Colour c);
void FillPolygon(Picture& p, std::initializer_list<Vec3> points, Colour c);  // z ignored
void ThickLine(Picture& p, double x0, double y0, double x1, double y1, double halfWidth, Colour c);
// A glowing eye: socket, iris shaded from `glow`'s ramp, a hot core and a catch light.
void GlowEye(Picture& p, double cx, double cy, double r, const Ramp& glow, double look = 0);
// A fang pointing from (x, y) toward (tipX, tipY), `width` wide at its root.
void Fang(Picture& p, double x, double y, double tipX, double tipY, double width, Colour light, Colour shade);
// A four-pointed sparkle of the given arm length.
void Sparkle(Picture& p, int cx, int cy, int arm, Colour core, Colour edge);

// A smooth loop value for frame f of n: sin(2 pi (f / n + phase)).
double Wave(int frame, int frames, double phase = 0);

}  // namespace nw::picgen::beasts
