/*
 * Builds the backdrop toolkit on the fixed 480 x 360 fat-pixel grid. It provides hashed value
 * noise summed octave by octave, box blur and relief derived from fields, jittered-cell lookup,
 * and block-wall layouts that record a block id for each pixel. It also provides mark painters
 * (cracks, drips, blots) that combine into a field by taking the maximum, and a masonry surface
 * builder. A surface's colour and height flow from MasonrySurface through Carve and Tint to Light,
 * which returns a Canvas. FinishBackdrop then lights, desaturates and compresses that Canvas and
 * writes each fat pixel as a 2 x 2 block of the Picture.
 */
#include "art_backdrops_kit.h"

#include <algorithm>
#include <cmath>

namespace nw::picgen::backdrops {
namespace {

// Multiplies each coordinate and the seed by its own odd constant, xors them, then runs
// xorshift-multiply rounds to spread every input bit over the output; equal inputs always give the
// same hash, which keeps noise and cells repeatable.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h =
      static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Keeps the low 24 bits and divides by 2^24, so the result lies in [0, 1) and is exact in a float:
// 0xFFFFFF gives 16777215/16777216.
float Unit(uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / 16777216.f; }

// One octave of value noise added into `out` with weight `amplitude`.
void AddOctave(Field& out, float scaleX, float scaleY, uint32_t seed, float amplitude) {
  // The "+ 3" leaves room for the i + 1 and iy + 1 reads at the far edge. For scale 160: nx =
  // 480/160 + 3 = 6, ny = int(2.25) + 3 = 5.
  const int nx = static_cast<int>(kGridW / scaleX) + 3, ny = static_cast<int>(kGridH / scaleY) + 3;
  std::vector<float> lattice(static_cast<size_t>(nx) * ny);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) lattice[static_cast<size_t>(j) * nx + i] = Unit(Hash(i, j, seed));
  std::vector<int> ix(kGridW);
  std::vector<float> fx(kGridW);
  for (int x = 0; x < kGridW; ++x) {
    const float u = x / scaleX;
    ix[x] = static_cast<int>(u);
    const float t = u - ix[x];
    // The fade t*t*(3-2t) has zero slope at lattice points, so cells join without creases; it
    // depends only on x, so it is computed once per column.
    fx[x] = t * t * (3 - 2 * t);
  }
  for (int y = 0; y < kGridH; ++y) {
    const float v = y / scaleY;
    const int iy = static_cast<int>(v);
    float fy = v - iy;
    fy = fy * fy * (3 - 2 * fy);
    const float* row0 = &lattice[static_cast<size_t>(iy) * nx];
    const float* row1 = row0 + nx;
    for (int x = 0; x < kGridW; ++x) {
      const int i = ix[x];
      const float top = row0[i] + (row0[i + 1] - row0[i]) * fx[x];
      const float bottom = row1[i] + (row1[i + 1] - row1[i]) * fx[x];
      // Bilinear blend of the four surrounding lattice values with faded weights, added to `out`;
      // a fresh Field starts at zero, so the first octave simply sets it.
      out(x, y) += amplitude * (top + (bottom - top) * fy);
    }
  }
}

}  // namespace

// A fixed seed with `salt` as the second coordinate, so the same id gives independent values for
// different purposes.
float UnitHash(int id, int salt) { return Unit(Hash(id, salt, 0x5EEDu)); }

Rgbf ToRgbf(Colour c) {
  return {static_cast<float>(RedOf(c)), static_cast<float>(GreenOf(c)), static_cast<float>(BlueOf(c))};
}

float Smoothstep(float edge0, float edge1, float x) {
  // When edge0 > edge1 the ramp falls instead of rising, e.g. Smoothstep(5, 0, d) is 1 at d = 0
  // and 0 from d = 5.
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Each octave halves the scale, multiplies its weight by `persistence` and gets its own seed;
// octaves stop once scale drops below 1. Dividing by the weight total keeps the sum in [0, 1].
// Example: scale 160 with 2 octaves adds 160 (weight 1) and 80 (weight 0.5), then divides by 1.5.
Field Noise(float scale, uint32_t seed, int octaves, float persistence) {
  Field f;
  float amplitude = 1, total = 0;
  for (int o = 0; o < octaves && scale >= 1; ++o) {
    AddOctave(f, scale, scale, seed + 7919u * o, amplitude);
    total += amplitude;
    amplitude *= persistence;
    scale *= 0.5f;
  }
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) f(x, y) /= total;
  return f;
}

