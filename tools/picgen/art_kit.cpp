/*
 * Small building blocks for the picture generator: a seeded random generator, smooth value noise
 * built from hashed lattice points, per-channel colour blending, five-tone colour ramps, block
 * fills, outlines, black/white masks and saving. Rng keeps one 64-bit state that each Next call
 * advances, and Uniform and Range are derived from Next. The noise functions are pure functions of
 * position and seed, so they need no state. Mix and Scale feed MakeRamp. OutlineBlock and
 * MaskFromImage both treat pure black as empty.
 */
#include "art_kit.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/picture_file.h"

namespace nw::picgen {

uint64_t Rng::Next() {
  // Each call adds a fixed odd increment to the state, then scrambles the sum with xor-shifts and
  // multiplies, so equal seeds give equal sequences.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The top 53 bits scaled by 2^-53 fill a double's mantissa exactly, giving a value in [0, 1) that
// never reaches 1.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

// The result is truncated, so each of the high - low + 1 values gets an equal share; for example,
// Range(2, 5) with Uniform 0.99 gives 2 + int(3.96) = 5.
int Rng::Range(int low, int high) { return low + static_cast<int>(Uniform() * (high - low + 1)); }

namespace {

double Lattice(int x, int y, uint32_t seed) {
  uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x9E3779B1ULL ^
               static_cast<uint64_t>(static_cast<uint32_t>(y)) * 0x85EBCA77ULL ^ seed * 0xC2B2AE3DULL;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 32;
  // The low 24 bits divided by 2^24 give a value in [0, 1).
  return static_cast<double>(h & 0xFFFFFF) / 16777216.0;
}

// 3t² - 2t³ has zero slope at 0 and 1, so cell edges show no creases.
double Smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double ValueNoise(double x, double y, double scale, uint32_t seed) {
  x /= scale;
  y /= scale;
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  // For example, x = 10 with scale 4 gives 2.5, so ix = 2 and fx = Smooth(0.5) = 0.5.
  const double fx = Smooth(x - ix), fy = Smooth(y - iy);
  const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  // This blends the four corners bilinearly: first along x on the two rows, then between the rows
  // along y.
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double FractalNoise(double x, double y, double scale, uint32_t seed, int octaves) {
  double sum = 0, weight = 0, amplitude = 1;
  for (int o = 0; o < octaves; ++o) {
    // Each octave gets its own seed and half the feature size of the previous one, with half its
    // weight.
    sum += amplitude * ValueNoise(x, y, scale, seed + 101u * o);
    weight += amplitude;
    amplitude *= 0.5;
    scale *= 0.5;
  }
  // Dividing by the total weight keeps the sum in [0, 1). The function needs octaves ≥ 1, or
  // weight stays zero.
  return sum / weight;
}

Colour Mix(Colour a, Colour b, double t) {
  auto lerp = [t](int u, int v) { return Clamp255(static_cast<int>(std::lround(u + (v - u) * t))); };
  return Rgb(lerp(RedOf(a), RedOf(b)), lerp(GreenOf(a), GreenOf(b)), lerp(BlueOf(a), BlueOf(b)));
}

Colour Scale(Colour c, double f) {
  auto s = [f](int v) { return Clamp255(static_cast<int>(std::lround(v * f))); };
  // Scaling a dark colour down can round every channel to 0, so the result is lifted off black.
  return NotBlack(Rgb(s(RedOf(c)), s(GreenOf(c)), s(BlueOf(c))));
}

Colour NotBlack(Colour c) { return c == kBlack ? Rgb(1, 1, 1) : c; }

Ramp MakeRamp(Colour base) {
  // Darker tones lean towards the outline's violet, lighter ones towards warm white.
  return Ramp{{Mix(Scale(base, 0.45), kOutline, 0.35), Scale(base, 0.72), NotBlack(base),
               Mix(base, Rgb(255, 248, 230), 0.3), Mix(base, Rgb(255, 250, 240), 0.6)}};
}

void FillGradient(Picture& p, int x, int y, int w, int h, Colour top, Colour bottom) {
  for (int j = 0; j < h; ++j) {
    const Colour c = Mix(top, bottom, h > 1 ? static_cast<double>(j) / (h - 1) : 0.0);
    for (int i = 0; i < w; ++i) p.SetPixel(x + i, y + j, c);
  }
}

void OutlineBlock(Picture& p, int x, int y, int w, int h, Colour outline) {
  // The original is read from a copy, so new outline pixels do not count as solid. Without it the
  // outline would spread across the whole block.
  Picture copy = p;
  auto solid = [&](int i, int j) {
    return i >= 0 && j >= 0 && i < w && j < h && copy.GetPixel(x + i, y + j) != kBlack;
  };
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (!solid(i, j) && (solid(i - 1, j) || solid(i + 1, j) || solid(i, j - 1) || solid(i, j + 1)))
        p.SetPixel(x + i, y + j, outline);
}

void MaskFromImage(Picture& p, int x, int y, int w, int h, int maskX, int maskY) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) p.SetPixel(maskX + i, maskY + j, p.GetPixel(x + i, y + j) == kBlack ? kWhite : kBlack);
}

void SaveArt(const Picture& picture, const std::filesystem::path& adat, std::string_view relative) {
  const std::filesystem::path file = adat / std::string(relative);
  if (!SavePicture(picture, file)) {
    std::cerr << "nw-picgen: cannot write " << file << "\n";
    std::exit(1);
  }
}

}  // namespace nw::picgen
