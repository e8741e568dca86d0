#pragma once
// Tools for the backdrops: they are painted on a 480 x 360 grid of fat pixels (each one a
// 2 x 2 block of the 960 x 720 picture, the play field's scale) in floating-point colour,
// with whole-picture noise fields, block layouts for masonry, cells for stones and ice,
// relief lighting from the top left, and one finishing pass that keeps every backdrop quiet
// enough for the tiles and sprites to read on top.
#include <cstdint>
#include <vector>

#include "art_kit.h"

namespace nw::picgen::backdrops {

constexpr int kGridW = 480, kGridH = 360;

struct Rgbf {
  float r = 0, g = 0, b = 0;
};
inline Rgbf operator+(Rgbf a, Rgbf b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgbf operator*(Rgbf a, float f) { return {a.r * f, a.g * f, a.b * f}; }
inline Rgbf operator*(Rgbf a, Rgbf b) { return {a.r * b.r / 255.f, a.g * b.g / 255.f, a.b * b.b / 255.f}; }
inline Rgbf Lerp(Rgbf a, Rgbf b, float t) { return a + (b + a * -1.f) * t; }
inline float Luma(Rgbf c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
Rgbf ToRgbf(Colour c);

float Smoothstep(float edge0, float edge1, float x);
inline float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// A repeatable number in [0, 1) for a cell or block id and a purpose (`salt`).
float UnitHash(int id, int salt);

// A value per fat pixel. Reads outside are clamped to the edge.
template <typename T>
class Grid {
 public:
  explicit Grid(T fill = T{}) : v_(static_cast<size_t>(kGridW) * kGridH, fill) {}
  T& operator()(int x, int y) { return v_[static_cast<size_t>(y) * kGridW + x]; }
  const T& operator()(int x, int y) const { return v_[static_cast<size_t>(y) * kGridW + x]; }
  const T& At(int x, int y) const {
    return (*this)(x < 0 ? 0 : x >= kGridW ? kGridW - 1 : x, y < 0 ? 0 : y >= kGridH ? kGridH - 1 : y);
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < kGridW && y < kGridH; }

 private:
  std::vector<T> v_;
};
using Field = Grid<float>;
using Canvas = Grid<Rgbf>;

// Fractal value noise over the whole grid in [0, 1]: `scale` is the largest feature in fat
// pixels. Fast enough to call a few times per backdrop (one lattice per octave).
Field Noise(float scale, uint32_t seed, int octaves = 4, float persistence = 0.5f);
// Noise stretched along x (stretch > 1 gives streaks running sideways).
Field StretchedNoise(float scaleX, float scaleY, uint32_t seed, int octaves = 3);

// Light from the top left on a height field: > 0 on slopes facing the light.
Field Relief(const Field& height, float strength);
// A box blur of the given radius (run twice it is close to a soft glow).
Field Blur(const Field& f, int radius);

// Cells round jittered points of a square grid of `size`: the nearest point's id, the
// distance to it, and how far the pixel lies from the cell's edge (0 on the edge).
struct CellInfo {
  int id;
  float centreDistance;
  float edgeDistance;
  float cx, cy;  // the cell's point
};
class Cells {
 public:
  Cells(float size, float jitter, uint32_t seed, float squashY = 1);
  CellInfo At(float x, float y) const;

 private:
  float size_, jitter_, squashY_;
  uint32_t seed_;
};

// A rectangular stone, brick, plate or tile of a wall, inclusive corners in fat pixels.
struct Block {
  int x0, y0, x1, y1;
  float tone;  // -1..1: this block's own lightness
  float hue;   // -1..1: a second, independent variation (warmer, cooler)
  uint32_t seed;
  bool missing;  // fallen out: the void behind shows
};

// A wall of blocks: which block covers each fat pixel (-1 for the joints between them).
class BlockWall {
 public:
  BlockWall() : id_(-1) {}
  // Courses of `courseHeight` (+- 1) with bricks of `brickWidth` (+- jitter), each course
  // offset by half a brick; `joint` is the mortar's width.
  static BlockWall Bond(int courseHeight, int brickWidth, int jitter, int joint, uint32_t seed,
                        float missingChance = 0);
  // Irregular ashlar: courses of varying height, blocks of varying width.
  static BlockWall Ashlar(int minHeight, int maxHeight, int minWidth, int maxWidth, int joint, uint32_t seed);
  // A regular grid of square tiles or plates.
  static BlockWall Squares(int width, int height, int joint, int offsetX, int offsetY, uint32_t seed);

  // Knocks out the blocks whose middle lies within `radius` of (x, y): a hole in the wall.
  void KnockOut(float x, float y, float radius);

  int IdAt(int x, int y) const { return id_.At(x, y); }
  const Block& operator[](int id) const { return blocks_[id]; }
  const std::vector<Block>& blocks() const { return blocks_; }
  // The distance from (x, y) to the nearest edge of its block (0 on the edge), or -1 in a joint.
  int EdgeDistance(int x, int y) const;

 private:
  void Add(int x0, int y0, int x1, int y1, Rng& rng, float missingChance);
  std::vector<Block> blocks_;
  Grid<int> id_;
};

// A stone face for a block: 1 in the middle, falling off over `bevel` fat pixels towards
// the edges, which noise `chip` (0..1 per pixel) eats into; 0 in the joints.
Field BlockHeight(const BlockWall& wall, float bevel, const Field& chip, float chipDepth);

// Marks left on a wall, accumulated in a field (0 none, 1 full).
// A crack: a wandering line from (x, y) heading `angle` (radians) for `length`, forking.
void Crack(Field& f, float x, float y, float angle, float length, Rng& rng, float strength = 1,
           int depth = 0);
// A streak running down from (x, y): wide at the source, thinning, `length` long.
void Drip(Field& f, float x, float y, float width, float length, Rng& rng, float strength = 1);
// `count` streaks running down from random places, `minLength`..`maxLength` long.
Field Streaks(uint32_t seed, int count, float minLength, float maxLength, float width);
// A soft round blot.
void Blot(Field& f, float x, float y, float radius, float strength = 1);

// A surface before it is lit: its own colour and its height (0 deep, 1 the face).
struct Surface {
  Canvas albedo;
  Field height;
};
// The surface lit from the top left: its colour times 1 + the relief of its height.
Canvas Light(const Surface& s, float relief);
// Cuts marks (cracks, grooves, carvings) into a surface: lowered by depth, darkened.
void Carve(Surface& s, const Field& marks, float depth, float darken);
// Blends towards `colour` by amount * strength (stains, moss, soot).
void Tint(Canvas& c, const Field& amount, Rgbf colour, float strength = 1);
// Adds light of `colour` scaled by amount (glowing seams, their halo).
void AddGlow(Canvas& c, const Field& amount, Rgbf colour);
inline Rgbf Dim(Colour c, float f) { return ToRgbf(c) * f; }

// Masonry: blocks of a wall with bevelled, chipped edges, grain and per-block variation.
struct MasonryLook {
  Rgbf face, faceAlt;        // a block's colour lies between these (its hue variation)
  Rgbf joint;                // mortar
  Rgbf hollow;               // the dark behind a missing block
  float toneSpread = 0.18f;  // per-block lightness
  float grain = 0.3f;        // surface texture
  float grainScale = 5;
  float bevel = 2.5f;
  float chipDepth = 2;
};
Surface MasonrySurface(const BlockWall& wall, const MasonryLook& look, uint32_t seed);

// The finishing pass: light falloff (a soft pool of light off the centre, darker edges),
// less colour, a soft ceiling on brightness, and the 2x enlargement to the picture.
struct Finish {
  float saturation = 0.7f;              // 1 keeps the colours, 0 makes grey
  float falloff = 0.45f;                // how much darker the corners are
  float lightX = 0.45f, lightY = 0.4f;  // the centre of the light, as a fraction of the size
  float knee = 96;                      // luma above this is compressed
  float ceiling = 132;                  // and never goes above this
  float gain = 1;                       // overall brightness
};
Picture FinishBackdrop(const Canvas& c, const Finish& finish, uint32_t seed);

}  // namespace nw::picgen::backdrops