// Same scheme with a fixed 0.5 persistence; the stop test is on scaleY. Example: 90 x 3 with 2
// octaves gives layers at 90 x 3 and 45 x 1.5.
Field StretchedNoise(float scaleX, float scaleY, uint32_t seed, int octaves) {
  Field f;
  float amplitude = 1, total = 0;
  for (int o = 0; o < octaves && scaleY >= 1; ++o) {
    AddOctave(f, scaleX, scaleY, seed + 104729u * o, amplitude);
    total += amplitude;
    amplitude *= 0.5f;
    scaleX *= 0.5f;
    scaleY *= 0.5f;
  }
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) f(x, y) /= total;
  return f;
}

// Central differences summed, so heights rising towards the bottom right, i.e. slopes facing the
// top left, give positive values; At clamps, so border pixels see a one-sided difference.
Field Relief(const Field& height, float strength) {
  Field out;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const float dx = height.At(x + 1, y) - height.At(x - 1, y);
      const float dy = height.At(x, y + 1) - height.At(x, y - 1);
      out(x, y) = (dx + dy) * strength;
    }
  return out;
}

// Separable running-sum box blur: a horizontal pass into `across`, then a vertical pass. Each
// window is summed once, then slides by adding the entering sample and dropping the leaving one;
// clamped reads repeat the border. Radius 1 averages 3 x 3 with norm 1/3.
Field Blur(const Field& f, int radius) {
  Field across, out;
  const float norm = 1.f / (2 * radius + 1);
  for (int y = 0; y < kGridH; ++y) {
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += f.At(i, y);
    for (int x = 0; x < kGridW; ++x) {
      across(x, y) = sum * norm;
      sum += f.At(x + radius + 1, y) - f.At(x - radius, y);
    }
  }
  for (int x = 0; x < kGridW; ++x) {
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += across.At(x, i);
    for (int y = 0; y < kGridH; ++y) {
      out(x, y) = sum * norm;
      sum += across.At(x, y + radius + 1) - across.At(x, y - radius);
    }
  }
  return out;
}

Cells::Cells(float size, float jitter, uint32_t seed, float squashY)
    : size_(size), jitter_(jitter), squashY_(squashY), seed_(seed) {}

CellInfo Cells::At(float x, float y) const {
  // Works in cell units, with y also divided by squashY. Each point lies within jitter/2 of its
  // cell's centre, so for jitter up to 1 the 3 x 3 cells around (cu, cv) contain the nearest two
  // points.
  const float u = x / size_, v = y / (size_ * squashY_);
  const int cu = static_cast<int>(std::floor(u)), cv = static_cast<int>(std::floor(v));
  float best = 1e9f, second = 1e9f;
  float bx = 0, by = 0, sx = 0, sy = 0;
  int bestId = 0;
  for (int j = cv - 1; j <= cv + 1; ++j)
    for (int i = cu - 1; i <= cu + 1; ++i) {
      const uint32_t h = Hash(i, j, seed_);
      const float px = i + 0.5f + jitter_ * (Unit(h) - 0.5f);
      // Derives a second value from the same hash so the x and y offsets differ.
      const float py = j + 0.5f + jitter_ * (Unit(h >> 8 ^ h * 31u) - 0.5f);
      const float d = (px - u) * (px - u) + (py - v) * (py - v);
      // Tracks the smallest and second smallest squared distances; a new best pushes the old best
      // into second place.
      if (d < best) {
        second = best, sx = bx, sy = by;
        best = d, bx = px, by = py, bestId = static_cast<int>(h & 0x7FFFFFFF);
      } else if (d < second) {
        second = d, sx = px, sy = py;
      }
    }
  // Distance to the bisector between the two nearest points, in fat pixels.
  const float gx = sx - bx, gy = sy - by;
  const float gap = std::sqrt(gx * gx + gy * gy);
  // Distance to the bisector is (d2² - d1²) / (2|p2 - p1|). Example: points at 0 and 1, query at
  // 0.25 gives (0.5625 - 0.0625) / 2 = 0.25, the distance to 0.5.
  const float edge = gap > 0 ? (second - best) / (2 * gap) : 0;
  // The id masks off the sign bit so it is never negative.
  return {bestId, std::sqrt(best) * size_, edge * size_, bx * size_, by * size_ * squashY_};
}

