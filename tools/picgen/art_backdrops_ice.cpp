// Ice: stacked blocks, a carved lattice, a faceted cave and deep black ice. Ice is drawn as
// something you see into: light enters at the top-left rim and fades with depth, with
// cracks, bubbles and frost hanging inside it.
#include <algorithm>
#include <cmath>

#include "art_backdrops_paint.h"

namespace nw::picgen::backdrops {
namespace {

constexpr float kPi = 3.14159265f;

// Bubbles trapped in the ice: small pale rings with a darker heart.
void Bubbles(Field& f, Rng& rng, int count, float x0, float y0, float x1, float y1) {
  for (int i = 0; i < count; ++i) {
    const float x = x0 + static_cast<float>(rng.Uniform()) * (x1 - x0);
    const float y = y0 + static_cast<float>(rng.Uniform()) * (y1 - y0);
    const float r = static_cast<float>(0.8 + rng.Uniform() * 1.4);
    for (int j = static_cast<int>(y - r - 1); j <= static_cast<int>(y + r + 1); ++j)
      for (int k = static_cast<int>(x - r - 1); k <= static_cast<int>(x + r + 1); ++k) {
        if (!f.Inside(k, j)) continue;
        const float d = std::hypot(k + 0.5f - x, j + 0.5f - y);
        // Pale inside, lit on the upper-left rim.
        if (d < r + 0.3f) f(k, j) = std::max(f(k, j), d > r - 0.8f && (k < x || j < y) ? 1.f : 0.35f);
      }
  }
}

}  // namespace

Canvas PaintIceCubeWall(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Bond(34, 42, 6, 2, s.seed);
  const Field frost = Noise(12, s.seed + 1, 3);
  const Field grain = Noise(3, s.seed + 2, 2);
  Field inner;  // cracks and bubbles hanging inside the blocks
  Rng rng(s.seed + 3);
  for (const Block& b : wall.blocks()) {
    const float bw = static_cast<float>(b.x1 - b.x0), bh = static_cast<float>(b.y1 - b.y0);
    if (rng.Chance(0.4))
      Crack(inner, b.x0 + static_cast<float>(rng.Uniform()) * bw,
            b.y0 + static_cast<float>(rng.Uniform()) * bh, static_cast<float>(rng.Uniform() * 2 * kPi),
            static_cast<float>(6 + rng.Uniform() * 14), rng, 0.7f);
    Bubbles(inner, rng, rng.Range(0, 4), b.x0 + 6.f, b.y0 + 6.f, b.x1 - 6.f, b.y1 - 6.f);
  }
  Surface surf;
  const Rgbf deep = Dim(z.shadow, 1.3f), body = Lerp(Dim(z.liquid, 0.55f), Dim(z.accent, 0.42f), 0.4f);
  const Rgbf pale = Lerp(Dim(z.stone, 0.62f), Dim(z.light, 0.45f), 0.3f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const int id = wall.IdAt(x, y);
      if (id < 0) {
        surf.albedo(x, y) = deep * (0.6f + 0.4f * grain(x, y));
        continue;
      }
      const Block& b = wall[id];
      const int u = x - b.x0, v = y - b.y0, w = b.x1 - b.x0, h = b.y1 - b.y0;
      const float fu = static_cast<float>(u) / w, fv = static_cast<float>(v) / h;
      // Light enters the cube and pools towards its upper left; the far corner stays deep.
      const float core = std::exp(-((fu - 0.35f) * (fu - 0.35f) + (fv - 0.3f) * (fv - 0.3f)) * 5);
      Rgbf c = Lerp(deep, body, Clamp01(0.5f + 0.15f * b.tone + 0.5f * core - 0.35f * (fu + fv - 1)));
      // The inner facet a few pixels in: lit along its top and left, dark along the rest.
      constexpr int kInset = 4;
      const bool insideFacet = u >= kInset && v >= kInset && u <= w - kInset && v <= h - kInset;
      if (insideFacet && (u == kInset || v == kInset)) c = Lerp(c, pale, 0.35f);
      if (insideFacet && (u == w - kInset || v == h - kInset)) c = c * 0.75f;
      // A glossy streak over the upper-left corner.
      if (u + v >= 8 && u + v <= 10 && u > 1 && v > 1) c = Lerp(c, pale, 0.4f);
      // Frost clouds the lower part of the cube.
      c = Lerp(c, pale * 0.85f, 0.4f * Smoothstep(0.5f, 0.8f, frost(x, y)) * Clamp01(fv * 1.2f - 0.1f));
      c = Lerp(c, pale, 0.55f * inner(x, y));
      surf.albedo(x, y) = c;
      surf.height(x, y) = 0.4f + 0.6f * Smoothstep(0, 2.5f, static_cast<float>(wall.EdgeDistance(x, y)));
    }
  return Light(surf, 0.9f);
}

Canvas PaintPatternedIce(const Setting& s) {
  const ZonePalette& z = s.zone;
  constexpr float kPitch = 46;  // the lattice of carved diamonds, in its own diagonal units
  const Field frost = Noise(16, s.seed + 1, 3);
  const Field cloud = Noise(80, s.seed + 2, 3);
  const Field grain = Noise(3, s.seed + 3, 2);
  // A snowflake carved in frost at the heart of every diamond.
  Field flakes;
  auto line = [&flakes](float x0, float y0, float x1, float y1, float value) {
    const int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      const int px = static_cast<int>(x0 + (x1 - x0) * t), py = static_cast<int>(y0 + (y1 - y0) * t);
      if (flakes.Inside(px, py)) flakes(px, py) = std::max(flakes(px, py), value);
    }
  };
  for (int i = -12; i < 24; ++i)
    for (int j = -12; j < 24; ++j) {
      const float a = i + 0.5f, b = j + 0.5f;
      const float cx = (a + b) * kPitch / 2, cy = (a - b) * kPitch / 2;
      if (cx < -20 || cy < -20 || cx > kGridW + 20 || cy > kGridH + 20) continue;
      const float size = 8 + 3 * UnitHash(i * 97 + j, 5);
      for (int k = 0; k < 6; ++k) {
        const float ang = k * kPi / 3 + kPi / 6;
        const float ex = cx + size * std::cos(ang), ey = cy + size * std::sin(ang);
        line(cx, cy, ex, ey, 1);
        const float mx = cx + size * 0.55f * std::cos(ang), my = cy + size * 0.55f * std::sin(ang);
        for (const float side : {-0.8f, 0.8f})
          line(mx, my, mx + 3.5f * std::cos(ang + side), my + 3.5f * std::sin(ang + side), 0.8f);
      }
    }
  Surface surf;
  const Rgbf deep = Dim(z.shadow, 1.4f), body = Lerp(Dim(z.liquid, 0.48f), Dim(z.accent, 0.36f), 0.3f);
  const Rgbf pale = Lerp(Dim(z.stone, 0.6f), Dim(z.light, 0.45f), 0.3f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const float a = (x + y) / kPitch, b = (x - y) / kPitch;
      const float fa = a - std::floor(a), fb = b - std::floor(b);
      const int id = static_cast<int>(std::floor(a)) * 977 + static_cast<int>(std::floor(b));
      const float groove = std::min({fa, 1 - fa, fb, 1 - fb}) * kPitch * 0.7071f;
      // Each diamond is its own slab: lighter towards its upper corner, frosted here and there.
      const float up = 1 - (fa + (1 - fb)) * 0.5f;
      const float light =
          Clamp01((0.3f + 0.35f * cloud(x, y) + 0.3f * up) * (0.85f + 0.3f * UnitHash(id, 1)));
      Rgbf c = Lerp(deep, body, light);
      c = Lerp(c, pale * 0.8f, 0.35f * Smoothstep(0.55f, 0.85f, frost(x, y)));
      c = Lerp(c, pale, 0.45f * flakes(x, y));
      // The carved groove: dark in its bottom, with a pale lip on the lower side.
      if (groove < 1.2f)
        c = deep * 0.8f;
      else if (groove < 2.4f)
        c = Lerp(c, pale, 0.2f);
      surf.albedo(x, y) = c * (0.95f + 0.1f * grain(x, y));
      surf.height(x, y) = 0.5f + 0.5f * Smoothstep(0, 3, groove) - 0.15f * flakes(x, y);
    }
  Field cracks;
  Rng rng(s.seed + 4);
  for (int i = 0; i < 12; ++i)
    Crack(cracks, static_cast<float>(rng.Uniform() * kGridW), static_cast<float>(rng.Uniform() * kGridH),
          static_cast<float>(rng.Uniform() * 2 * kPi), static_cast<float>(10 + rng.Uniform() * 30), rng);
  Tint(surf.albedo, cracks, pale, 0.45f);
  return Light(surf, 0.9f);
}

