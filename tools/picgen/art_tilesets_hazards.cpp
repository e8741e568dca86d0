// Deadly tiles: spikes in four directions, and each zone's own traps. They are bright, sharp
// and fill most of their cell, so what kills looks like it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art_tilesets_parts.h"
#include "art_tilesets_sheets.h"

namespace nw::picgen::tiles {
namespace {

// Used only by SnappingPlant, where it shapes how thick each jaw is along its length.
constexpr double kPi = std::numbers::pi;
// The near-white highlight shared by the spike glint, the laser pulse, the ice shard glint and the
// spear points.
const Colour kSpark = Rgb(255, 255, 250);

// Maps spike coordinates (u along the wall, v out of it) to the cell.
void SpikeCoords(Facing facing, int u, int v, int& i, int& j) {
  // i is the column and j the row. Pointing right, v grows from column 0, so the strip hugs the
  // left edge. Up puts v = 0 on the bottom row so the spikes rise, down puts it on the top row,
  // and left puts it on the right column.
  i = v, j = u;  // pointing right
  if (facing == Facing::kUp)
    i = u, j = kTile - 1 - v;
  else if (facing == Facing::kDown)
    i = u, j = v;
  else if (facing == Facing::kLeft)
    i = kTile - 1 - v, j = u;
}

// blade colours the body of each spike and base colours the strip it stands in. tip replaces blade
// once the fraction up the spike reaches tipFrom.
struct SpikeLook {
  Ramp blade, base;
  Ramp tip;
  // The fraction t in Spikes peaks at (kHeight - 1 - kBase) / (kHeight - kBase) = 30/31, so the
  // default 1.0 never shows the tip colour. Only the glint uses tip then.
  double tipFrom = 1.0;  // the fraction of the height from which the tip colour takes over
  int width = 10;        // base width of one spike
};

// Starts from steel blades and tips on a strip in the zone's trim, then overrides per zone. Zones
// without a case keep those defaults, and zones 3 and 6 share one look.
SpikeLook SpikesOfZone(const TileColours& k) {
  SpikeLook s{SteelRamp(), k.trim, SteelRamp()};
  switch (k.zone) {
    case 1: s.tip = MakeRamp(Rgb(255, 150, 40)), s.tipFrom = 0.72; break;
    case 2: s.blade = k.light, s.tip = k.light, s.base = k.accent; break;
    case 3:
    case 6: s.blade = MakeRamp(Rgb(200, 152, 112)), s.tipFrom = 0.55; break;
    case 4: s.blade = BoneRamp(), s.tip = BoneRamp(), s.base = MakeRamp(kZonePalettes[4].accent); break;
    case 5:
      s.blade = MakeRamp(Rgb(255, 120, 236)), s.tip = MakeRamp(Rgb(230, 250, 255)), s.tipFrom = 0.75;
      break;
    case 7: s.blade = BoneRamp(), s.tip = BoneRamp(), s.base = GoldRamp(); break;
    case 8:
      s.blade = MakeRamp(Rgb(176, 130, 80)), s.tip = MakeRamp(Rgb(230, 206, 160)), s.tipFrom = 0.7,
      s.width = 8;
      break;
    case 9: s.blade = MakeRamp(Rgb(228, 208, 160)), s.tip = MakeRamp(Rgb(250, 240, 214)); break;
    default: break;
  }
  return s;
}

}  // namespace

// Draws a kBase-deep strip along the wall, then a row of tapering spikes out to kHeight. Every
// pixel goes through SpikeCoords, so one drawing serves all four facings.
void Spikes(const Cell& c, int f, const TileColours& k, Facing facing) {
  const SpikeLook s = SpikesOfZone(k);
  constexpr int kBase = 5, kHeight = 36;
  auto put = [&](int u, int v, Colour col) {
    int i, j;
    SpikeCoords(facing, u, v, i, j);
    c.Set(i, j, col);
  };
  // The strip they are set in.
  for (int u = 0; u < kTile; ++u)
    for (int v = 0; v < kBase; ++v) {
      // The row farthest from the wall is brightest (base[4]) and the wall row darkest of the
      // three (base[1]). Every tenth column takes base[0] as a seam.
      const int shade = v == kBase - 1 ? 4 : v == 0 ? 1 : 2;
      put(u, v, s.base[(u % 10 == 9) ? 0 : shade]);
    }
  const int count = kTile / s.width;
  // Leftover width is split evenly on both sides. For example, a 42-wide tile with 10-wide spikes
  // gives count 4 and margin 1.
  const int margin = (kTile - count * s.width) / 2;
  for (int n = 0; n < count; ++n) {
    // The middle of this spike's span: with margin 0 and width 10, spike 0 centres at 4.5.
    const double centre = margin + n * s.width + (s.width - 1) / 2.0;
    for (int v = kBase; v < kHeight; ++v) {
      // The half-width falls linearly from width/2 at the strip to 0 at kHeight. At width 10 and v
      // = 20, it is 5 * (1 - 15/31) ≈ 2.58.
      const double half = (s.width / 2.0) * (1.0 - static_cast<double>(v - kBase) / (kHeight - kBase));
      const double t = static_cast<double>(v - kBase) / (kHeight - kBase);
      const Ramp& r = t >= s.tipFrom ? s.tip : s.blade;
      for (int u = margin + n * s.width; u < margin + (n + 1) * s.width; ++u) {
        // Signed distance of the pixel's centre from the spike's middle, negative on the low-u
        // side.
        const double d = u + 0.5 - (centre + 0.5);
        if (std::abs(d) > half) continue;
        // The side toward the top left catches the light, the ridge shines.
        Colour col = d < -0.6 ? r[3] : d < 0.5 ? r[4] : d < half - 1 ? r[1] : r[0];
        // Flattens the foot of each spike to r[1] where it meets the strip.
        if (v == kBase && std::abs(d) > half - 1.5) col = r[1];
        put(u, v, col);
      }
    }
    // A glint running from spike to spike.
    if (f % 2 == 0 && f / 2 == n % 4) {
      // A small cross four pixels short of the tip: a kSpark centre, with tip[4] above and to each
      // side.
      const int u = static_cast<int>(centre);
      put(u, kHeight - 4, kSpark);
      put(u, kHeight - 6, s.tip[4]);
      put(u - 1, kHeight - 4, s.tip[4]);
      put(u + 1, kHeight - 4, s.tip[4]);
    }
  }
  // Outlining comes last so the outline lands on the finished cell.
  OutlineCell(c);
}

// Three beams run the full length of the cell at offsets 7, 20 and 33. vertical only swaps which
// axis is along and which across.
void LaserFence(const Cell& c, int f, bool vertical) {
  const Ramp red = MakeRamp(Rgb(240, 40, 60));
  const Colour core = Rgb(255, 230, 236);
  for (int b = 0; b < 3; ++b) {
    const int across = 7 + b * 13;
    // Each beam flickers in width and carries a bright pulse along.
    const bool thick = Hash01(b, f, 77) > 0.35;
    for (int along = 0; along < kTile; ++along) {
      // The pulse moves 5 pixels per frame and each beam is shifted by 13. Adding kTile before the
      // second modulo keeps the result in [0, kTile), because C++ % keeps the sign of a negative
      // left side.
      const int pulse = (((along - 5 * f - b * 13) % kTile) + kTile) % kTile;
      auto put = [&](int off, Colour col) {
        if (vertical)
          c.Set(across + off, along, col);
        else
          c.Set(along, across + off, col);
      };
      // Thick beams draw their outer columns everywhere. Thin ones skip every fourth pixel, and
      // the gap moves with f.
      if (thick || (along + f) % 4) {
        // The outer columns alternate red[1] and 0 every two pixels, with the two sides in
        // opposite phase.
        put(-2, ((along / 2 + f) & 1) ? red[1] : 0);
        put(2, ((along / 2 + f + 1) & 1) ? red[1] : 0);
      }
      put(-1, red[3]);
      put(1, red[3]);
      put(0, pulse < 4 ? kSpark : core);
      // Near the pulse the outer columns flare to red[4], overwriting the alternation drawn above.
      if (pulse < 3) put(-2, red[4]), put(2, red[4]);
    }
  }
}

// Six shards rise from the bottom edge as triangles leaning by lean. Later entries overdraw
// earlier ones, so the small sixth shard sits in front.
void IceShards(const Cell& c, int f, const TileColours& k) {
  const Ramp& r = k.light;
  const Ramp& a = k.accent;
  struct Shard {
    double x, width, height, lean;
  };
  const Shard shards[6] = {{4, 7, 24, -0.35}, {12, 8, 34, -0.1}, {19, 7, 28, 0.15},
                           {26, 9, 36, 0.05}, {33, 7, 22, 0.4},  {8, 5, 14, 0.6}};
  for (const Shard& s : shards) {
    // The tip is offset sideways by lean times height. For the first shard, tipX = 4 - 0.35 * 24 =
    // -4.4 and tipY = kTile - 24.
    const double tipX = s.x + s.lean * s.height, tipY = kTile - s.height;
    Mask m;
    m.Triangle(s.x - s.width / 2, kTile, s.x + s.width / 2, kTile, tipX, tipY);
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i) {
        if (!m.Get(i, j)) continue;
        // The facet left of the ridge is lit.
        const double t = (kTile - (j + 0.5)) / s.height;
        const double ridge = s.x + (tipX - s.x) * t;
        // Left of the ridge r[4], within 0.7 of it r[3], right of it the accent's a[2].
        c.Set(i, j, i + 0.5 < ridge - 0.7 ? r[4] : i + 0.5 < ridge + 0.7 ? r[3] : a[2]);
      }
  }
  OutlineCell(c);
  // f % 5 cycles through the first five shards only. The spark is placed two rows below the chosen
  // tip.
  const Shard& lit = shards[f % 5];
  c.Set(static_cast<int>(lit.x + lit.lean * lit.height), kTile - static_cast<int>(lit.height) + 2, kSpark);
}

