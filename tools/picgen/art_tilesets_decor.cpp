// Passable decoration and the tiles drawn in front: things hanging from the ceiling, lights,
// wall pieces, curtains and pillars that hide passages, machines and drifting motes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art_tilesets_parts.h"
#include "art_tilesets_sheets.h"
#include "art_tilesets_walls.h"

namespace nw::picgen::tiles {
namespace {

// Full turn of pi, used for the angles of the cobweb, hook, crystals and anemone, alongside kTau
// for anything driven by Phase(f).
constexpr double kPi = std::numbers::pi;
// A near-white glint shared by lamps, crystals, screens and sparkles as the brightest pixel, above
// any ramp's top tone.
const Colour kSpark = Rgb(255, 255, 248);

// The sideways swing at height j of something hanging from the top of the cell: nothing at
// the top, most at the bottom.
double Swing(int j, int f, double amplitude, double phase) {
  // The depth is scaled by 40 and clamped, and the offset grows with its square: at j = 20 with
  // amplitude 2, t = 0.5 and t² = 0.25, so the row moves at most 0.5 px; rows at 40 or deeper all
  // swing the full amplitude.
  const double t = std::clamp(j / 40.0, 0.0, 1.0);
  // The per-item phase shifts each hanging thing's sway so neighbours do not move in lockstep.
  return amplitude * t * t * std::sin(kTau * (Phase(f) + phase));
}

// Draws a chain hanging from row 0 to row length-1, each row placed at its own Swing offset so the
// chain bends rather than tilts; amplitude 0 keeps it rigid, as the cage and lantern use it.
void Chain(const Cell& c, double x0, int length, const Ramp& r, int f, double phase, double amplitude = 1.5) {
  for (int j = 0; j < length; ++j) {
    // Rounding per row gives a stepped curve that follows Swing; the plugs, hook and censer
    // recompute the same Swing at the chain's end row to hang from its tip.
    const int x = static_cast<int>(std::lround(x0 + Swing(j, f, amplitude, phase)));
    // Links repeat every 8 rows: rows 0 to 4 are a ring seen face on, rows 5 to 7 a bar seen edge
    // on; e.g. j = 12 gives link 4, a ring rim, and j = 13 gives link 5, a bright bar.
    const int link = j % 8;
    if (link < 5) {
      // A link seen face on: a ring.
      const bool rim = link == 0 || link == 4;
      // Rows 0 and 4 close the ring with a 3-pixel span; rows 1 to 3 set only the two sides at x ±
      // 2, lit on the left and dark on the right, leaving the ring's hole unpainted.
      if (rim)
        c.Fill(x - 1, j, x + 1, j, r[3]);
      else {
        // Light from the left: the left side gets the top tone, the right side a dark one.
        c.Set(x - 2, j, r[4]);
        c.Set(x + 2, j, r[1]);
      }
    } else {
      // A link seen edge on: a short bar.
      c.Set(x, j, link == 5 ? r[4] : r[2]);
    }
  }
}

// A two-pixel cable, the lit column r[3] with the shadowed r[1] to its right, swaying a little
// more than a chain by default.
void Cable(const Cell& c, double x0, int length, const Ramp& r, int f, double phase, double amplitude = 2) {
  // One row per pixel of length, so a cable of length 30 covers rows 0 to 29 and a plug placed at
  // row 30 sits just under it.
  for (int j = 0; j < length; ++j) {
    const int x = static_cast<int>(std::lround(x0 + Swing(j, f, amplitude, phase)));
    c.Set(x, j, r[3]);
    // The right-hand column may fall one pixel past x0 + amplitude; callers leave room by keeping
    // x0 inside the cell.
    c.Set(x + 1, j, r[1]);
  }
}

// A plant or cloth strand hanging down: `width` tapering to the tip, leaves if asked.
void Strand(const Cell& c, double x0, int length, const Ramp& r, int f, double phase, double width,
            bool leaves, double amplitude = 2.5) {
  // Each row is placed independently, so the strand is a column of short horizontal runs rather
  // than a drawn line.
  for (int j = 0; j < length; ++j) {
    // Besides the animated Swing, a fixed wiggle of up to 0.8 px keyed on row and phase kinks each
    // strand in its own pattern that does not change between frames.
    const double x = x0 + Swing(j, f, amplitude, phase) + 0.8 * std::sin(j * 0.35 + phase * 6);
    // Width narrows linearly to 40% at the tip but never below one pixel: width 3 over length 20
    // is 3 × 0.7 = 2.1 at j = 10, drawn 2 pixels wide.
    const double w = std::max(1.0, width * (1 - 0.6 * j / length));
    // The first pixel is the lit edge, the last the shadow and any between the mid tone; a
    // one-pixel row only matches u == 0 and gets the lit tone.
    for (int u = 0; u < static_cast<int>(w); ++u)
      c.Set(static_cast<int>(x) + u, j, u == 0 ? r[3] : u == static_cast<int>(w) - 1 ? r[1] : r[2]);
    // A leaf every 5 rows, at j = 2, 7, 12 and so on.
    if (leaves && j % 5 == 2) {
      // Sides alternate with each leaf: j = 2 gives j/5 = 0, left; j = 7 gives 1, right.
      const int side = (j / 5) % 2 ? 1 : -1;
      // A left leaf starts 3 pixels left of the strand, a right leaf just past its width, so
      // neither covers the strand itself.
      const int lx = static_cast<int>(x) + (side > 0 ? static_cast<int>(w) : -3);
      c.Fill(lx, j, lx + 2, j, r[4]);
      // The second, darker row is shifted one pixel outwards from the first, slanting the leaf
      // down and away from the strand.
      c.Fill(lx + (side > 0 ? 1 : 0), j + 1, lx + (side > 0 ? 3 : 1), j + 1, r[2]);
    }
  }
}

// A flame standing on (cx, base), flickering.
void Flame(const Cell& c, double cx, int base, int height, double width, int f, const Colour heat[4]) {
  // Rows run from the tip down to the base row inclusive, so a flame of height 15 covers 16 rows.
  for (int j = base - height; j <= base; ++j) {
    // h is 1 at the top row and 0 at the base, so anything scaled by h leaves the foot anchored.
    const double h = static_cast<double>(base - j) / height;  // 0 at the foot, 1 at the tip
    // The lean combines a wave travelling up the flame with a sway at twice the rate; both are
    // scaled by h, so the tip moves most and the base not at all.
    const double lean =
        1.4 * h * std::sin(kTau * (Phase(f) + h * 0.5)) + 0.6 * h * std::sin(kTau * 2 * Phase(f));
    // The width profile sin(pi × min(1, 0.25 + 0.85h)) is 0.71 at the foot, 1 at h ≈ 0.29 and 0
    // from h ≈ 0.88 up, then narrows by up to 60% with height and flickers by ±12%; width 5 at the
    // foot gives a half-width of about 3.5.
    const double half = width * std::sin(kPi * std::min(1.0, 0.25 + h * 0.85)) * (1 - h * 0.6) *
                        (1 + 0.12 * std::sin(kTau * (Phase(f) * 3 + h)));
    // The scan spans width plus 3 on each side so the flame is still caught when it leans.
    for (int i = static_cast<int>(cx - width - 3); i <= static_cast<int>(cx + width + 3); ++i) {
      // d is the distance from the leaning centre in half-widths; the 0.5 floor avoids dividing by
      // zero where the profile reaches 0 near the tip, leaving at most a one-pixel sliver there.
      const double d = std::abs(i + 0.5 - (cx + lean)) / std::max(0.5, half);
      if (d > 1) continue;
      // v falls towards the edges and with height, so the core is hottest.
      const double v = (1 - d) * (1 - h * 0.7);
      // Thresholds pick heat[3] for the core down to heat[0] at the rim: the centre of the base
      // row has v = 1 and gets heat[3], while the centre at h = 0.9 has v = 0.37 and gets heat[2].
      c.Set(i, j, heat[v > 0.55 ? 3 : v > 0.35 ? 2 : v > 0.15 ? 1 : 0]);
    }
  }
}

// Fire tones ordered coolest to hottest, the order Flame indexes them in.
const Colour kFire[4] = {Rgb(200, 50, 20), Rgb(250, 120, 30), Rgb(255, 200, 70), Rgb(255, 248, 200)};

// A wall torch: gold picks the gold bracket over grey iron; k only ties the signature to the other
// tile painters.
void Torch(const Cell& c, int f, const TileColours& k, bool gold) {
  const Ramp metal = gold ? GoldRamp() : MakeRamp(Rgb(110, 100, 100));
  const Ramp wood = WoodRamp();
  // The bracket on the wall and the handle.
  c.Fill(17, 30, 22, 33, metal[2]);
  c.Fill(17, 30, 22, 30, metal[4]);
  // The handle is four columns shaded from the lit wood[3] on the left to wood[0] on the right,
  // set with the comma operator in one statement.
  for (int j = 20; j < 38; ++j)
    c.Set(18, j, wood[3]), c.Set(19, j, wood[2]), c.Set(20, j, wood[1]), c.Set(21, j, wood[0]);
  c.Fill(16, 18, 23, 21, metal[2]);
  c.Fill(16, 18, 23, 18, metal[4]);
  c.Set(23, 19, metal[0]);
  // The flame stands on row 17, just above the cup's top at row 18, and every third frame (f % 3
  // == 1) it grows two rows taller so the torch jumps.
  Flame(c, 19.5, 17, 15 + (f % 3 == 1 ? 2 : 0), 5, f, kFire);
  // Sparks are set after OutlineCell, so they stay free pixels outside what it outlines.
  OutlineCell(c);
  // Sparks rising from it.
  for (int s = 0; s < 2; ++s) {
    // Sparks rise 3 px a frame through rows 12 down to 1 and jitter over three columns; the second
    // is 11 rows out of step, so at f = 0 they sit at rows 12 and 1.
    const int y = 12 - ((f * 3 + s * 11) % 12), x = 17 + s * 5 + (f + s) % 3;
    c.Set(x, y, s ? kFire[2] : kFire[3]);
  }
  (void)k;
}

// A monitor whose text colour comes from glow: WallDecor passes the zone's liquid ramp and Motes,
// for zone 0, its accent ramp.
void Screen(const Cell& c, int f, const Ramp& glow, const TileColours& k) {
  const Ramp frame = MakeRamp(Rgb(90, 96, 110));
  // A bevelled frame: top row and left column brightest, bottom and right darkest, the rest mid
  // tone.
  for (int j = 6; j < 34; ++j)
    for (int i = 3; i < 37; ++i)
      c.Set(i, j, (j == 6 || i == 3) ? frame[4] : (j == 33 || i == 36) ? frame[0] : frame[2]);
  // The glass is dark: outline mixed with the darkest glow tone.
  const Colour screen = Mix(kOutline, glow[0], 0.45);
  c.Fill(6, 9, 33, 30, screen);
  // Lines of text scrolling up a line every two frames.
  for (int line = 0; line < 6; ++line) {
    const int n = line + f / 2;
    // Line lengths run from 5 to 24 pixels, and the seed includes the zone so the screens of
    // different zones read differently.
    const int len = 5 + static_cast<int>(Hash01(n, 1, 41 + k.zone) * 20);
    // Text rows are 11, 14, … 26; the bottom line uses the brightest glow as the line being typed.
    const int y = 10 + line * 3 + 1;
    for (int i = 0; i < len; ++i)
      if (Hash01(n * 50 + i, 2, 42) > 0.2) c.Set(7 + i, y, glow[line == 5 ? 4 : 3]);
  }
  // The cursor blinks on even frames and steps 3 px a frame across the bottom row, cycling over
  // six positions: f = 0 at x 7, f = 2 at 13, f = 4 at 19.
  if (f % 2 == 0) c.Fill(7 + 3 * (f % 6), 28, 8 + 3 * (f % 6), 28, glow[4]);  // the cursor
  // Scanline sheen.
  c.Line(6, 9 + (f * 3) % 22, 33, 9 + (f * 3) % 22, Mix(screen, glow[2], 0.3));
  // A neck and a base under the frame stand the screen on its foot.
  c.Fill(17, 34, 22, 37, frame[1]);
  c.Fill(12, 37, 27, 38, frame[2]);
  OutlineCell(c);
}

// A web anchored in the top-left corner (0, 0) of the cell, with a spider hanging from it.
void Cobweb(const Cell& c, int f, const Colour thread, const Ramp& spider) {
  // Radial threads from the top-left corner and sagging rings between them.
  for (int t = 0; t < 5; ++t) {
    // Five radial threads at 0, 22.5, 45, 67.5 and 90 degrees, spanning the quarter circle between
    // the cell's top and left edges.
    const double a = t * (kPi / 2) / 4;
    // Each radial is 34 px long, truncated to whole pixels at its far end.
    c.Line(0, 0, static_cast<int>(34 * std::cos(a)), static_cast<int>(34 * std::sin(a)), thread);
  }
  // Four rings at radii 7.5, 15, 22.5 and 30.
  for (int ring = 1; ring <= 4; ++ring) {
    // Each ring is drawn as four arcs, one between each pair of neighbouring radials.
    const double rad = ring * 7.5;
    for (int t = 0; t < 4; ++t) {
      const double a0 = t * (kPi / 2) / 4, a1 = (t + 1) * (kPi / 2) / 4;
      for (int s = 0; s <= 8; ++s) {
        const double a = a0 + (a1 - a0) * s / 8;
        // The sag is zero at both ends of an arc and 1.5 px at its middle, so rings meet the
        // radials and droop inwards between them.
        const double sag = 1.5 * std::sin(kPi * s / 8);
        c.Set(static_cast<int>((rad - sag) * std::cos(a)), static_cast<int>((rad - sag) * std::sin(a)),
              thread);
      }
    }
  }
  // The spider lets itself down and climbs back.
  const int drop = 18 + static_cast<int>(std::lround(6 * std::sin(kTau * Phase(f))));
  // The spider's thread hangs from row 14 at column 26 down to drop, which stays between 12 and
  // 24; when drop is 14 or less no thread row is drawn.
  for (int j = 14; j < drop; ++j) c.Set(26, j, thread);
  // The body sits two rows under the thread's end, with a highlight pixel at its upper left.
  c.Disc(26.5, drop + 2, 2.5, 2.5, spider[1]);
  c.Set(25, drop + 1, spider[4]);
  // Three leg pixels on each side, stacked below the body's top.
  for (int leg = 0; leg < 3; ++leg) {
    c.Set(23, drop + leg + 1, spider[1]);
    c.Set(29, drop + leg + 1, spider[1]);
  }
}

// Cloth hanging in folds, swaying: it covers the whole cell.
void Cloth(const Cell& c, int f, const Ramp& r, uint32_t seed) {
  // Every pixel of the cell is set, so the cloth leaves nothing behind showing.
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      // Two broad folds a tile, rippling as a wave runs down the cloth.
      const double wave = 0.08 * std::sin(kTau * (j / 40.0 + Phase(f)));
      // Two folds across the 40-pixel width; the wave term shifts the folds a little row by row
      // and moves with Phase(f), so the ripple runs down the cloth.
      const double fold = std::sin(kTau * (i / 40.0 * 2 + wave));
      const double n = TileNoise(i, j, 8, seed);
      // The tone centres on 0.52, moves ±0.3 with the fold and ±0.03 with the noise.
      c.Set(i, j, DitherTone(r, 0.52 + 0.3 * fold + 0.06 * (n - 0.5), i, j, 1, 4));
    }
}

// Hanging strands side by side over a dark ground: moss, seaweed, plastic strips.
void Strands(const Cell& c, int f, const Ramp& r, int spacing, int width, uint32_t seed) {
  // The dark ground is r[0], seen between strands.
  c.Fill(0, 0, kTile - 1, kTile - 1, r[0]);
  // s runs to kTile/spacing inclusive: with spacing 8 there are strands at 0, 8, … 40, and the
  // last wraps onto column 0.
  for (int s = 0; s < kTile / spacing + 1; ++s) {
    const double phase = Hash01(s, 0, seed);
    // The tone is 1 to 3 for a hash in 0 to 1, so tone - 1 and tone + 1 stay inside the ramp.
    const int tone = 1 + static_cast<int>(Hash01(s, 1, seed) * 2.99);
    for (int j = 0; j < kTile; ++j) {
      // The sway is a whole wave down the tile, so stacked tiles join.
      const double x = s * spacing + 1.2 * std::sin(kTau * (j / 40.0 + Phase(f) + phase));
      for (int u = 0; u < width; ++u) {
        // The double modulo also wraps negative columns, so a strand crossing either side edge
        // reappears on the other and the tile joins sideways.
        const int i = ((static_cast<int>(std::lround(x)) + u) % kTile + kTile) % kTile;
        // Within a strand the left edge is one tone lighter, the right edge one darker.
        c.Set(i, j, u == 0 ? r[std::min(4, tone + 1)] : u == width - 1 ? r[tone - 1] : r[tone]);
      }
    }
  }
}

// Leaves packed thick: each a small lit oval, some of them stirring.
void Foliage(const Cell& c, int f, const Ramp& r, uint32_t seed) {
  // Leaves are laid over a dark ground, which shows through any gaps.
  c.Fill(0, 0, kTile - 1, kTile - 1, r[0]);
  // The generator is seeded afresh on each call, so every frame gets the same 60 leaves and only
  // the stirring changes.
  Rng rng(seed);
  for (int n = 0; n < 60; ++n) {
    const double x = rng.Uniform() * kTile, y = rng.Uniform() * kTile, a = rng.Uniform() * kPi;
    const int tone = 1 + rng.Range(0, 2);
    // Every third leaf moves sideways by up to one pixel with the frame; the others stay put.
    const double stir = (n % 3 == 0) ? std::sin(kTau * (Phase(f) + n * 0.1)) : 0;
    // Each leaf is also drawn one tile away in all eight directions, so a leaf over an edge comes
    // back on the opposite side and the tile wraps.
    for (int oy = -1; oy <= 1; ++oy)
      for (int ox = -1; ox <= 1; ++ox) {
        const double cx = x + ox * kTile + stir, cy = y + oy * kTile;
        for (int j = static_cast<int>(cy) - 5; j <= static_cast<int>(cy) + 5; ++j)
          for (int i = static_cast<int>(cx) - 5; i <= static_cast<int>(cx) + 5; ++i) {
            const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
            // (u, v) are the pixel's coordinates in the leaf's own axes, rotated by the random
            // angle a.
            const double u = dx * std::cos(a) + dy * std::sin(a), v = -dx * std::sin(a) + dy * std::cos(a);
            // An ellipse with half-axes √20 ≈ 4.5 along the leaf and √5 ≈ 2.2 across it.
            const double e = (u * u) / 20.0 + (v * v) / 5.0;
            if (e > 1) continue;
            // The outer rim of the ellipse (e > 0.7) is darker, and the upper-left half inside it
            // lighter.
            const Colour col = e > 0.7 ? r[tone - 1] : (dx + dy < -1 ? r[tone + 1] : r[tone]);
            c.Set(i, j, col);
          }
      }
  }
}

// A mote whose position wraps into the tile, so drifting positions may run past its edges.
void Particle(const Cell& c, int x, int y, Colour core, Colour halo) {
  x = ((x % kTile) + kTile) % kTile;
  y = ((y % kTile) + kTile) % kTile;
  c.Set(x, y, core);
  // A halo of kBlack means none: only the core pixel is set.
  if (halo != kBlack) {
    c.Set(x + 1, y, halo);
    c.Set(x, y + 1, halo);
    c.Set(x - 1, y, halo);
    c.Set(x, y - 1, halo);
  }
}

}  // namespace