Canvas PaintIceCave(const Setting& s) {
  const ZonePalette& z = s.zone;
  // A wall of big crystal shards, each a flat face tilted its own way, so each catches its
  // own gradient of light; hollows run back into the dark between them.
  const Cells shards(34, 1.0f, s.seed, 1.4f);
  const Field depth = Noise(120, s.seed + 2, 3);
  const Field glow = Noise(60, s.seed + 3, 3);
  const Field grain = Noise(3, s.seed + 4, 2);
  Surface surf;
  const Rgbf deep = Dim(z.shadow, 1.1f), body = Lerp(Dim(z.liquid, 0.5f), Dim(z.accent, 0.38f), 0.3f);
  const Rgbf pale = Lerp(Dim(z.stone, 0.6f), Dim(z.light, 0.45f), 0.3f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const CellInfo ci = shards.At(static_cast<float>(x), static_cast<float>(y));
      const float angle = UnitHash(ci.id, 1) * 2 * kPi;
      const float slope = ((x - ci.cx) * std::cos(angle) + (y - ci.cy) * std::sin(angle)) / 40;
      const float face = 0.4f + 0.25f * (UnitHash(ci.id, 2) - 0.5f) + slope;
      const float far = Smoothstep(0.42f, 0.25f, depth(x, y));
      Rgbf c = Lerp(deep, body, Clamp01(face));
      // Where the ice is thin, light from beyond shines through it.
      c = Lerp(c, Lerp(body, pale, 0.5f), 0.45f * Smoothstep(0.6f, 0.8f, glow(x, y)));
      if (ci.edgeDistance < 1) c = Lerp(c, pale, 0.3f);  // the sharp edge between two faces
      c = Lerp(c, deep * 0.7f, 0.8f * far);
      surf.albedo(x, y) = c * (0.95f + 0.1f * grain(x, y));
      surf.height(x, y) = Smoothstep(0, 3, ci.edgeDistance) * 0.3f - 0.6f * far;
    }
  // Icicles hang from the roof.
  Rng rng(s.seed + 5);
  for (float x = -4; x < kGridW; x += 3 + static_cast<float>(rng.Uniform() * 10)) {
    const float length = static_cast<float>(8 + rng.Uniform() * rng.Uniform() * 90),
                width = static_cast<float>(1.5 + rng.Uniform() * 4);
    for (int j = 0; j < length; ++j) {
      const float half = width * (1 - j / length);
      for (int i = static_cast<int>(-half); i <= static_cast<int>(half); ++i) {
        const int px = static_cast<int>(x) + i;
        if (!surf.albedo.Inside(px, j)) continue;
        const float across = (i + half) / (2 * half + 1);  // lit on its left side
        surf.albedo(px, j) = Lerp(body, pale, 0.65f * (1 - across)) * (0.65f + 0.35f * (1 - j / length));
        surf.height(px, j) = 1.5f;
      }
    }
  }
  return Light(surf, 0.9f);
}