void IcicleCluster(const Cell& c, int f, const TileColours& k) {
  const Ramp& r = k.light;
  const Ramp& a = k.accent;
  for (int i = 0; i < kTile; ++i)
    for (int j = 0; j < 4 + static_cast<int>(Hash01(i / 3, 1, 5) * 2); ++j) c.Set(i, j, j == 0 ? r[3] : r[2]);
  struct Icicle {
    double x, width, length;
  };
  const Icicle icicles[7] = {{3, 6, 22},  {9, 7, 36},  {15, 5, 18}, {20.5, 8, 33},
                             {27, 6, 26}, {32, 6, 38}, {37, 5, 16}};
  for (const Icicle& s : icicles) {
    Mask m;
    // Each icicle hangs from row 3, overlapping the frost band, down to a point at its length.
    m.Triangle(s.x - s.width / 2, 3, s.x + s.width / 2, 3, s.x, s.length);
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i)
        if (m.Get(i, j)) c.Set(i, j, i + 0.5 < s.x - 0.5 ? r[4] : i + 0.5 < s.x + 1 ? r[3] : a[2]);
  }
  OutlineCell(c);
  // A drop forming on the longest icicle and falling off.
  const int x = 32, y = 38;
  // The drop appears only on frames 0 to 4. f / 2 moves it down from row 37 to 38 and then 39,
  // just under the 38-long icicle at x = 32.
  if (f < 5) c.Set(x, y - 1 + f / 2, a[4]);
  (void)y;
}