// second selects the zone's other hanging tile; zones sharing a look share a case, and both
// switches end in the one OutlineCell below.
void HangingDecor(const Cell& c, int f, const TileColours& k, bool second) {
  const Ramp steel = SteelRamp(), iron = MakeRamp(Rgb(120, 112, 116));
  if (!second) {
    switch (k.zone) {
      case 0:
      case 10:
      case 5: {  // cables, with a plug at the end
        // Zone 5 colours its cables from its own accent and liquid ramps; zones 0 and 10 use slate
        // and warning stripes.
        const Ramp a = k.zone == 5 ? k.accent : MakeRamp(Rgb(70, 76, 90)),
                   b = k.zone == 5 ? k.liquid : WarningRamp();
        Cable(c, 8, 30, a, f, 0.0);
        Cable(c, 19, 38, b, f, 0.3);
        Cable(c, 30, 24, a, f, 0.6);
        // Plugs go on the first and third cables only, with the same amplitude and phase as those
        // cables, so each plug follows its cable's tip.
        for (auto [x, len] : {std::pair{8, 30}, {30, 24}}) {
          const int px = static_cast<int>(std::lround(x + Swing(len, f, 2, x == 8 ? 0.0 : 0.6)));
          c.Fill(px - 1, len, px + 2, len + 3, k.zone == 5 ? k.accent[4] : steel[2]);
          // The plug's top row is a highlight.
          c.Fill(px - 1, len, px + 2, len, steel[4]);
        }
        break;
      }
      case 1:
      case 3:
      case 7: {  // chains
        // Zone 7 hangs gold chains, the other zones in this case iron.
        const Ramp& r = k.zone == 7 ? GoldRamp() : iron;
        Chain(c, 9, 34, r, f, 0.0);
        Chain(c, 27, 22, r, f, 0.4);
        if (k.zone == 3) {
          const Ramp slime = MakeRamp(kZonePalettes[3].accent);
          // Slime drops at three rows of the first chain, found with the same Swing the chain
          // uses, one pixel to the right of its centre.
          for (int j : {10, 19, 26}) c.Set(static_cast<int>(9 + Swing(j, f, 1.5, 0)) + 1, j, slime[3]);
        }
        break;
      }
      case 2: {  // frost moss
        const Ramp moss = MakeRamp(Rgb(150, 190, 220));
        for (int s = 0; s < 5; ++s)
          Strand(c, 3 + s * 8, 14 + static_cast<int>(Hash01(s, 1, 2) * 22), moss, f, s * 0.17, 3, true, 1.5);
        break;
      }
      case 6: {  // seaweed
        const Ramp weed = MakeRamp(Rgb(70, 150, 100));
        for (int s = 0; s < 4; ++s)
          Strand(c, 5 + s * 9, 20 + static_cast<int>(Hash01(s, 1, 6) * 19), weed, f, s * 0.25, 4, true);
        break;
      }
      case 8: {  // vines
        const Ramp vine = MakeRamp(Rgb(80, 150, 60));
        for (int s = 0; s < 4; ++s)
          Strand(c, 4 + s * 10, 18 + static_cast<int>(Hash01(s, 1, 8) * 21), vine, f, s * 0.2, 2, true);
        break;
      }
      // Any zone not listed above, such as 4 and 9, hangs linen strips without leaves.
      default: {  // linen strips
        const Ramp linen = MakeRamp(Rgb(220, 204, 170));
        for (int s = 0; s < 3; ++s)
          Strand(c, 5 + s * 12, 22 + static_cast<int>(Hash01(s, 1, 9) * 16), linen, f, s * 0.3, 5, false, 2);
        break;
      }
    }
  } else {
    switch (k.zone) {
      case 0:
      case 10: {  // a hook on a chain
        // A stiffer-swinging chain of 22 rows; the hook below hangs from its swung tip.
        Chain(c, 20, 22, iron, f, 0.0, 2.5);
        const int x = static_cast<int>(std::lround(20 + Swing(22, f, 2.5, 0.0)));
        Mask hook;
        // The hook's shank runs 8 rows down from the chain's end, then a half ring of small discs
        // curves from x round to x - 8 through row 34, and a short barb rises from that end.
        hook.Line(x, 22, x, 30, 2.5);
        for (double a = 0; a <= kPi; a += 0.05)
          hook.Disc(x - 4 + 4 * std::cos(a), 30 + 4 * std::sin(a), 1.3, 1.3);
        hook.Line(x - 8, 30, x - 7, 27, 2);
        // Hook pixels are lit where the left neighbour is empty and shadowed where the right one
        // is, giving a round metal look.
        for (int j = 0; j < kTile; ++j)
          for (int i = 0; i < kTile; ++i)
            if (hook.Get(i, j))
              c.Set(i, j, !hook.Get(i - 1, j) ? steel[4] : !hook.Get(i + 1, j) ? steel[1] : steel[3]);
        break;
      }
      case 1: {  // a cage on a chain
        // Amplitude 0 keeps the short hanging chain still, while the cage below sways on its own.
        Chain(c, 20, 10, iron, f, 0.0, 0);
        const double dx = 1.5 * std::sin(kTau * Phase(f));
        for (int j = 10; j < 36; ++j) {
          // The bars tilt: their offset grows from 0.2 dx at row 10 to dx at row 34, pivoting
          // about the chain.
          const double x = 20 + dx * (j - 4) / 30.0;
          for (int b = -2; b <= 2; ++b)
            c.Set(static_cast<int>(std::lround(x + b * 5)), j, b < 0 ? iron[3] : iron[2]);
        }
        // The cage's three rings all shift by the full dx.
        const int x = static_cast<int>(std::lround(20 + dx));
        c.Fill(x - 11, 11, x + 11, 12, iron[4]);
        c.Fill(x - 11, 35, x + 11, 36, iron[1]);
        c.Fill(x - 11, 23, x + 11, 23, iron[2]);
        Mask skull;
        // A small skull rests inside the cage with one dark eye.
        skull.Disc(x - 4, 31, 3, 2.5);
        FillMask(c, skull, BoneRamp()[3]);
        c.Set(x - 5, 31, kOutline);
        break;
      }
      case 2:
      case 8: {  // roots
        // Zone 2's roots are frosty grey and get four glints; zone 8's are brown.
        const Ramp root = k.zone == 2 ? MakeRamp(Rgb(150, 160, 180)) : MakeRamp(Rgb(130, 96, 60));
        for (int s = 0; s < 4; ++s)
          Strand(c, 4 + s * 10, 16 + static_cast<int>(Hash01(s, 1, 20 + k.zone) * 20), root, f, s * 0.2, 3,
                 false, 1);
        if (k.zone == 2)
          for (int s = 0; s < 4; ++s) c.Set(5 + s * 10, 6 + s * 3, k.light[4]);
        break;
      }
      case 3:
      case 6: {  // weeds, or rusty chains
        if (k.zone == 6) {
          const Ramp rust = MakeRamp(Rgb(160, 90, 50));
          Chain(c, 10, 36, rust, f, 0.1);
          Chain(c, 28, 28, rust, f, 0.5);
        } else {
          const Ramp weed = MakeRamp(Rgb(110, 140, 60));
          for (int s = 0; s < 5; ++s)
            Strand(c, 3 + s * 8, 14 + static_cast<int>(Hash01(s, 1, 33) * 24), weed, f, s * 0.2, 3, true);
        }
        break;
      }
      case 4: {  // tendrils
        const Ramp t = MakeRamp(Rgb(210, 110, 130));
        for (int s = 0; s < 4; ++s)
          Strand(c, 5 + s * 9, 20 + static_cast<int>(Hash01(s, 1, 44) * 18), t, f, s * 0.25, 4, false, 3);
        break;
      }
      case 5: {  // strands of pixels
        for (int s = 0; s < 5; ++s) {
          // Pixel strands: 2×2 blocks every third row, lengths 12 to 35.
          const int len = 12 + static_cast<int>(Hash01(s, 1, 55) * 24);
          for (int j = 0; j < len; j += 3) {
            const int x = 4 + s * 8 + static_cast<int>(std::lround(Swing(j, f, 2, s * 0.2)));
            // Two blocks of every three use the liquid ramp, the third the accent.
            const Ramp& r = (j / 3 + s) % 3 ? k.liquid : k.accent;
            // The hash includes the frame, so a block is brightest on frames where its hash tops
            // 0.8, which makes the strands twinkle.
            c.Fill(x, j, x + 1, j + 1, r[Hash01(j, s * 8 + f, 5) > 0.8 ? 4 : 3]);
          }
        }
        break;
      }
      case 7: {  // a censer on a chain, smoking
        const Ramp gold = GoldRamp();
        // The censer hangs from an 18-row gold chain and sways with its end.
        Chain(c, 20, 18, gold, f, 0.0, 1.5);
        const int x = static_cast<int>(std::lround(20 + Swing(18, f, 1.5, 0.0)));
        c.Disc(x + 0.5, 24, 6, 5, gold[1]);
        c.Disc(x, 23.5, 5.5, 4.5, gold[3]);
        c.Fill(x - 5, 19, x + 5, 20, gold[4]);
        c.Set(x - 2, 24, kOutline);
        c.Set(x + 2, 24, kOutline);
        const Colour smoke = Rgb(210, 206, 220);
        // Three smoke puffs, each 3 frames apart in a cycle of kFrames, drift right and down from
        // the censer and grow as t rises.
        for (int p = 0; p < 3; ++p) {
          const int t = (f + p * 3) % kFrames;
          c.Disc(x + 6 + t + 0.5, 28 + t * 1.5, 1 + t * 0.2, 1 + t * 0.2, smoke);
        }
        break;
      }
      // Any zone not listed, such as 9, hangs a knotted rope.
      default: {  // a rope with a knot
        const Ramp rope = MakeRamp(Rgb(190, 160, 110));
        for (int j = 0; j < 34; ++j) {
          const int x = static_cast<int>(std::lround(20 + Swing(j, f, 2, 0)));
          // The two rope columns shift their bright rows every three rows, reading as a twist.
          c.Set(x, j, (j % 3 == 0) ? rope[4] : rope[2]);
          c.Set(x + 1, j, (j % 3 == 1) ? rope[3] : rope[1]);
        }
        // The knot sits at the rope's swung end, one row below its last row.
        const int x = static_cast<int>(std::lround(20 + Swing(34, f, 2, 0)));
        c.Disc(x + 0.5, 35, 2.5, 2.5, rope[3]);
        c.Set(x - 1, 38, rope[2]);
        c.Set(x + 2, 38, rope[2]);
        break;
      }
    }
  }
  // Runs for every case of both switches, whichever zone and variant was drawn.
  OutlineCell(c);
}