Canvas PaintDarkIce(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Ashlar(40, 64, 50, 110, 2, s.seed);
  const Field cloud = Noise(50, s.seed + 1, 4);
  const Field grain = Noise(3, s.seed + 3, 2);
  // Inside each slab: a fracture plane or two, seen edge-on as a bright line with the plane
  // itself a pale sheet fading away to one side, and strings of bubbles that froze rising.
  Field fractures, sheets;
  Rng rng(s.seed + 4);
  for (int id = 0; id < static_cast<int>(wall.blocks().size()); ++id) {
    const Block& b = wall[id];
    for (int k = rng.Range(0, 2); k > 0; --k) {
      const float x = static_cast<float>(rng.Range(b.x0, b.x1)),
                  y = static_cast<float>(rng.Range(b.y0, b.y1));
      const float angle = static_cast<float>(rng.Uniform() * kPi),
                  length = static_cast<float>(20 + rng.Uniform() * 50);
      const float depth = static_cast<float>(5 + rng.Uniform() * 8), side = rng.Chance(0.5) ? 1.f : -1.f;
      const float nx = -std::sin(angle) * side, ny = std::cos(angle) * side;
      for (float t = -length / 2; t < length / 2; t += 0.5f) {
        const float along = 1 - std::fabs(2 * t / length);
        for (float d = 0; d < depth; d += 0.5f) {
          const int ix = static_cast<int>(x + t * std::cos(angle) + d * nx);
          const int iy = static_cast<int>(y + t * std::sin(angle) + d * ny);
          if (!fractures.Inside(ix, iy) || wall.IdAt(ix, iy) != id) continue;
          if (d < 0.5f) fractures(ix, iy) = std::max(fractures(ix, iy), along);
          sheets(ix, iy) = std::max(sheets(ix, iy), along * (1 - d / depth));
        }
      }
    }
    if (rng.Chance(0.5)) {
      const float x = static_cast<float>(rng.Range(b.x0 + 5, b.x1 - 5));
      float y = static_cast<float>(b.y1 - 5);
      for (int k = rng.Range(3, 8); k > 0 && y > b.y0 + 4;
           --k, y -= static_cast<float>(3 + rng.Uniform() * 4))
        if (fractures.Inside(static_cast<int>(x + std::sin(y)), static_cast<int>(y)))
          fractures(static_cast<int>(x + std::sin(y)), static_cast<int>(y)) = 0.9f;
    }
  }
  const Field haze = Blur(Blur(fractures, 2), 2);
  Surface surf;
  const Rgbf deep = Dim(z.shadow, 1.0f), body = Lerp(Dim(z.liquid, 0.4f), Rgbf{40, 34, 90}, 0.3f);
  const Rgbf pale = Dim(z.stone, 0.5f);
  const Rgbf frostJoint = Lerp(deep, pale, 0.35f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const int id = wall.IdAt(x, y);
      if (id < 0) {
        surf.albedo(x, y) = frostJoint * (0.8f + 0.4f * grain(x, y));
        continue;
      }
      const Block& b = wall[id];
      // Black, glassy ice: murky depths, a long soft reflection across the wall.
      const float u = x + 0.5f * y + 10 * b.tone;
      const float sheen = std::exp(-std::pow((std::fmod(u + 2000, 300.f) - 150) / 30, 2.f));
      const float inward = Smoothstep(0, 14, static_cast<float>(wall.EdgeDistance(x, y)));
      Rgbf c = Lerp(deep, body, Clamp01(0.1f + 0.7f * cloud(x, y) * (0.6f + 0.4f * inward) + 0.1f * b.tone));
      c = Lerp(c, pale * 0.6f, 0.35f * sheen);
      c = Lerp(c, pale, Clamp01(0.6f * fractures(x, y) + 0.3f * sheets(x, y) + 1.5f * haze(x, y)));
      surf.albedo(x, y) = c * (0.95f + 0.1f * grain(x, y));
      surf.height(x, y) = 0.5f + 0.5f * Smoothstep(0, 2.5f, static_cast<float>(wall.EdgeDistance(x, y)));
    }
  return Light(surf, 0.8f);
}

}  // namespace nw::picgen::backdrops