void SpinningBlade(const Cell& c, int f, bool temple) {
  const Ramp steel = SteelRamp();
  const Ramp hub = temple ? GoldRamp() : WarningRamp();
  constexpr int kTeeth = 12;
  // Scaled so that a change of 1 in Phase(f) turns the blade by two tooth spacings.
  const double spin = kTau / kTeeth * 2 * Phase(f);
  const double cx = 19.5, cy = 19.5;
  Mask blade;
  // A radius-14 disc plus teeth, each running from an arc at radius 13 to a point at radius 19 on
  // its leading angle, so every tooth leans one way.
  blade.Disc(cx, cy, 14, 14);
  for (int t = 0; t < kTeeth; ++t) {
    const double a = spin + t * kTau / kTeeth;
    const double b = a + kTau / kTeeth * 0.55;
    blade.Triangle(cx + 13 * std::cos(a), cy + 13 * std::sin(a), cx + 13 * std::cos(b), cy + 13 * std::sin(b),
                   cx + 19 * std::cos(a), cy + 19 * std::sin(a));
  }
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      if (!blade.Get(i, j)) continue;
      const double dx = i + 0.5 - cx, dy = j + 0.5 - cy, d = std::hypot(dx, dy);
      // Brushed steel: brighter towards the top left, with a motion ring.
      Colour col = DitherTone(steel, 0.6 - (dx + dy) / 50.0, i, j, 1, 4);
      // Past radius 12.5 (the rim and the teeth) the colour is flat steel[4], and a thin steel[1]
      // ring sits at radius 9.
      if (d > 12.5) col = steel[4];
      if (std::abs(d - 9) < 0.6) col = steel[1];
      c.Set(i, j, col);
    }
  // Three holes turning with the blade, so the spin reads.
  for (int h = 0; h < 3; ++h) {
    // spin * 2 turns the holes twice as fast as the teeth.
    const double a = spin * 2 + h * kTau / 3;
    c.Disc(cx + 8 * std::cos(a), cy + 8 * std::sin(a), 1.8, 1.8, steel[0]);
  }
  // The hub is layered: a dark disc, a brighter one nudged up-left, then a 2x2 highlight.
  c.Disc(cx, cy, 5, 5, hub[1]);
  c.Disc(cx - 0.5, cy - 0.5, 4, 4, hub[3]);
  c.Fill(17, 17, 18, 18, hub[4]);
  OutlineCell(c);
}