// The rng is drawn in a fixed order (tone, hue, seed, missing), so one seed always yields the same
// wall.
void BlockWall::Add(int x0, int y0, int x1, int y1, Rng& rng, float missingChance) {
  Block b{x0,
          y0,
          x1,
          y1,
          static_cast<float>(rng.Uniform() * 2 - 1),
          static_cast<float>(rng.Uniform() * 2 - 1),
          static_cast<uint32_t>(rng.Next()),
          rng.Chance(missingChance)};
  const int id = static_cast<int>(blocks_.size());
  blocks_.push_back(b);
  // Writes the id into the block's rectangle clipped to the grid; pixels left uncovered keep -1
  // from the constructor and count as joints.
  for (int y = std::max(0, y0); y <= std::min(kGridH - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(kGridW - 1, x1); ++x) id_(x, y) = id;
}

BlockWall BlockWall::Bond(int courseHeight, int brickWidth, int jitter, int joint, uint32_t seed,
                          float missingChance) {
  BlockWall w;
  Rng rng(seed);
  int course = 0;
  // The first course starts up to courseHeight-1 above the top. Odd courses shift by half a brick,
  // and every course also shifts left by a random jitter plus a quarter brick, so bricks run past
  // the left edge. A block ends `joint` pixels short, e.g. width 28, joint 1 gives 27 pixels of
  // brick and 1 of mortar.
  for (int y = -rng.Range(0, courseHeight - 1); y < kGridH; y += courseHeight, ++course) {
    int x = -(course % 2 ? brickWidth / 2 : 0) - rng.Range(0, jitter) - brickWidth / 4;
    while (x < kGridW) {
      const int width = brickWidth + rng.Range(-jitter, jitter);
      w.Add(x, y, x + width - 1 - joint, y + courseHeight - 1 - joint, rng, missingChance);
      x += width;
    }
  }
  return w;
}

BlockWall BlockWall::Ashlar(int minHeight, int maxHeight, int minWidth, int maxWidth, int joint,
                            uint32_t seed) {
  BlockWall w;
  Rng rng(seed);
  // Each course draws one height for all its blocks; only the widths vary along it.
  for (int y = -rng.Range(0, minHeight); y < kGridH;) {
    const int height = rng.Range(minHeight, maxHeight);
    for (int x = -rng.Range(0, minWidth); x < kGridW;) {
      const int width = rng.Range(minWidth, maxWidth);
      w.Add(x, y, x + width - 1 - joint, y + height - 1 - joint, rng, 0);
      x += width;
    }
    y += height;
  }
  return w;
}

// A fixed lattice; the rng only feeds each block's tone, hue and seed.
BlockWall BlockWall::Squares(int width, int height, int joint, int offsetX, int offsetY, uint32_t seed) {
  BlockWall w;
  Rng rng(seed);
  for (int y = -offsetY; y < kGridH; y += height)
    for (int x = -offsetX; x < kGridW; x += width)
      w.Add(x, y, x + width - 1 - joint, y + height - 1 - joint, rng, 0);
  return w;
}

// Only sets the missing flag; the id grid is unchanged, so a block with its middle just outside
// the radius stays.
void BlockWall::KnockOut(float x, float y, float radius) {
  for (Block& b : blocks_)
    if (std::hypot((b.x0 + b.x1) / 2.f - x, (b.y0 + b.y1) / 2.f - y) < radius) b.missing = true;
}

int BlockWall::EdgeDistance(int x, int y) const {
  const int id = IdAt(x, y);
  if (id < 0) return -1;
  const Block& b = blocks_[id];
  // Distance to the nearest of the four inclusive sides, 0 on the block's outermost pixels.
  return std::min(std::min(x - b.x0, b.x1 - x), std::min(y - b.y0, b.y1 - y));
}

Field BlockHeight(const BlockWall& wall, float bevel, const Field& chip, float chipDepth) {
  Field h;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const int d = wall.EdgeDistance(x, y);
      if (d < 0) continue;
      // Chips are occasional bites out of the edge, not a ragged rim all round.
      const float eaten = d + 0.5f - Smoothstep(0.68f, 0.9f, chip(x, y)) * chipDepth;
      // Eaten-through pixels get 0 like the joints, so later code treats them as mortar.
      h(x, y) = eaten <= 0 ? 0 : 0.5f + 0.5f * Smoothstep(0, bevel, eaten);
    }
  return h;
}