void LightSource(const Cell& c, int f, const TileColours& k) {
  // pulse runs from 0 to 1 with Phase(f); the crystal, lantern and anemone follow it.
  const double pulse = 0.5 + 0.5 * std::sin(kTau * Phase(f));
  switch (k.zone) {
    case 1:
    // The torch cases return, skipping the OutlineCell at the end; Torch outlines the cell itself.
    case 9: return Torch(c, f, k, false);
    case 7: return Torch(c, f, k, true);
    case 0:
    case 5: {  // a signal lamp, or a neon tube that stutters
      const Ramp housing = MakeRamp(Rgb(100, 106, 118));
      const Ramp& glow = k.accent;
      if (k.zone == 0) {
        c.Fill(12, 10, 27, 30, housing[2]);
        c.Fill(12, 10, 27, 10, housing[4]);
        c.Fill(12, 10, 12, 30, housing[3]);
        c.Fill(27, 10, 27, 30, housing[0]);
        // The lamp burns bright for the first four frames and dim for the rest: on = 4 uses
        // glow[3] and glow[4], on = 2 uses glow[1] and glow[2].
        const int on = f < 4 ? 4 : 2;
        c.Disc(19.5, 20, 6, 6, glow[on - 1]);
        c.Disc(19, 19.5, 4.5, 4.5, glow[on]);
        c.Fill(17, 17, 18, 18, kSpark);
        c.Fill(15, 5, 24, 9, housing[1]);
      } else {
        // The neon tube goes dark on frame 5 only, a one-frame stutter.
        const bool off = f == 5;
        for (int j = 4; j < 36; ++j) {
          c.Set(17, j, off ? glow[1] : glow[3]);
          c.Set(18, j, off ? glow[1] : glow[4]);
          c.Set(19, j, off ? glow[1] : kSpark);
          c.Set(20, j, off ? glow[1] : glow[4]);
          c.Set(21, j, off ? glow[0] : glow[2]);
        }
        c.Fill(15, 1, 23, 4, housing[3]);
        c.Fill(15, 36, 23, 39, housing[1]);
      }
      break;
    }
    case 2: {  // a frost crystal glowing on the wall
      const Ramp& g = k.accent;
      Mask m;
      // Two triangles meeting on row 20 make a diamond from row 4 to row 36.
      m.Triangle(19.5, 4, 27, 20, 12, 20);
      m.Triangle(12, 20, 27, 20, 19.5, 36);
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i)
          if (m.Get(i, j)) c.Set(i, j, i < 19 ? (j < 20 ? k.light[4] : g[3]) : (j < 20 ? g[3] : g[2]));
      c.Line(19, 5, 19, 35, k.light[4]);
      for (int s = 0; s < 4; ++s) {
        // Four sparks a quarter turn apart circle the crystal, turning a further quarter turn per
        // unit of Phase.
        const double a = s * kTau / 4 + kTau * Phase(f) / 4;
        // The orbit radius breathes from 12 to 15 with pulse.
        const int rad = 12 + static_cast<int>(pulse * 3);
        c.Set(static_cast<int>(19.5 + rad * std::cos(a)), static_cast<int>(20 + rad * std::sin(a)),
              s % 2 ? g[4] : kSpark);
      }
      break;
    }
    case 3:
    case 8: {  // a lantern on a bracket
      const Ramp iron = MakeRamp(Rgb(80, 84, 80));
      c.Fill(4, 6, 20, 7, iron[3]);
      c.Fill(4, 3, 6, 10, iron[2]);
      // A rigid 12-row chain links the bracket arm to the lantern's cap.
      Chain(c, 19, 12, iron, f, 0.0, 0);
      c.Fill(13, 12, 26, 14, iron[3]);
      c.Fill(12, 30, 27, 32, iron[1]);
      // Zone 3's glass takes a light tint of its accent; zone 8's is warm amber.
      const Colour glass = k.zone == 3 ? Mix(k.accent[3], kWhite, 0.2) : Rgb(255, 210, 120);
      for (int j = 15; j < 30; ++j) {
        c.Set(13, j, iron[3]);
        c.Set(26, j, iron[1]);
        // The glass brightens by up to 15% towards the spark white as pulse rises.
        for (int i = 14; i < 26; ++i) c.Set(i, j, Mix(glass, kSpark, 0.15 * pulse));
      }
      // In zone 3 the flame uses the zone's accent tones in place of fire, keeping only the spark
      // core.
      const Colour heat[4] = {k.zone == 3 ? k.accent[1] : kFire[0], k.zone == 3 ? k.accent[3] : kFire[1],
                              k.zone == 3 ? k.accent[4] : kFire[2], kSpark};
      // A small flame stands inside the glass on row 27.
      Flame(c, 19.5, 27, 10, 3, f, heat);
      // Drawn after the flame, so this vertical bar stays in front of it.
      c.Line(19, 15, 19, 29, iron[2]);
      break;
    }
    case 6: {  // a glowing anemone
      const Ramp a = MakeRamp(Rgb(110, 230, 210));
      // A purple base disc, with nine tentacles fanning upwards from it.
      c.Disc(19.5, 36, 8, 4, MakeRamp(Rgb(120, 80, 130))[2]);
      for (int t = 0; t < 9; ++t) {
        // Tentacle angles spread from -0.1 pi to -0.9 pi, all pointing up, since y grows
        // downwards.
        const double base = -kPi * (0.1 + 0.8 * t / 8.0);
        for (int s = 0; s < 14; ++s) {
          // The sway gets an offset per tentacle and per segment, so each tentacle curls rather
          // than swinging straight.
          const double a2 = base + 0.15 * std::sin(kTau * Phase(f) + t + s * 0.2);
          const int x = static_cast<int>(19.5 + s * std::cos(a2) * 1.2),
                    y = static_cast<int>(34 + s * std::sin(a2) * 1.5);
          // Tips (segments past 10) flash to the spark white while pulse is over 0.5.
          c.Set(x, y, s > 10 ? (pulse > 0.5 ? kSpark : a[4]) : a[2 + s % 2]);
        }
      }
      break;
    }
    // Leaves the cell as it is, but still reaches the OutlineCell below.
    case 4: break;  // no light tile here: 24 is the organ
    default: {      // a warning beacon turning
      const Ramp steel = SteelRamp(), amber = MakeRamp(Rgb(255, 150, 30));
      c.Fill(12, 30, 27, 35, steel[2]);
      c.Fill(12, 30, 27, 30, steel[4]);
      c.Disc(19.5, 22, 8, 9, amber[2]);
      c.Fill(11, 22, 28, 29, amber[2]);
      // The bright band sweeps round the dome.
      const double a = kTau * Phase(f);
      // The band's column swings ±7 around the dome's centre as a sine of the turning angle.
      const int band = static_cast<int>(19.5 + 7 * std::sin(a));
      for (int j = 14; j < 30; ++j)
        for (int i = band - 1; i <= band + 1; ++i)
          if (c.Get(i, j) == amber[2]) c.Set(i, j, std::cos(a) > 0 ? kSpark : amber[4]);
      // A fixed glint, drawn after the sweep so the band never paints over it.
      c.Fill(13, 17, 14, 20, amber[4]);
      break;
    }
  }
  OutlineCell(c);
}