void FlameJet(const Cell& c, int f, const TileColours& k) {
  const bool gold = k.zone == 7;
  // Five heat colours from dark to white-hot. Zone 7 shifts the lower three toward orange-gold.
  const Colour heat[5] = {
      gold ? Rgb(190, 80, 30) : Rgb(180, 40, 20), gold ? Rgb(240, 150, 40) : Rgb(240, 90, 20),
      gold ? Rgb(255, 210, 80) : Rgb(255, 160, 40), Rgb(255, 236, 140), Rgb(255, 252, 230)};
  // The nozzle.
  const Ramp metal = gold ? GoldRamp() : k.trim;
  // The nozzle fills rows 34 to the bottom, columns 8 to 31: the top row is lit, the left edge
  // bright and the right edge dark.
  for (int j = 34; j < kTile; ++j)
    for (int i = 8; i < 32; ++i)
      c.Set(i, j, j == 34 ? metal[4] : i < 10 ? metal[3] : i > 29 ? metal[1] : metal[2]);
  c.Fill(14, 34, 25, 35, Mix(kOutline, metal[0], 0.3));
  for (int j = 0; j < 34; ++j)
    for (int i = 0; i < kTile; ++i) {
      // height is 0 at the nozzle and 1 at the top. The width bulges mid-way: 6 at the nozzle,
      // about 10.3 at 0.6 and 8.4 at the top.
      const double height = (34 - j) / 34.0;
      const double width = 6 + 12 * height * (1.2 - height);
      // The flame's axis sways by up to 1.5 pixels, with a wavelength of 20 rows that moves with
      // Phase(f).
      const double d = std::abs(i + 0.5 - 20 - 1.5 * std::sin(kTau * (Phase(f) + j / 20.0)));
      // Tongues of flame rising a whole tile over the loop.
      const double n = TileNoise2(i, j + 5.0 * f, 6, 4, 71);
      // At the axis, right above the nozzle, with n = 0.5: v = 1 * 1.1 = 1.1, so min(4, 6) picks
      // the hottest colour. Noise widens and roughens the edges.
      const double v = (1 - d / (width + 4 * n)) * (1.1 - 0.5 * height) + 0.35 * (n - 0.5);
      // Pixels under the 0.05 threshold stay empty, and that threshold makes the flame's outline.
      if (v <= 0.05) continue;
      c.Set(i, j, heat[std::min(4, static_cast<int>(v * 5.5))]);
    }
  OutlineCell(c);
}

