// Liquids: swimmable water (and its cousins) with a moving bright surface line, the deadly
// pools, falls, and the creatures of the drowned ruins.
#include <algorithm>
#include <cmath>

#include "art_tilesets_parts.h"

namespace nw::picgen::tiles {
namespace {

double Wave(int f, double cycles, double offset) { return std::sin(kTau * (Phase(f) * cycles + offset)); }

// The surface line of column i in frame f: two waves travelling opposite ways, both a whole
// number of periods across the tile so neighbouring tiles join.
int SurfaceY(int i, int f, const LiquidLook& l) {
  const double x = i / static_cast<double>(kTile);
  double y = 8;
  if (l.kind == LiquidLook::kQuicksand)
    return static_cast<int>(std::lround(8 + 0.9 * std::sin(kTau * (x - Phase(f)))));
  y += 1.6 * std::sin(kTau * (2 * x + Phase(f)));
  y += 0.9 * std::sin(kTau * (3 * x - 2 * Phase(f)) + 1.3);
  return static_cast<int>(std::lround(y));
}

// The colour of the liquid's body at (i, j) in frame f, `depth` pixels under the surface.
Colour Body(const LiquidLook& l, int i, int j, int f, int depth, uint32_t seed) {
  const Ramp& r = l.body;
  switch (l.kind) {
    case LiquidLook::kWater: {
      // Caustic lines drifting along: a noise shifted a whole tile over the loop.
      const double n1 = TileNoise(i + 5.0 * f, j, 4, seed), n2 = TileNoise(i - 5.0 * f, j + 7, 4, seed + 1);
      if (std::abs(n1 - n2) < 0.025 && ((i + j) & 1)) return r[3];
      const double shade = 0.48 + 0.25 * (n1 - 0.5) - std::min(depth, 30) * 0.002;
      return DitherTone(r, shade, i, j, 1, 3);
    }
    case LiquidLook::kQuicksand: {
      // Grains sinking one pixel a frame; each column has its own phase, so the 8-pixel
      // period does not show.
      const int off = static_cast<int>(Hash01(i, 0, seed) * 8);
      const int g = (((j - f + off) % 8) + 8) % 8;
      if (g == 0 && Hash01(i, 1, seed) > 0.55) return Hash01(i, 2, seed) > 0.5 ? r[4] : r[1];
      const double n = TileNoise(i, j, 5, seed);
      return DitherTone(r, 0.35 + 0.4 * n, i, j, 1, 3);
    }
    case LiquidLook::kData: {
      // Blocks of four pixels flickering at random, one value a frame.
      const double h = Hash01(i / 4 + 97 * (j / 4), f, seed);
      if (h > 0.94) return r[4];
      if (h > 0.84) return r[3];
      return TileNoise(i, j, 4, seed) > 0.5 ? r[2] : Mix(r[2], r[1], 0.5);
    }
    case LiquidLook::kLava:
    case LiquidLook::kAcid: {
      // Churning in place: two noise fields blended back and forth over the loop.
      const double w = 0.5 + 0.5 * std::cos(kTau * Phase(f));
      const double n = w * TileFractal(i, j, 3, seed, 2) + (1 - w) * TileFractal(i, j, 3, seed + 5, 2);
      if (std::abs(n - 0.47) < 0.018) return l.foam;  // hot seams between the plates
      if (l.kind == LiquidLook::kLava) {
        if (n < 0.4) return n < 0.33 ? Mix(r[0], Rgb(60, 24, 24), 0.5) : r[0];  // cooling crust
        if (n < 0.47) return r[1];
        if (n < 0.56) return r[2];
        return n < 0.64 ? r[3] : r[4];
      }
      if (n < 0.4) return r[1];
      if (n < 0.55) return r[2];
      return n < 0.64 ? r[3] : r[4];
    }
  }
  return r[2];
}

// Bubbles rising to the surface and bursting: x, the frame it starts, its size.
struct Bubble {
  int x, start, size;
};

void PoolBubbles(const Cell& c, int f, const LiquidLook& l, const Bubble* bubbles, int count) {
  const Ramp& r = l.body;
  for (int b = 0; b < count; ++b) {
    const int t = ((f - bubbles[b].start) % kFrames + kFrames) % kFrames;
    const int x = bubbles[b].x, s = SurfaceY(x, f, l);
    if (t < 4) {
      // A dome swelling on the surface.
      const double rad = 1.0 + t * bubbles[b].size / 3.0;
      c.Disc(x + 0.5, s + 0.5, rad + 1, rad, r[3]);
      c.Disc(x, s, rad, rad - 0.5, r[4]);
      c.Set(x - 1, s - static_cast<int>(rad) + 1, l.foam);
    } else if (t < 6) {
      // Burst: droplets flying up.
      const int h = (t - 3) * 3;
      c.Set(x - 3 - t, s - h, r[4]);
      c.Set(x + 3 + t, s - h, r[4]);
      c.Set(x, s - h - 2, l.foam);
    }
  }
}

}  // namespace

void OutlineCell(const Cell& c) { OutlineBlock(c.picture(), c.x(), c.y(), kTile, kTile); }

LiquidLook LiquidOfZone(const TileColours& k) {
  LiquidLook l;
  l.body = k.liquid;
  l.foam = Mix(k.light[4], kWhite, 0.5);
  switch (k.zone) {
    case 1:
      l.body = MakeRamp(Rgb(48, 104, 118));
      l.foam = Rgb(220, 236, 226);
      break;
    case 2: l.floatingBits = true, l.bits = Rgb(236, 248, 255); break;
    case 3:
      l.body = MakeRamp(Rgb(96, 124, 58));
      l.foam = Rgb(214, 236, 150);
      break;
    case 4: l.foam = Rgb(255, 170, 170); break;
    case 5:
      l.kind = LiquidLook::kData;
      l.body = MakeRamp(Rgb(30, 180, 200));
      l.foam = Rgb(220, 255, 255);
      break;
    case 7: l.body = MakeRamp(Mix(kZonePalettes[7].liquid, Rgb(110, 140, 230), 0.45)); break;
    case 8:
      l.body = MakeRamp(Rgb(54, 96, 112));
      l.floatingBits = true, l.bits = Rgb(90, 170, 70);
      break;
    case 9:
      l.kind = LiquidLook::kQuicksand;
      l.body = MakeRamp(Rgb(196, 156, 86));
      l.foam = Rgb(250, 226, 170);
      break;
    default: break;
  }
  return l;
}

LiquidLook HazardOfZone(const TileColours& k) {
  LiquidLook l;
  switch (k.zone) {
    case 3:
      l.kind = LiquidLook::kAcid, l.body = MakeRamp(Rgb(150, 220, 40)), l.foam = Rgb(236, 255, 170);
      break;
    case 4:
      l.kind = LiquidLook::kAcid, l.body = MakeRamp(Rgb(196, 200, 50)), l.foam = Rgb(250, 250, 180);
      break;
    case 5:
      l.kind = LiquidLook::kAcid, l.body = MakeRamp(Rgb(230, 50, 200)), l.foam = Rgb(255, 220, 250);
      break;
    default:
      l.kind = LiquidLook::kLava, l.body = MakeRamp(Rgb(240, 96, 24)), l.foam = Rgb(255, 236, 140);
      break;
  }
  return l;
}

void LiquidSurface(const Cell& c, int f, const LiquidLook& l, uint32_t seed) {
  const Ramp& r = l.body;
  for (int i = 0; i < kTile; ++i) {
    const int s = SurfaceY(i, f, l);
    for (int j = s; j < kTile; ++j) {
      Colour col;
      if (j == s)
        col = l.foam;
      else if (j == s + 1)
        col = r[4];
      else if (j == s + 2)
        col = r[3];
      else
        col = Body(l, i, j, f, j - s, seed);
      c.Set(i, j, col);
    }
    // Glints riding the crests.
    if (s <= 7 && Hash01(i / 3, f, seed + 4) > 0.6) c.Set(i, s - 1, l.foam);
  }
  if (l.kind == LiquidLook::kLava || l.kind == LiquidLook::kAcid) {
    const Bubble bubbles[2] = {{10, 0, 3}, {29, 4, 2}};
    PoolBubbles(c, f, l, bubbles, 2);
    if (l.kind == LiquidLook::kAcid) {
      // Fumes curling up off the surface.
      for (int p = 0; p < 3; ++p) {
        const int x = 6 + p * 13, y = SurfaceY(x, f, l) - 2 - ((f * 2 + p * 5) % 8);
        c.Set(x + static_cast<int>(std::lround(Wave(f, 1, p * 0.3))), y, r[3]);
      }
    }
  }
  if (l.floatingBits) {
    // Floes or lily pads bobbing on the waves.
    for (int b = 0; b < 2; ++b) {
      const int x = b == 0 ? 6 : 24, w = b == 0 ? 9 : 7;
      const int s = SurfaceY(x + w / 2, f, l);
      for (int i = 0; i < w; ++i) {
        c.Set(x + i, s - 1, l.bits);
        c.Set(x + i, s, Scale(l.bits, 0.8));
        c.Set(x + i, s + 1, Scale(l.bits, 0.55));
      }
      c.Set(x + 1, s - 1, Mix(l.bits, kWhite, 0.5));
    }
  }
  if (l.kind == LiquidLook::kLava || l.kind == LiquidLook::kAcid || l.floatingBits) OutlineCell(c);
}

void LiquidDeep(const Cell& c, int f, const LiquidLook& l, uint32_t seed) {
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) c.Set(i, j, Body(l, i, j, f, 30, seed));
  if (l.kind == LiquidLook::kAcid || l.kind == LiquidLook::kLava) {
    // Bubbles rising through it, five pixels a frame: a whole tile over the loop.
    for (int b = 0; b < 3; ++b) {
      const int x = 5 + b * 13, y = ((30 - 5 * f + b * 13) % kTile + kTile) % kTile;
      c.Disc(x + 0.5, y + 0.5, 1.6, 1.6, l.body[1]);
      c.Set(x, y, l.body[4]);
    }
  }
}