void WallDecor(const Cell& c, int f, const TileColours& k) {
  switch (k.zone) {
    case 0: {  // an arrow sign with chevrons running right
      const Ramp board = MakeRamp(Rgb(60, 70, 76));
      for (int j = 8; j < 32; ++j)
        for (int i = 2; i < 38; ++i)
          c.Set(i, j, (j == 8 || i == 2) ? board[4] : (j == 31 || i == 37) ? board[0] : board[2]);
      for (int n = 0; n < 3; ++n) {
        // Chevrons slide 2 px a frame over four frames, then jump back 8 px to start again.
        const int x = 6 + n * 9 + (f % 4) * 2;
        // One of the three chevrons is brightest, the lit one moving on every two frames.
        const int tone = n == (f / 2) % 3 ? 4 : 3;
        for (int s = 0; s < 7; ++s) {
          // Each chevron is two arms of 3-pixel runs: one from row 13 slanting down-right, one
          // from row 26 slanting up-right, meeting near rows 19 to 20 in a point facing right.
          c.Fill(x + s / 2, 13 + s, x + s / 2 + 2, 13 + s, k.accent[tone]);
          c.Fill(x + s / 2, 26 - s, x + s / 2 + 2, 26 - s, k.accent[tone]);
        }
      }
      // The post the sign stands on.
      c.Fill(17, 32, 22, 39, board[1]);
      break;
    }
    case 1: {  // a barred window, the fire beyond flickering
      const Ramp stone = k.stone;
      Mask arch;
      // arch is the stone frame's outer shape and hole its opening; stone is drawn only where arch
      // covers and hole does not.
      arch.Disc(19.5, 16, 12, 10);
      arch.Rect(8, 16, 31, 34);
      Mask hole;
      hole.Disc(19.5, 16, 9, 7.5);
      hole.Rect(11, 16, 28, 31);
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i) {
          if (hole.Get(i, j)) {
            // The noise is sampled 5 rows further each frame, so the fire pattern moves up through
            // the window.
            const double n = TileNoise(i, j + 5.0 * f, 5, 13);
            // v rises towards the bottom of the window, so the fire is hottest low down and cooler
            // at the arch.
            const double v = (j - 8) / 24.0 + 0.4 * (n - 0.5);
            c.Set(i, j, v > 0.6 ? kFire[3] : v > 0.4 ? kFire[2] : v > 0.2 ? kFire[1] : kFire[0]);
          } else if (arch.Get(i, j)) {
            // Stone pixels on the arch's left or top edge are lit.
            c.Set(i, j, !arch.Get(i - 1, j) || !arch.Get(i, j - 1) ? stone[4] : stone[2]);
          }
        }
      const Ramp iron = MakeRamp(Rgb(70, 64, 70));
      for (int x : {14, 19, 24})
        for (int j = 8; j < 32; ++j) c.Set(x, j, iron[3]), c.Set(x + 1, j, iron[1]);
      c.Fill(11, 20, 28, 21, iron[2]);
      break;
    }
    case 2: {  // a frozen waterfall draped on the wall
      for (int s = 0; s < 5; ++s) {
        // Five icicle streams 7 px apart, lengths 24 to 37 from a hash.
        const int x = 4 + s * 7, len = 24 + static_cast<int>(Hash01(s, 1, 21) * 14);
        for (int j = 0; j < len; ++j) {
          // A stream is 5 px wide down to four rows from its end, then 3 for two rows, then 1 px
          // for the last two: with len 24, rows 0–19 are 5 wide, rows 20–21 are 3 and rows 22–23
          // are 1.
          const int w = 3 + (j < len - 4 ? 2 : 0) - (j > len - 3 ? 2 : 0);
          for (int u = 0; u < w; ++u)
            c.Set(x + u, j, u == 0 ? k.light[4] : u == w - 1 ? k.accent[1] : k.accent[3]);
        }
      }
      // A glint walks down 5 px a frame through rows 2 to 31; a second one on another stream runs
      // 14 rows out of step.
      const int gy = (f * 5) % 30 + 2;
      c.Set(12, gy, kSpark);
      c.Set(26, (gy + 14) % 32 + 2, kSpark);
      break;
    }
    case 3:
    case 10: {  // a drain grate dripping, or a vent grille puffing
      const Ramp metal = k.zone == 3 ? MakeRamp(Rgb(100, 110, 100)) : SteelRamp();
      for (int j = 6; j < 30; ++j)
        for (int i = 6; i < 34; ++i) {
          // A 2-px frame around the grille, lit on the top and left.
          const bool frame = i < 8 || i > 31 || j < 8 || j > 27;
          // Slats are vertical columns for the drain (zone 3) and horizontal rows for the vent
          // (zone 10), two of every five pixels.
          const bool slat = k.zone == 3 ? (i - 8) % 5 < 2 : (j - 8) % 5 < 2;
          if (frame)
            c.Set(i, j, (i == 6 || j == 6) ? metal[4] : (i == 33 || j == 29) ? metal[0] : metal[2]);
          else
            c.Set(i, j,
                  slat ? metal[slat && ((k.zone == 3 ? i - 8 : j - 8) % 5 == 0) ? 3 : 1]
                       : Mix(kOutline, k.shadow, 0.5));
        }
      if (k.zone == 3) {
        const Ramp& slime = k.liquid;
        for (int d = 0; d < 2; ++d) {
          // Two drops, four frames apart, fall one pixel a frame below the grate from row 30.
          const int x = 14 + d * 10, y = 30 + (f + d * 4) % kFrames;
          c.Set(x, y, slime[3]);
          c.Set(x, y + 1, slime[2]);
        }
      } else {
        const Colour steam = Rgb(214, 220, 230);
        for (int p = 0; p < 2; ++p) {
          // Two steam puffs, four frames apart, drift down and right and grow with t.
          const int t = (f + p * 4) % kFrames;
          c.Disc(14 + p * 10 + t * 0.5, 30 + t, 1.2 + t * 0.25, 1 + t * 0.2, steam);
        }
      }
      break;
    }
    // The screen draws its own outline and returns, skipping the one below.
    case 5: return Screen(c, f, k.liquid, k);
    case 6: {  // a porthole crusted with barnacles, murky light beyond
      const Ramp rim = MakeRamp(Rgb(150, 110, 70));
      // Three discs make a rim lit on the upper left around a dark ring.
      c.Disc(19.5, 19.5, 14, 14, rim[1]);
      c.Disc(19, 19, 13, 13, rim[3]);
      c.Disc(19.5, 19.5, 10, 10, rim[0]);
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i) {
          const double dx = i + 0.5 - 19.5, dy = j + 0.5 - 19.5;
          // Murk only inside radius 9 (81 = 9²), within the dark ring.
          if (dx * dx + dy * dy > 81) continue;
          // The noise moves 5 px sideways each frame, so the water beyond drifts.
          const double n = TileNoise(i + 5.0 * f, j, 4, 61);
          // The -dy/30 term makes the water lighter towards the top of the porthole.
          c.Set(i, j, DitherTone(k.liquid, 0.3 + 0.5 * n - dy / 30.0, i, j, 1, 3));
        }
      for (int b = 0; b < 8; ++b) {
        // Eight barnacles spaced round the rim at radius 12, starting 0.3 radians off the
        // horizontal.
        const double a = b * kTau / 8 + 0.3;
        const int x = static_cast<int>(19.5 + 12 * std::cos(a)),
                  y = static_cast<int>(19.5 + 12 * std::sin(a));
        c.Fill(x, y, x + 1, y + 1, Rgb(214, 210, 190));
        c.Set(x + 1, y + 1, Rgb(120, 116, 100));
      }
      // Five flecks of light at x 11 to 27 on rows 13 to 15.
      for (int i = 11; i < 28; i += 4) c.Set(i, 13 + (i % 3), Mix(k.liquid[4], kSpark, 0.5));
      break;
    }
    default: {  // a cobweb in the corner
      // The remaining zones, such as 4, 7, 8 and 9, get a cobweb; zone 9's thread is warmer.
      const Colour thread = k.zone == 9 ? Rgb(236, 226, 200) : Rgb(226, 228, 236);
      Cobweb(c, f, thread, MakeRamp(Rgb(70, 60, 70)));
      return;  // threads are fine lines: no outline
    }
  }
  OutlineCell(c);
}

