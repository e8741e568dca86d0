#pragma once
// Shared tools of the picture generator: deterministic noise, colour ramps, outlines, masks
// and saving. Every artwork file draws with these and the game's own picture code, so the
// whole art set shares one outline and shading convention (see STYLE.md).
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "draw/colour.h"
#include "draw/picture.h"

namespace nw::picgen {

// The one outline colour of every sprite: a near-black violet. Pure black (0) is never
// used inside a sprite, because black is "nothing" in a sprite image.
constexpr Colour kOutline = Rgb(22, 14, 30);

// A seeded generator: the same seed gives the same pictures on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}
  uint64_t Next();
  double Uniform();                    // [0, 1)
  int Range(int low, int high);        // low..high inclusive
  bool Chance(double p) { return Uniform() < p; }

 private:
  uint64_t state_;
};

// Smooth value noise in [0, 1) at (x, y) for a seed, with the given feature size in pixels.
double ValueNoise(double x, double y, double scale, uint32_t seed);
// Several octaves of ValueNoise, for stone, clouds and lava.
double FractalNoise(double x, double y, double scale, uint32_t seed, int octaves = 4);

constexpr int Clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
// t = 0 gives a, t = 1 gives b.
Colour Mix(Colour a, Colour b, double t);
// Brightness scaled by f (1 = unchanged, < 1 darker, > 1 lighter), kept off pure black.
Colour Scale(Colour c, double f);
// A colour that is never pure black (so it survives mask derivation).
Colour NotBlack(Colour c);

// A ramp of n tones from dark to light through `base`, for shading a material.
struct Ramp {
  Colour tone[5];
  Colour operator[](int i) const { return tone[i < 0 ? 0 : i > 4 ? 4 : i]; }
};
Ramp MakeRamp(Colour base);

// Vertical gradient fill of the w x h block at (x, y).
void FillGradient(Picture& p, int x, int y, int w, int h, Colour top, Colour bottom);

// Adds a 1-px kOutline around every non-black pixel inside the w x h block at (x, y)
// (4-neighbour), staying inside the block.
void OutlineBlock(Picture& p, int x, int y, int w, int h, Colour outline = kOutline);

// Writes the mask of the w x h image at (x, y) to (maskX, maskY): black where the image
// is not black, white elsewhere.
void MaskFromImage(Picture& p, int x, int y, int w, int h, int maskX, int maskY);

// Saves a picture under adat (relative path like "pxl/frm/logo.dat"); a failed write ends
// the generator with a message, so the build stops rather than ship a hole.
void SaveArt(const Picture& picture, const std::filesystem::path& adat, std::string_view relative);

}  // namespace nw::picgen