void Bramble(const Cell& c, int f, const TileColours& k) {
  (void)k;
  const Ramp stem = MakeRamp(Rgb(90, 110, 50)), thorn = MakeRamp(Rgb(236, 226, 170));
  struct Vine {
    double y0, y1, bend, phase;
  };
  const Vine vines[4] = {{30, 8, 10, 0}, {6, 34, -8, 0.3}, {20, 22, 12, 0.6}, {38, 26, -10, 0.8}};
  for (const Vine& v : vines) {
    // Each vine sways with its own phase offset.
    const double sway = 1.2 * std::sin(kTau * (Phase(f) + v.phase));
    for (int x = 0; x < kTile; ++x) {
      const double t = x / 39.0;
      // t = x / 39 gives a straight line from y0 to y1, an arch of bend at the middle, and a sway
      // term whose sin(t * kTau) is zero at both ends.
      const double y = v.y0 + (v.y1 - v.y0) * t + v.bend * std::sin(t * kTau / 2) + sway * std::sin(t * kTau);
      const int yi = static_cast<int>(std::lround(y));
      // The stem is three pixels thick, lighter on its upper side.
      c.Set(x, yi - 1, stem[3]);
      c.Set(x, yi, stem[2]);
      c.Set(x, yi + 1, stem[1]);
      // Thorns come every six columns, and adding y0 staggers them from vine to vine.
      if ((x + static_cast<int>(v.y0)) % 6 == 0) {
        // Thorns on both sides.
        c.Set(x, yi - 2, thorn[3]);
        c.Set(x + 1, yi - 3, thorn[4]);
        c.Set(x - 1, yi + 2, thorn[2]);
        c.Set(x - 2, yi + 3, thorn[3]);
      }
    }
  }
  OutlineCell(c);
}

void SnappingPlant(const Cell& c, int f, const TileColours& k) {
  (void)k;
  const Ramp stem = MakeRamp(Rgb(80, 150, 60)), head = MakeRamp(Rgb(200, 50, 80)), tooth = BoneRamp();
  // Open wide, snap shut, open again.
  constexpr double kOpen[kFrames] = {0.55, 0.75, 0.85, 0.85, 0.2, 0.0, 0.2, 0.4};
  // f indexes kOpen directly, so it must lie in [0, kFrames).
  const double open = kOpen[f];
  const double sway = 1.5 * std::sin(kTau * Phase(f));
  // Stem and two leaves.
  for (int j = 18; j < kTile; ++j) {
    // The stem leans by sway at row 18 and by less toward the bottom row.
    const int x = static_cast<int>(std::lround(19 + sway * (kTile - j) / 22.0));
    c.Set(x - 1, j, stem[3]);
    c.Set(x, j, stem[2]);
    c.Set(x + 1, j, stem[1]);
  }
  Mask leaves;
  leaves.Disc(11, 34, 7, 2.5);
  leaves.Disc(28, 32, 7, 2.5);
  FillMask(c, leaves, stem[2]);
  c.Line(6, 33, 16, 34, stem[4]);
  c.Line(23, 31, 33, 32, stem[4]);
  // The jaws hinge at the back, left of the head.
  const double hx = 10 + sway, hy = 16;
  for (int jaw = 0; jaw < 2; ++jaw) {
    const double sign = jaw == 0 ? -1 : 1;
    // Each jaw opens by 0.12 + 0.6 * open radians from the mouth line, so at open 0 the jaws still
    // part by 0.24 rad. At 0.85 each turns about 0.63.
    const double a = sign * (0.12 + open * 0.6);
    const double dx = std::cos(a), dy = std::sin(a);
    const double ox = -std::sin(a) * sign, oy = std::cos(a) * sign;  // away from the mouth
    Mask m;
    for (double t = 0; t <= 1.0; t += 0.02) {
      // Thickness swells to 8 in the middle and drops back to 1 once t reaches 1/1.1, giving a
      // pointed tip.
      const double th = 1 + 7 * std::pow(std::sin(kPi * std::min(1.0, t * 1.1)), 0.7);
      const double px = hx + 24 * t * dx, py = hy + 24 * t * dy;
      m.Line(px, py, px + th * ox, py + th * oy, 1.5);
    }
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i)
        if (m.Get(i, j)) {
          // A pixel with no jaw pixel up-left of it is an edge facing the light.
          const bool lit = !m.Get(i - 1, j - 1);
          c.Set(i, j, lit ? head[4] : jaw == 0 ? head[3] : head[2]);
        }
    // Spots, and teeth along the inner edge.
    c.Set(static_cast<int>(hx + 12 * dx + 4 * ox), static_cast<int>(hy + 12 * dy + 4 * oy), head[1]);
    c.Set(static_cast<int>(hx + 17 * dx + 3 * ox), static_cast<int>(hy + 17 * dy + 3 * oy), head[1]);
    // Five teeth at 4-pixel steps along the jaw, one and two pixels toward the mouth from its
    // edge.
    for (int t = 1; t <= 5; ++t) {
      const double px = hx + t * 4 * dx, py = hy + t * 4 * dy;
      c.Set(static_cast<int>(px - ox), static_cast<int>(py - oy), tooth[4]);
      c.Set(static_cast<int>(px - 2 * ox), static_cast<int>(py - 2 * oy), tooth[3]);
    }
  }
  c.Disc(hx, hy, 3, 3, head[1]);
  c.Set(static_cast<int>(hx) + 4, static_cast<int>(hy) - 6, head[4]);
  OutlineCell(c);
}