// Each case starts from a fill or fill-like pattern that covers the whole cell, and no case is
// outlined.
void FrontCurtain(const Cell& c, int f, const TileColours& k) {
  switch (k.zone) {
    case 0:
    case 10: {  // plastic strips
      const Ramp strip = k.zone == 0 ? MakeRamp(Rgb(150, 200, 170)) : MakeRamp(Rgb(170, 180, 200));
      // Strips 9 px wide at spacing 8 overlap their neighbours by a column.
      Strands(c, f, strip, 8, 9, 100 + k.zone);
      break;
    }
    case 1: {  // a charred banner
      Cloth(c, f, MakeRamp(Rgb(150, 40, 36)), 111);
      // Scorch marks, and a flame sigil stitched in gold.
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i)
          if (TileFractal(i, j, 5, 112, 2) > 0.7) c.Set(i, j, Mix(c.Get(i, j), Rgb(50, 26, 26), 0.45));
      // Gold hems run down columns 3 and 36.
      for (int j = 0; j < kTile; ++j) c.Set(3, j, k.accent[2]), c.Set(36, j, k.accent[2]);
      Mask sigil;
      sigil.Disc(19.5, 24, 6, 6);
      // The sigil is a disc with a triangle rising to a tip at row 8 that sways up to a pixel
      // either way.
      sigil.Triangle(13.6, 23, 25.4, 23, 19.5 + std::sin(kTau * Phase(f)), 8);
      // The last argument false clears this smaller disc from the mask, punching the flame's
      // hollow.
      sigil.Disc(19.5, 25, 3, 3.5, false);
      FillMask(c, sigil, k.accent[3]);
      break;
    }
    case 2: {  // a curtain of icicles grown together
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i) {
          // Three ridges across the width, each bending a little from row to row so the icicles
          // look grown together.
          const double ridge = std::sin(kTau * (i / 40.0 * 3 + 0.1 * std::sin(kTau * j / 40.0)));
          c.Set(i, j, DitherTone(k.accent, 0.55 + 0.3 * ridge, i, j, 1, 4));
        }
      // Three glints jump to new places each frame.
      for (int g = 0; g < 3; ++g) c.Set((g * 13 + f * 5) % kTile, (g * 17 + f * 3) % kTile, kSpark);
      break;
    }
    case 3:
    case 6: {  // moss or seaweed
      const Ramp g = k.zone == 3 ? MakeRamp(Rgb(96, 150, 60)) : MakeRamp(Rgb(60, 140, 100));
      // Narrower, denser strands than the plastic strips: 5 px wide every 4 px.
      Strands(c, f, g, 4, 5, 130 + k.zone);
      break;
    }
    case 4: {  // overlapping flaps of membrane
      const Ramp m = MakeRamp(Rgb(220, 120, 136));
      c.Fill(0, 0, kTile - 1, kTile - 1, m[0]);
      // Flaps sit in rows 12 px apart, alternate rows shifted 8 px; starting at row and column -1
      // lets flaps from above and the left reach into the cell.
      for (int row = -1; row < 4; ++row)
        for (int col = -1; col < 3; ++col) {
          // For row -1, row % 2 is -1 in C++, so that row shifts 8 px left where the odd rows
          // shift 8 px right.
          const double cx = col * 16 + (row % 2) * 8 + 8, cy = row * 12 + 4;
          // Each row of flaps widens and narrows by up to 0.6 px, out of step with the rows next
          // to it.
          const double breathe = 0.6 * std::sin(kTau * (Phase(f) + row * 0.2));
          for (int j = static_cast<int>(cy); j < cy + 16; ++j)
            for (int i = static_cast<int>(cx - 10); i < cx + 10; ++i) {
              const double u = (i + 0.5 - cx) / (10.5 + breathe), v = (j + 0.5 - cy) / 15.0;
              // Only the lower half of each ellipse (v ≥ 0) is drawn, so flaps hang down from
              // their centre row; the rim band above 0.8 is dark.
              if (u * u + v * v > 1 || v < 0) continue;
              // Coordinates wrap, so flaps crossing an edge continue on the opposite side.
              const int ii = ((i % kTile) + kTile) % kTile, jj = ((j % kTile) + kTile) % kTile;
              c.Set(ii, jj,
                    u * u + v * v > 0.8 ? m[1] : DitherTone(m, 0.7 - 0.4 * u - 0.3 * v, ii, jj, 2, 4));
            }
        }
      break;
    }
    case 5: {  // static
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i) {
          // Noise in 2×2 blocks, hashed again with every frame.
          const double h = Hash01(i / 2 + 31 * (j / 2), f, 150);
          c.Set(i, j, h > 0.85 ? k.light[4] : h > 0.55 ? k.accent[1] : h > 0.25 ? k.stone[2] : k.stone[1]);
        }
      // A bright two-row scanline moves down 5 px a frame and wraps to the top.
      const int scan = (f * 5) % kTile;
      for (int i = 0; i < kTile; ++i) c.Set(i, scan, k.accent[3]), c.Set(i, (scan + 1) % kTile, k.accent[4]);
      break;
    }
    case 7: {  // a silk curtain
      Cloth(c, f, MakeRamp(Rgb(150, 90, 170)), 170);
      // Gold dashes on rows 5, 15, 25 and 35, each band's pattern shifted 4 px.
      for (int j = 0; j < kTile; j += 10)
        for (int i = 0; i < kTile; ++i)
          if ((i + j / 10 * 4) % 8 < 2) c.Set(i, j + 5, GoldRamp()[3]);
      break;
    }
    case 8: Foliage(c, f, MakeRamp(Rgb(70, 140, 60)), 180); break;
    default: {  // tattered linen
      Cloth(c, f, MakeRamp(Rgb(206, 190, 150)), 190);
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i)
          if (TileFractal(i, j, 6, 191, 2) > 0.7) c.Set(i, j, Mix(c.Get(i, j), Rgb(120, 90, 60), 0.4));
      // A stitched seam: every other pixel of row 13 in a dark linen tone.
      for (int i = 0; i < kTile; i += 2) c.Set(i, 13, MakeRamp(Rgb(206, 190, 150))[1]);
      break;
    }
  }
}