void Crack(Field& f, float x, float y, float angle, float length, Rng& rng, float strength, int depth) {
  const float heading = angle;
  // Steps one fat pixel per iteration, its strength fading to half at the end; max keeps crossing
  // cracks from adding up.
  for (float t = 0; t < length; t += 1) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (f.Inside(ix, iy)) f(ix, iy) = std::max(f(ix, iy), strength * (1 - 0.5f * t / length));
    x += std::cos(angle);
    y += std::sin(angle);
    // It wanders, but keeps to its heading, as a crack does.
    angle += static_cast<float>(rng.Uniform() - 0.5) * 0.9f + (heading - angle) * 0.12f;
    // Forks only at depth 0 and 1, so there are at most two levels of branches, each with half the
    // remaining length and 0.8 of the strength.
    if (depth < 2 && rng.Chance(0.04)) {
      const float side = rng.Chance(0.5) ? 1.f : -1.f;
      Crack(f, x, y, angle + side * 0.9f, (length - t) * 0.5f, rng, strength * 0.8f, depth + 1);
    }
  }
}

void Drip(Field& f, float x, float y, float width, float length, Rng& rng, float strength) {
  float wobble = 0;
  for (float t = 0; t < length; t += 1) {
    const float left = 1 - t / length;
    // Width falls with the square root of the remaining length, never below 0.6. Example: width 2,
    // three quarters of the way along gives width 1.
    const float w = std::max(0.6f, width * std::sqrt(left));
    wobble += static_cast<float>(rng.Uniform() - 0.5) * 0.3f;
    // Damping the wobble pulls the run back towards x while it still wanders.
    wobble *= 0.95f;
    const float cx = x + wobble;
    for (int i = static_cast<int>(cx - w - 1); i <= static_cast<int>(cx + w + 1); ++i) {
      const float across = Clamp01(1 - std::fabs(i + 0.5f - cx) / (w + 0.5f));
      const int iy = static_cast<int>(y + t);
      if (f.Inside(i, iy)) f(i, iy) = std::max(f(i, iy), strength * (0.35f + 0.65f * left) * across);
    }
  }
}

void Blot(Field& f, float x, float y, float radius, float strength) {
  for (int j = static_cast<int>(y - radius); j <= static_cast<int>(y + radius); ++j)
    for (int i = static_cast<int>(x - radius); i <= static_cast<int>(x + radius); ++i) {
      if (!f.Inside(i, j)) continue;
      const float d = std::sqrt((i - x) * (i - x) + (j - y) * (j - y)) / radius;
      // Quadratic falloff 1 - d², strongest at the centre and 0 at the radius.
      if (d < 1) f(i, j) = std::max(f(i, j), strength * (1 - d * d));
    }
}

Picture FinishBackdrop(const Canvas& c, const Finish& k, uint32_t seed) {
  const Field wash = Noise(160, seed, 2);
  Picture p(kGridW * 2, kGridH * 2);
  const float cx = k.lightX * kGridW, cy = k.lightY * kGridH;
  // The grid's diagonal is 600, so reach is 330 fat pixels.
  const float reach = std::sqrt(static_cast<float>(kGridW * kGridW + kGridH * kGridH)) * 0.55f;
  const float span = k.ceiling - k.knee;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const float d = std::hypot(x - cx, y - cy) / reach;
      const float light = k.gain * (1 - k.falloff * Smoothstep(0.1f, 1.1f, d)) * (0.9f + 0.2f * wash(x, y));
      Rgbf v = c(x, y) * light;
      const float l = Luma(v);
      // Mixing towards the grey of the same luma leaves the luma at l, so l stays valid below.
      v = Lerp(Rgbf{l, l, l}, v, k.saturation);
      // Above the knee, luma maps to ceiling - span·exp(-(l - knee)/span): equal to the knee at l
      // = knee, never above the ceiling. Example: knee 96, ceiling 132, l = 132 gives about 118.8.
      // Scaling all channels keeps the hue.
      if (l > k.knee) v = v * ((k.ceiling - span * std::exp(-(l - k.knee) / span)) / l);
      auto channel = [](float value) { return Clamp255(static_cast<int>(value + 0.5f)); };
      const Colour out = NotBlack(Rgb(channel(v.r), channel(v.g), channel(v.b)));
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) p.SetPixel(2 * x + i, 2 * y + j, out);
    }
  return p;
}