void SpearTrap(const Cell& c, int f, const TileColours& k) {
  const Ramp wood = WoodRamp(), steel = SteelRamp();
  // The spears jab: a quick thrust up and a slow drop back.
  constexpr int kLift[kFrames] = {0, 3, 4, 4, 3, 2, 1, 0};
  // The stone floor starts at row 35 with a lit top row, with a seam every 13 columns.
  for (int j = 35; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i)
      c.Set(i, j, j == 35 ? k.stone[4] : (i % 13 == 12) ? k.stone[0] : k.stone[2]);
  for (int s = 0; s < 3; ++s) {
    // Spears at x = 6, 19 and 32 read kLift two frames apart, so they jab in turn. The middle
    // spear also stands 3 pixels higher.
    const int x = 6 + s * 13, top = 6 - kLift[(f + s * 2) % kFrames] + (s == 1 ? -3 : 0);
    for (int j = top + 10; j < 36; ++j) {
      c.Set(x - 1, j, wood[3]);
      c.Set(x, j, wood[2]);
      c.Set(x + 1, j, wood[1]);
    }
    // Leaf-shaped head.
    for (int j = 0; j < 12; ++j) {
      // The head widens by one every two rows to a half-width of 3 at rows 6 and 7, then narrows
      // to 1.
      const int half = j < 6 ? j / 2 : (11 - j) / 2 + 1;
      for (int u = -half; u <= half; ++u)
        c.Set(x + u, top + j, u < 0 ? steel[4] : u == 0 ? steel[3] : steel[1]);
    }
    c.Set(x, top, kSpark);
  }
  OutlineCell(c);
}

// Two electrodes flank the cell, with three jagged bolts and scattered sparks between them.
void ElectricArc(const Cell& c, int f) {
  const Ramp blue = MakeRamp(Rgb(90, 170, 255));
  const Colour white = Rgb(240, 250, 255);
  // Electrodes on both edges.
  const Ramp steel = SteelRamp();
  for (int side = 0; side < 2; ++side) {
    const int x0 = side == 0 ? 0 : 34;
    for (int j = 14; j < 26; ++j)
      for (int i = x0; i < x0 + 6; ++i) c.Set(i, j, j == 14 ? steel[4] : (i == x0) ? steel[3] : steel[2]);
    c.Fill(x0 + 1, 17, x0 + 4, 22, WarningRamp()[2]);
  }
  // Three bolts, new every frame, leaping over the whole cell.
  Rng rng(900 + f);
  for (int b = 0; b < 3; ++b) {
    double y = 20;
    int prevY = 20;
    for (int x = 6; x < 34; x += 2) {
      // Each two-column step moves the bolt up or down by at most 6.
      y += (rng.Uniform() - 0.5) * 12;
      // Past column 27 each step halves the distance to row 20, so bolts land back on the
      // electrode. The clamp keeps them within rows 2 to 37.
      y = std::clamp(y + (20 - y) * (x > 27 ? 0.5 : 0.0), 2.0, 37.0);
      const int yi = static_cast<int>(y);
      c.Line(x, prevY - 1, x + 2, yi - 1, blue[2]);
      c.Line(x, prevY + 2, x + 2, yi + 2, blue[2]);
      // The first bolt gets a white core and the rest blue, with a darker blue line drawn one
      // pixel above and below.
      c.Line(x, prevY, x + 2, yi, b == 0 ? white : blue[4]);
      c.Line(x, prevY + 1, x + 2, yi + 1, b == 0 ? white : blue[3]);
      prevY = yi;
    }
  }
  // Sparks at the electrodes.
  for (int s = 0; s < 3; ++s)
    c.Set(rng.Range(5, 8), rng.Range(12, 28), white), c.Set(rng.Range(31, 34), rng.Range(12, 28), white);
}

}  // namespace nw::picgen::tiles