// Paints the solid pillar, sheet A tile 13, into a scratch cell and copies only its columns 7 to
// 32 into c, leaving the rest of c as it was.
void FrontPillar(const Cell& c, int f, const TileColours& k) {
  // The same pillar as the solid one, without the wall behind, so the hero can pass behind.
  Picture scratch(kTile, kTile, kBlack);
  const Cell s(scratch, 0, 0);
  PaintSheetATile(s, 13, k);
  for (int j = 0; j < kTile; ++j)
    for (int i = 7; i <= 32; ++i) c.Set(i, j, s.Get(i, j));
  // In zone 4 the pillar's bone-coloured pixels in columns 4 to 35 are copied as well, so its bone
  // details outside the shaft are kept.
  if (k.zone == 4)
    for (int j = 0; j < kTile; ++j)
      for (int i = 4; i <= 35; ++i)
        if (s.Get(i, j) == BoneRamp()[3] || s.Get(i, j) == BoneRamp()[1]) c.Set(i, j, s.Get(i, j));
  // Only zone 5 animates the pillar; other zones give the same picture on every frame.
  if (k.zone == 5) {
    // The neon strips pulse.
    const bool bright = f % 4 < 2;
    for (int j = 0; j < kTile; ++j) {
      c.Set(13, j, bright ? k.accent[4] : k.accent[3]);
      // The two strips pulse in opposite phase: the accent strip is bright while the liquid strip
      // is dim.
      c.Set(26, j, bright ? k.liquid[3] : k.liquid[4]);
    }
  }
  OutlineCell(c);
}