void LiquidFall(const Cell& c, int f, const LiquidLook& l, uint32_t seed) {
  const Ramp& r = l.body;
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      // Long streaks pouring down a whole tile over the loop.
      const double n =
          0.7 * TileNoise2(i, j - 5.0 * f, 20, 2, seed) + 0.3 * TileNoise2(i, j - 5.0 * f, 10, 4, seed + 1);
      Colour col;
      if (n > 0.68)
        col = l.foam;
      else if (n > 0.58)
        col = r[4];
      else if (n > 0.46)
        col = r[3];
      else if (n > 0.32)
        col = r[2];
      else
        col = r[1];
      if (l.kind == LiquidLook::kQuicksand && Hash01(i, (j - 5 * f + 400) % kTile, seed) > 0.93) col = r[1];
      c.Set(i, j, col);
    }
}

void SeaUrchins(const Cell& c, int f, const TileColours& k) {
  LiquidDeep(c, f, LiquidOfZone(k), 601);
  const Ramp body = MakeRamp(Rgb(110, 50, 120)), spine = MakeRamp(Rgb(240, 170, 230));
  for (int u = 0; u < 2; ++u) {
    const double cx = u == 0 ? 11.5 : 28.5, cy = u == 0 ? 32 : 34, rad = u == 0 ? 6 : 5;
    for (int s = 0; s < 13; ++s) {
      const double a = kTau * (0.5 + s / 24.0) + 0.06 * std::sin(kTau * Phase(f) + s + u);
      const double len = rad + 6 + 1.5 * std::sin(s * 2.3 + u + kTau * Phase(f));
      const double ex = cx + len * std::cos(a), ey = cy + len * std::sin(a);
      c.Line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(ex), static_cast<int>(ey),
             kOutline);
      c.Line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(ex), static_cast<int>(ey) + 0,
             spine[3]);
      c.Set(static_cast<int>(ex), static_cast<int>(ey), spine[4]);
    }
    c.Disc(cx, cy, rad + 1, rad + 0.5, kOutline);
    c.Disc(cx, cy, rad, rad - 0.5, body[2]);
    c.Disc(cx - 1.5, cy - 1.5, rad * 0.5, rad * 0.4, body[3]);
    c.Set(static_cast<int>(cx - 2), static_cast<int>(cy - 3), body[4]);
  }
}