Canvas Light(const Surface& s, float relief) {
  const Field lit = Relief(s.height, relief);
  Canvas out;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) out(x, y) = s.albedo(x, y) * std::clamp(1 + lit(x, y), 0.25f, 1.9f);
  return out;
}

void Tint(Canvas& c, const Field& amount, Rgbf colour, float strength) {
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x)
      if (amount(x, y) > 0) c(x, y) = Lerp(c(x, y), colour, Clamp01(amount(x, y) * strength));
}

void AddGlow(Canvas& c, const Field& amount, Rgbf colour) {
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x)
      if (amount(x, y) > 0) c(x, y) = c(x, y) + colour * amount(x, y);
}

Surface MasonrySurface(const BlockWall& wall, const MasonryLook& look, uint32_t seed) {
  const Field grain = Noise(look.grainScale, seed, 3);
  const Field chip = Noise(6, seed + 1, 2);
  const Field mottle = Noise(40, seed + 2, 3);
  Surface s{Canvas(), BlockHeight(wall, look.bevel, chip, look.chipDepth)};
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const int id = wall.IdAt(x, y);
      const float g = grain(x, y) - 0.5f;
      if (id >= 0 && wall[id].missing) {
        // Fallen out: the hollow behind, shadowed by the upper and left edges.
        const Block& b = wall[id];
        const float shade = Smoothstep(0, 6, static_cast<float>(std::min(x - b.x0, y - b.y0)));
        // The back of the wall shows through: another course, deep in shadow.
        const bool backJoint = (y + 3) % 9 == 0 || (x + ((y + 3) / 9 % 2) * 9 + 5) % 18 == 0;
        s.albedo(x, y) = look.hollow * ((0.55f + 0.45f * shade + 0.3f * g) * (backJoint ? 0.6f : 1.f));
        s.height(x, y) = -0.4f;
        continue;
      }
      // Height 0 covers both joints and chipped-out rims. A mortar gap between two fallen blocks,
      // found two pixels to each side, becomes hollow instead.
      if (s.height(x, y) <= 0) {
        // A joint between two fallen blocks has fallen with them.
        auto gone = [&](int i, int j) {
          const int n = wall.IdAt(i, j);
          return n >= 0 && wall[n].missing;
        };
        if ((gone(x - 2, y) && gone(x + 2, y)) || (gone(x, y - 2) && gone(x, y + 2))) {
          s.albedo(x, y) = look.hollow * (0.8f + 0.3f * g);
          s.height(x, y) = -0.4f;
        } else {
          s.albedo(x, y) = look.joint * (0.9f + 0.5f * g);
        }
        continue;
      }
      // Joints have height 0, so pixels reaching here lie on a block and id is not -1.
      const Block& b = wall[id];
      const Rgbf face = Lerp(look.face, look.faceAlt, 0.5f + 0.5f * b.hue);
      // Pits and flecks in the stone, one fat pixel each.
      const float fleck = UnitHash(y * kGridW + x, static_cast<int>(seed));
      // About 7% of pixels are darker pits and 4% brighter flecks.
      const float speck = fleck < 0.07f ? 0.82f : fleck > 0.96f ? 1.1f : 1.f;
      s.albedo(x, y) = face * ((1 + b.tone * look.toneSpread) * (1 + look.grain * g) *
                               (0.85f + 0.3f * mottle(x, y)) * speck);
      s.height(x, y) += 0.25f * look.grain * g;
    }
  return s;
}


void Carve(Surface& s, const Field& marks, float depth, float darken) {
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x)
      if (marks(x, y) > 0) {
        // Both the lowering and the darkening scale with the mark's strength.
        s.height(x, y) -= marks(x, y) * depth;
        s.albedo(x, y) = s.albedo(x, y) * (1 - darken * marks(x, y));
      }
}

Field Streaks(uint32_t seed, int count, float minLength, float maxLength, float width) {
  Field f;
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(rng.Uniform() * kGridW),
                y = static_cast<float>(rng.Uniform() * kGridH - 20);
    const float length = minLength + static_cast<float>(rng.Uniform()) * (maxLength - minLength);
    Drip(f, x, y, width * static_cast<float>(0.5 + rng.Uniform()), length, rng,
         static_cast<float>(0.5 + 0.5 * rng.Uniform()));
  }
  return f;
}

}  // namespace nw::picgen::backdrops