// Machines that move from frame to frame; zone 6 draws nothing but still gets the outline at the
// end.
void Contraption(const Cell& c, int f, const TileColours& k) {
  const Ramp steel = SteelRamp();
  switch (k.zone) {
    case 0:
    case 10: {  // a fan in a housing, or a great gear: both turn
      if (k.zone == 0) {
        c.Fill(2, 2, 37, 37, steel[1]);
        c.Fill(2, 2, 37, 2, steel[4]);
        c.Fill(2, 2, 2, 37, steel[3]);
        // The dark well the blades turn in.
        c.Disc(19.5, 19.5, 15, 15, Mix(kOutline, k.shadow, 0.5));
        for (int b = 0; b < 3; ++b) {
          // The three blades turn a third of a turn per unit of Phase; since they are alike, the
          // turned fan looks like the start.
          const double a = kTau * (b / 3.0 + Phase(f) / 3.0);
          Mask blade;
          blade.Triangle(19.5, 19.5, 19.5 + 14 * std::cos(a), 19.5 + 14 * std::sin(a),
                         19.5 + 12 * std::cos(a + 0.7), 19.5 + 12 * std::sin(a + 0.7));
          FillMask(c, blade, b == 0 ? steel[4] : steel[3]);
        }
        c.Disc(19.5, 19.5, 3.5, 3.5, k.accent[2]);
        // Grille bars across the housing, drawn after the blades so they sit in front.
        for (int j = 6; j < 34; j += 4) c.Line(5, j, 34, j, steel[2]);
      } else {
        Mask gear;
        gear.Disc(19.5, 19.5, 13, 13);
        // The gear turns one tooth spacing (tau/10) per unit of Phase, so the ten alike teeth come
        // round to matching positions.
        const double spin = kTau / 10 * Phase(f);
        for (int t = 0; t < 10; ++t) {
          const double a = spin + t * kTau / 10;
          gear.Line(19.5 + 12 * std::cos(a), 19.5 + 12 * std::sin(a), 19.5 + 17 * std::cos(a),
                    19.5 + 17 * std::sin(a), 5);
        }
        for (int h = 0; h < 5; ++h) {
          const double a = spin + h * kTau / 5;
          gear.Disc(19.5 + 8 * std::cos(a), 19.5 + 8 * std::sin(a), 2.2, 2.2, false);
        }
        gear.Disc(19.5, 19.5, 3, 3, false);
        // Gear pixels are lit where the upper-left neighbour is empty and shadowed where the
        // lower-right is, with dithered shading across the face.
        for (int j = 0; j < kTile; ++j)
          for (int i = 0; i < kTile; ++i)
            if (gear.Get(i, j))
              c.Set(i, j,
                    !gear.Get(i - 1, j - 1)   ? steel[4]
                    : !gear.Get(i + 1, j + 1) ? steel[1]
                                              : DitherTone(steel, 0.55 - (i + j - 39) / 80.0, i, j, 2, 3));
      }
      break;
    }
    case 1: {  // a steam vent puffing
      const Ramp iron = MakeRamp(Rgb(100, 90, 90));
      c.Fill(8, 34, 31, 39, iron[2]);
      c.Fill(8, 34, 31, 34, iron[4]);
      for (int i = 10; i < 30; i += 4) c.Fill(i, 36, i + 1, 38, Mix(kOutline, k.accent[1], 0.3));
      const Colour steam[3] = {Rgb(236, 230, 226), Rgb(200, 190, 190), Rgb(160, 150, 150)};
      for (int p = 0; p < 4; ++p) {
        // Four puffs, two frames apart, each rising 4 px a frame and swelling: t = 0 is at row 32
        // with radius 2, t = 7 at row 4 with radius 6.9.
        const int t = (f + p * 2) % kFrames;
        const double y = 32 - t * 4, rad = 2 + t * 0.7;
        // Puffs fade from the lightest steam to the darkest as they age, changing every three
        // frames.
        c.Disc(19.5 + 3 * std::sin(p + t * 0.6), y, rad, rad * 0.85, steam[std::min(2, t / 3)]);
      }
      break;
    }
    case 2: {  // crystals sparkling in turn
      const Ramp& g = k.accent;
      const int xs[4] = {8, 16, 24, 31}, hs[4] = {14, 24, 18, 11};
      for (int n = 0; n < 4; ++n) {
        Mask m;
        m.Triangle(xs[n] - 3.5, 39, xs[n] + 3.5, 39, xs[n], 39 - hs[n]);
        for (int j = 0; j < kTile; ++j)
          for (int i = 0; i < kTile; ++i)
            if (m.Get(i, j)) c.Set(i, j, i < xs[n] ? k.light[4] : i == xs[n] ? g[3] : g[2]);
      }
      // The sparkle moves to the next crystal every two frames.
      const int n = (f / 2) % 4;
      const int sx = xs[n], sy = 39 - hs[n] + 3;
      // Outlining before the sparkle and returning leaves the sparkle out of the outline.
      OutlineCell(c);
      c.Set(sx, sy, kSpark);
      c.Set(sx - 1, sy, g[4]), c.Set(sx + 1, sy, g[4]), c.Set(sx, sy - 1, g[4]), c.Set(sx, sy + 1, g[4]);
      c.Set(sx - 2, sy, g[3]), c.Set(sx + 2, sy, g[3]);
      return;
    }
    case 3: {  // a pipe coming out of the ceiling, dripping
      const Ramp p = MakeRamp(Rgb(100, 124, 96));
      for (int j = 0; j < 16; ++j)
        for (int i = 13; i <= 26; ++i) c.Set(i, j, CylinderTone(p, i, 13, 26));
      c.Fill(11, 14, 28, 17, p[3]);
      c.Fill(11, 17, 28, 17, p[1]);
      const Ramp& s = k.liquid;
      // A drop falls 3 px a frame from row 18 under the pipe's mouth.
      const int y = 18 + (f * 3) % 22;
      c.Fill(19, y, 20, y + 2, s[3]);
      c.Set(19, y, s[4]);
      // From frame 6 a puddle shows on the floor.
      if (f >= 6) c.Fill(17, 38, 22, 39, s[2]);
      c.Fill(18, 18, 21, 19, s[2]);
      break;
    }
    case 4: {  // an eye that looks about and blinks
      const Ramp lid = MakeRamp(Rgb(200, 100, 110));
      c.Disc(19.5, 20, 16, 12, lid[1]);
      c.Disc(19, 19.5, 15, 11, lid[3]);
      // The pupil's sideways offset for each frame: it looks left, back, right, back.
      constexpr double kLook[kFrames] = {0, -4, -4, 0, 4, 4, 0, 0};
      // On frame 7 the eye is shut: only a dark lid line is drawn.
      const bool shut = f == 7;
      if (!shut) {
        c.Disc(19.5, 20, 12, 8, Rgb(240, 232, 220));
        for (int v = 0; v < 3; ++v) c.Line(8 + v * 2, 16 + v * 3, 12 + v, 19 + v, Rgb(220, 90, 90));
        const double px = 19.5 + kLook[f];
        c.Disc(px, 20, 5, 5, Rgb(170, 160, 40));
        c.Disc(px, 20, 2.5, 2.5, kOutline);
        // A highlight up and left of the pupil's centre.
        c.Set(static_cast<int>(px) - 2, 18, kSpark);
      } else {
        c.Line(6, 20, 33, 20, lid[0]);
      }
      break;
    }
    case 5: {  // a wire cube turning
      // The cube turns a quarter turn about its vertical axis per unit of Phase; a cube looks the
      // same after a quarter turn.
      const double a = kTau / 4 * Phase(f);
      double px[8], py[8];
      for (int v = 0; v < 8; ++v) {
        // Vertex v's bits choose its corner: bit 0 is x, bit 1 y, bit 2 z, each ±1.
        const double x = (v & 1) ? 1 : -1, y = (v & 2) ? 1 : -1, z = (v & 4) ? 1 : -1;
        const double rx = x * std::cos(a) - z * std::sin(a), rz = x * std::sin(a) + z * std::cos(a);
        // A fixed 0.5-radian tilt about the horizontal axis shows the top face.
        const double ry = y * std::cos(0.5) - rz * std::sin(0.5);
        px[v] = 19.5 + 10 * rx;
        py[v] = 19.5 + 10 * ry;
      }
      // Each edge joins two corners differing in one bit and is drawn only from the corner with
      // that bit clear, so all twelve edges are drawn once each.
      for (int e0 = 0; e0 < 8; ++e0)
        for (int bit : {1, 2, 4})
          if (!(e0 & bit)) {
            const int e1 = e0 | bit;
            Mask m;
            m.Line(px[e0], py[e0], px[e1], py[e1], 2);
            // Edges from corners with bit 2 set take the accent colour, the rest the liquid one.
            FillMask(c, m, (e0 & 4) ? k.accent[3] : k.liquid[4]);
          }
      for (int v = 0; v < 8; ++v)
        c.Fill(static_cast<int>(px[v]), static_cast<int>(py[v]), static_cast<int>(px[v]) + 1,
               static_cast<int>(py[v]) + 1, kSpark);
      // Skips the outline at the end, leaving the glowing wires without one.
      return;  // glowing wire: no outline
    }
    case 7: {  // candles flickering
      const Ramp wax = BoneRamp();
      const int xs[3] = {10, 20, 29}, hs[3] = {14, 20, 11};
      for (int n = 0; n < 3; ++n) {
        // Each candle is five columns shaded from lit on the left to dark on the right, standing
        // on the bottom row.
        for (int j = kTile - hs[n]; j < kTile; ++j) {
          c.Set(xs[n] - 2, j, wax[4]);
          c.Set(xs[n] - 1, j, wax[3]);
          c.Set(xs[n], j, wax[3]);
          c.Set(xs[n] + 1, j, wax[2]);
          c.Set(xs[n] + 2, j, wax[1]);
        }
        c.Set(xs[n], kTile - hs[n] - 1, kOutline);
        // Each flame runs three frames ahead of the last, so the candles flicker out of step.
        Flame(c, xs[n] + 0.5, kTile - hs[n] - 2, 7, 2, (f + n * 3) % kFrames, kFire);
      }
      break;
    }
    case 8: {  // tall mushrooms swaying
      const Ramp cap = MakeRamp(Rgb(180, 80, 70)), stem = MakeRamp(Rgb(226, 216, 190));
      const int xs[2] = {12, 27}, hs[2] = {26, 18};
      for (int n = 0; n < 2; ++n) {
        // Each mushroom leans up to 2 px, the two out of step.
        const double lean = 2 * std::sin(kTau * Phase(f) + n * 2);
        for (int j = kTile - hs[n]; j < kTile; ++j) {
          // The stem's offset grows from 0 at the ground to the full lean at its top.
          const int x = xs[n] + static_cast<int>(std::lround(lean * (kTile - j) / hs[n]));
          c.Fill(x - 1, j, x + 1, j, stem[2]);
          c.Set(x - 1, j, stem[4]);
        }
        // The cap is centred on the stem's leaned top.
        const int cx = xs[n] + static_cast<int>(std::lround(lean)), cy = kTile - hs[n];
        for (int j = cy - 7; j <= cy; ++j)
          for (int i = cx - 9; i <= cx + 9; ++i) {
            const double u = (i + 0.5 - cx) / 9, v = (j + 0.5 - cy) / 7;
            // Only rows above the stem's top are scanned, so the cap is the upper half of an
            // ellipse, lit towards its upper left.
            if (u * u + v * v <= 1) c.Set(i, j, DitherTone(cap, 0.7 - 0.4 * (u + v), i, j, 1, 4));
          }
        // Three pale spots on the cap.
        for (int d = 0; d < 3; ++d)
          c.Fill(cx - 5 + d * 4, cy - 4 + (d % 2) * 2, cx - 4 + d * 4, cy - 4 + (d % 2) * 2, stem[4]);
      }
      break;
    }
    case 9: {  // a scarab crawling across
      const Ramp shell = MakeRamp(Rgb(60, 110, 120));
      // The scarab walks 5 px a frame and wraps at the tile's width.
      const int x = (f * 5) % kTile;
      // It is drawn at x and again one tile to the left, so the part past the right edge shows on
      // the left.
      for (int copy = -1; copy <= 0; ++copy) {
        const int bx = x + copy * kTile;
        c.Disc(bx + 4, 35, 6, 4, shell[2]);
        c.Disc(bx + 3, 34, 4, 2.5, shell[4]);
        c.Line(bx, 35, bx + 8, 35, shell[0]);
        c.Disc(bx + 11, 35, 2.5, 2, shell[1]);
        for (int leg = 0; leg < 3; ++leg) {
          // Alternate legs lift each frame, giving the walk.
          const int lift = (f + leg) % 2;
          c.Set(bx + leg * 3, 39 - lift, shell[0]);
          c.Set(bx + leg * 3 + 1, 38, shell[0]);
        }
      }
      // A stone ground line along the bottom row.
      c.Fill(0, 39, kTile - 1, 39, k.stone[3]);
      break;
    }
    // Zone 6 has no machine; only the outline below runs.
    default: break;
  }
  OutlineCell(c);
}