void Jellyfish(const Cell& c, int f, const TileColours& k) {
  LiquidDeep(c, f, LiquidOfZone(k), 602);
  const Ramp bell = MakeRamp(Rgb(236, 120, 200));
  // It pulses: the bell squeezes and the whole creature rises, then sinks back.
  const double squeeze = 0.5 + 0.5 * std::cos(kTau * Phase(f));
  const double cx = 19.5, cy = 14 + 3 * std::sin(kTau * Phase(f));
  const double rx = 10 - 2.5 * squeeze, ry = 7 + 1.5 * squeeze;
  for (int t = 0; t < 5; ++t) {
    const double x0 = cx - rx + 2 + t * (rx - 2) / 2;
    for (int j = 0; j < 16; ++j) {
      const int x = static_cast<int>(std::lround(x0 + 1.5 * std::sin(kTau * Phase(f) + j * 0.45 + t)));
      c.Set(x, static_cast<int>(cy) + 2 + j, j % 3 == 0 ? bell[4] : bell[2]);
    }
  }
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      const double u = (i + 0.5 - cx) / rx, v = (j + 0.5 - cy) / ry;
      if (v > 0.35 || u * u + v * v > 1) continue;
      const double edge = u * u + v * v;
      c.Set(i, j, edge > 0.75 ? bell[1] : DitherTone(bell, 0.75 - 0.35 * (u + v + 0.3), i, j, 2, 4));
    }
  c.Fill(static_cast<int>(cx - rx), static_cast<int>(cy + ry * 0.35), static_cast<int>(cx + rx),
         static_cast<int>(cy + ry * 0.35), bell[3]);
  c.Set(static_cast<int>(cx - rx * 0.4), static_cast<int>(cy - ry * 0.5), kWhite & 0xFEFEFE);
}

void BubblingWater(const Cell& c, int f, const TileColours& k) {
  const LiquidLook l = LiquidOfZone(k);
  LiquidDeep(c, f, l, 603);
  for (int b = 0; b < 5; ++b) {
    const int x = 4 + b * 8 + static_cast<int>(std::lround(1.2 * std::sin(kTau * Phase(f) + b)));
    const int y = ((36 - 5 * f - b * 9) % kTile + kTile) % kTile;
    const double rad = 1.2 + (b % 3) * 0.6;
    c.Disc(x + 0.5, y + 0.5, rad + 0.6, rad + 0.6, l.body[4]);
    c.Disc(x + 0.5, y + 0.5, rad - 0.3, rad - 0.3, l.body[2]);
    c.Set(x, y - 1, l.foam);
  }
}

}  // namespace nw::picgen::tiles
