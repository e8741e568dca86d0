#pragma once
// Painting tools of the monument enemies (targets, Shaggy, defenders, Davy Jones, skulls,
// busts, flowers): shapes shaded as solid forms under the one top-left light, tubes for
// limbs, hair and stems, a small signed-distance renderer for the turning busts and the
// giant skull, glows and typed pixel rows for the tiny sprites.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "art_kit.h"
#include "draw/picture.h"

namespace nw::picgen::monuments {

struct Pt {
  double x, y;
};

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vec3 a, Vec3 b);
double Length(Vec3 a);
Vec3 Normalize(Vec3 a);

// How a surface takes the light: `bias` shifts it lighter (+) or darker (-) in tones,
// `texture` adds that many tones of noise of feature size `grain`, `shadeFloor` lowers the
// bottom of the shape by up to that many tones (ground shadow), `dither` checkers the
// boundaries between tones on 2 x 2 blocks.
struct Finish {
  double bias = 0;
  double texture = 0;
  double grain = 3;
  uint32_t seed = 1;
  double shadeFloor = 0.6;
  bool dither = false;
  // Tone of the 1-px rim inside the shape (-1: none, 5: kOutline). It separates a part from
  // what lies behind it.
  int rim = 0;
};

// The tone (0..4, fractional) that a surface normal gets from the top-left light.
double LightTone(Vec3 normal);
// Picks the ramp colour for a fractional tone at pixel (x, y), dithering on 2 x 2 blocks.
Colour ToneColour(const Ramp& ramp, double tone, int x, int y, bool dither);

// A coverage mask the size of a canvas: shapes are built from primitives, then painted.
class Shape {
 public:
  Shape(int width, int height) : w_(width), h_(height), in_(static_cast<size_t>(width) * height, 0) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && in_[y * w_ + x]; }

  Shape& Ellipse(double cx, double cy, double rx, double ry, bool add = true);
  Shape& Polygon(std::span<const Pt> points, bool add = true);
  Shape& Capsule(double x1, double y1, double x2, double y2, double r, bool add = true);
  Shape& Rect(double x1, double y1, double x2, double y2, bool add = true);
  // Anything that is "inside" by a predicate on pixel centres.
  Shape& Where(const std::function<bool(double x, double y)>& inside, bool add = true);

 private:
  int w_, h_;
  std::vector<uint8_t> in_;
};

// Paints a shape as a solid with rounded edges `bevel` pixels wide (a large bevel makes
// a dome).
void PaintShape(Picture& p, const Shape& s, const Ramp& ramp, double bevel, const Finish& f = {});
// Paints an ellipsoid (a ball seen from the front).
void PaintBall(Picture& p, double cx, double cy, double rx, double ry, const Ramp& ramp,
               const Finish& f = {});

// A tube along a polyline with a radius per point, shaded round across its width: limbs,
// tentacles, stems, strands of hair.
struct TubePoint {
  double x, y, r;
};
void PaintTube(Picture& p, std::span<const TubePoint> points, const Ramp& ramp, const Finish& f = {});
// A tapering curve from (x0, y0) through (x1, y1) to (x2, y2) (quadratic), radius r0 to r1.
std::vector<TubePoint> Curve(Pt a, Pt b, Pt c, double r0, double r1, int steps = 12);

// Brightens pixels near (cx, cy) towards `colour` with a soft falloff of radius r; on
// black pixels too unless `overSpriteOnly`.
void Glow(Picture& p, double cx, double cy, double r, Colour colour, double strength = 1.0,
          bool overSpriteOnly = true);
// A bright core fading to `rim`: an eye, a spark, a glowing mouth.
void Spark(Picture& p, double cx, double cy, double r, Colour core, Colour rim);

// The last pass of a sprite: a 1-px kOutline round the whole silhouette, and on the canvas
// border where the sprite touches it.
void FinishSprite(Picture& p);

// Typed pixel art: one character per pixel; keys not listed and '.' are left alone.
struct Key {
  char key;
  Colour colour;
};
void DrawRows(Picture& p, int x, int y, std::span<const std::string_view> rows, std::span<const Key> keys);

// A signed-distance model for the solid, turning monuments: for a point (model units,
// y down, z toward the viewer) it gives the distance to the surface and the material there.
using Sdf = std::function<double(Vec3 point, int& material)>;

// How a material looks in the distance renderer: a ramp and finish, or an emissive colour
// ramp that ignores the light (glowing eyes and mouths).
struct SdfMaterial {
  Ramp ramp;
  Finish finish;
  bool emissive = false;
  double emissiveTone = 3;
  // Moss (or dust) settling on the upward faces: a second ramp and how much it covers (0..1).
  const Ramp* moss = nullptr;
  double mossCover = 0;
};

// Renders the model orthographically into the canvas: pixel (x, y) looks along -z at the
// model point ((x - originX) / scale, (y - originY) / scale). Where neighbouring pixels
// jump in depth or material, a darker rim line is drawn so overlapping forms read.
void RenderSdf(Picture& p, const Sdf& model, std::span<const SdfMaterial> materials, double originX,
               double originY, double scale, double zMax);

// Signed-distance building blocks.
double SdSphere(Vec3 p, Vec3 c, double r);
double SdEllipsoid(Vec3 p, Vec3 c, Vec3 r);
double SdCapsule(Vec3 p, Vec3 a, Vec3 b, double r);
double SdBox(Vec3 p, Vec3 c, Vec3 half, double round);
double SmoothUnion(double a, double b, double k);
double SmoothCut(double a, double b, double k);  // a minus b
Vec3 RotateY(Vec3 p, double angle);
Vec3 RotateX(Vec3 p, double angle);
Vec3 RotateZ(Vec3 p, double angle);

}  // namespace nw::picgen::monuments