// Seven drifting motes styled by zone; zone 0 shows a screen in the zone's accent colour instead.
void Motes(const Cell& c, int f, const TileColours& k) {
  if (k.zone == 0) return Screen(c, f, k.accent, k);
  struct Look {
    Colour core, halo;
    int vy;  // pixels a frame, a whole tile over the loop; 0 drifts in place
    // Sideways sway in pixels; for still motes it is also the radius of their small circling.
    double wobble;
    // Blinking motes vanish for part of each cycle.
    bool blink;
  };
  Look look{k.light[4], kBlack, 0, 2, false};
  switch (k.zone) {
    case 1: look = {Rgb(255, 200, 80), Rgb(230, 90, 30), -5, 1.5, false}; break;
    case 2: look = {Rgb(250, 252, 255), Rgb(190, 220, 240), 5, 2, false}; break;
    case 3: look = {Rgb(210, 250, 150), kBlack, -5, 1, false}; break;
    case 4: look = {Rgb(255, 220, 180), Rgb(220, 140, 140), 0, 3, false}; break;
    case 5: look = {Rgb(230, 150, 255), Rgb(150, 60, 200), -5, 2, false}; break;
    case 6: look = {Rgb(170, 220, 240), Rgb(80, 150, 200), 5, 0, false}; break;
    case 7: look = {Rgb(255, 236, 150), Rgb(220, 170, 60), 0, 3, false}; break;
    case 8: look = {Rgb(230, 255, 140), Rgb(140, 200, 60), 0, 4, true}; break;
    case 9: look = {Rgb(240, 226, 190), kBlack, 0, 3, false}; break;
    default: look = {Rgb(255, 240, 120), Rgb(250, 160, 30), 5, 0, false}; break;
  }
  for (int p = 0; p < 7; ++p) {
    // Each mote's start and phase come from a hash seeded per zone, so each zone keeps its own
    // layout on every frame.
    const int x0 = static_cast<int>(Hash01(p, 1, 700 + k.zone) * kTile);
    const int y0 = static_cast<int>(Hash01(p, 2, 700 + k.zone) * kTile);
    const double phase = Hash01(p, 3, 700 + k.zone);
    // A blinking mote is hidden while its sine is below -0.2, about 44% of each cycle, each at its
    // own phase.
    if (look.blink && std::sin(kTau * (Phase(f) + phase)) < -0.2) continue;
    int x = x0 + static_cast<int>(std::lround(look.wobble * std::sin(kTau * (Phase(f) + phase))));
    // Moving motes travel vy pixels a frame; Particle wraps them into the tile.
    int y = y0 + look.vy * f;
    // Still motes add a cosine to the sine sway, so they trace a small circle.
    if (look.vy == 0) y += static_cast<int>(std::lround(look.wobble * std::cos(kTau * (Phase(f) + phase))));
    // Zone 10's sparks also move 5 px sideways a frame; with vy = 5 that is a 45-degree fall.
    if (k.zone == 10) x += 5 * f;  // sparks fall at a slant
    Particle(c, x, y, look.core, look.halo);
    // Zone 6 adds a pixel above in the halo colour, with no halo of its own.
    if (k.zone == 6) Particle(c, x, y - 1, look.halo, kBlack);  // drops are long
  }
}

}  // namespace nw::picgen::tiles
