// Sheet A: the opaque tiles 1..20 of every zone.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art_tilesets_blockhead.h"
#include "art_tilesets_sheets.h"
#include "art_tilesets_walls.h"

namespace nw::picgen::tiles {

// Paints the twenty opaque tiles of sheet A for one zone into a cell. PaintSheetATile picks a
// painter by tile number: breakable blocks, main and variant walls, slippery, trigger, explosive
// and spiked blocks, pillars, ornaments, sealed walls, rubble and the zone feature. Each painter
// gets the cell, the zone's TileColours and a seed built from zone and tile. The zone index,
// 0..10, picks colours, wall patterns and branches through eleven-entry tables and switches.
// Painters work in layers: a base block or wall, then details drawn over it with Set/Fill, often
// followed by Weather, so moving a step changes which pixels survive.
Ramp BoneRamp() { return MakeRamp(Rgb(226, 214, 186)); }
Ramp WoodRamp() { return MakeRamp(Rgb(168, 112, 62)); }
Ramp GoldRamp() { return MakeRamp(Rgb(236, 184, 60)); }

namespace {

constexpr double kPi = std::numbers::pi;

// Gives each zone and tile its own seed, e.g. zone 2, tile 5 gives 1000*3 + 17*5 = 3085; since
// 17*tile stays below 1000 for tiles up to 58, seeds of different zones cannot collide here.
uint32_t Seed(const TileColours& k, int tile) { return 1000u * (k.zone + 1) + 17u * tile; }

// Maps a zone to its main wall pattern; zone must be 0..10, the size of the table.
Wall MainWall(int zone) {
  constexpr Wall kWalls[11] = {Wall::kPlates, Wall::kAshlar,    Wall::kIce,    Wall::kAshlar,
                               Wall::kFlesh,  Wall::kCircuit,   Wall::kAshlar, Wall::kAshlar,
                               Wall::kAshlar, Wall::kSandstone, Wall::kPlates};
  return kWalls[zone];
}

// Maps a zone to the pattern of its variant wall (tile 5); zone must be 0..10.
Wall VariantWall(int zone) {
  constexpr Wall kWalls[11] = {Wall::kPlates, Wall::kBricks, Wall::kBricks,  Wall::kBricks,
                               Wall::kMuscle, Wall::kMosaic, Wall::kCobbles, Wall::kTiles,
                               Wall::kEarth,  Wall::kBricks, Wall::kGrating};
  return kWalls[zone];
}

// The main wall, weathered the zone's way.
void MainWallTile(const Cell& c, const TileColours& k, const Ramp& r, uint32_t seed) {
  // Weathering runs after PaintWall so it marks the finished wall, at strength 0.6.
  PaintWall(c, MainWall(k.zone), r, k, seed);
  Weather(c, k, seed, 0.6);
}

// Zone 2 draws its variant wall in the light ramp, every other zone in the trim ramp.
Ramp VariantRamp(const TileColours& k) {
  if (k.zone == 2) return k.light;
  return k.trim;
}

// ---------------------------------------------------------------- breakable blocks 1..3

Ramp BrittleRamp(int zone) {
  // One base colour per zone, indexed by zone, expanded by MakeRamp into the ramp of a brittle
  // block.
  constexpr Colour kBrittle[11] = {Rgb(190, 140, 80),  Rgb(168, 104, 74),  Rgb(214, 228, 242),
                                   Rgb(132, 118, 80),  Rgb(226, 178, 168), Rgb(156, 78, 200),
                                   Rgb(222, 132, 112), Rgb(226, 220, 198), Rgb(184, 112, 72),
                                   Rgb(176, 124, 78),  Rgb(150, 120, 100)};
  return MakeRamp(kBrittle[zone]);
}

// A crate of boards: a frame and a diagonal brace. Damage dents and then splits it.
void Crate(const Cell& c, const TileColours& k, int stage, uint32_t seed) {
  // Zone 10 gets a metal crate in grey-brown ramps; every other zone that reaches here gets wood.
  const bool metal = k.zone == 10;
  const Ramp r = metal ? MakeRamp(Rgb(150, 128, 110)) : WoodRamp();
  const Ramp inner = metal ? MakeRamp(Rgb(120, 104, 92)) : MakeRamp(Rgb(150, 98, 54));
  // The whole tile starts as the inner board colour; the frame pieces below cover its edges.
  BevelBlock(c, 0, 0, kTile, kTile, inner, seed, 0.6, 1);
  // Inner boards.
  for (int j = 6; j < 34; ++j)
    for (int i = 6; i < 34; ++i)
      if ((i - 6) % 7 == 6) c.Set(i, j, inner[0]);
  // The frame.
  BevelBlock(c, 0, 0, kTile, 6, r, seed + 1, 0.4, 1);
  // The frame is four bevelled bars six pixels thick: top and bottom span the full width, the
  // sides fill rows 6..33 between them.
  BevelBlock(c, 0, 34, kTile, 6, r, seed + 1, 0.4, 1);
  BevelBlock(c, 0, 6, 6, 28, r, seed + 2, 0.4, 1);
  BevelBlock(c, 34, 6, 6, 28, r, seed + 2, 0.4, 1);
  // The brace, from bottom left to top right.
  for (int s = 0; s < 28; ++s)
    for (int w = -2; w <= 2; ++w) {
      // At step s the brace's centre pixel is (6+s, 33-s), e.g. s = 0 gives (6,33) and s = 27
      // gives (33,6), and w spreads it five pixels across.
      const int i = 6 + s + w, j = 33 - s;
      // The two outer edges of the brace take the ends of the ramp (r[4] on the upper-left side,
      // r[0] on the lower-right) with r[1] and r[2] between, so it reads as a raised bar.
      const Colour col = w == -2 ? r[4] : w == 2 ? r[0] : w == 1 ? r[1] : r[2];
      // Only columns are clipped, to keep the brace inside the side frames; rows stay in 6..33 for
      // every s.
      if (i >= 6 && i < 34) c.Set(i, j, col);
    }
  // Nails or bolts in the corners.
  for (auto [x, y] : {std::pair{2, 2}, {36, 2}, {2, 36}, {36, 36}}) {
    // A corner nail is two diagonal pixels; wood uses steel for the head, metal its own ramp.
    c.Set(x, y, metal ? r[4] : SteelRamp()[4]);
    c.Set(x + 1, y + 1, SteelRamp()[0]);
  }
  if (!metal) {
    // The course's stencil mark on the training crates.
    const Ramp& g = k.accent;
    // The stencil is an L of two bars in the accent colour near the top-left corner.
    c.Fill(9, 9, 13, 10, g[2]);
    c.Fill(9, 9, 10, 13, g[2]);
  } else {
    // Rust blooms.
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i)
        if (TileFractal(i, j, 5, seed + 7, 2) > 0.68) c.Set(i, j, Mix(c.Get(i, j), Rgb(150, 70, 30), 0.45));
  }
  // The dark colour of a hole, 30% of the way from the outline colour toward the inner board tone.
  const Colour hole = Mix(kOutline, inner[0], 0.3);
  // Stage counts down with damage: stage 3 is untouched, stage 2 adds a dent and a split, stage 1
  // adds both of those and the smashed hole.
  if (stage <= 2) {
    // A dent and a split board.
    Chip(c, 22, 10, 8, 6, inner);
    Crack(c, 10, 30, -0.4, 12, inner, seed + 3, 1);
  }
  if (stage <= 1) {
    // Smashed in: a ragged hole with splinters round it.
    Rng rng(seed + 9);
    // The hole is an ellipse centred at (20,21) with radii 9.5 across and 8.5 down, scanned over
    // its bounding box.
    for (int j = 12; j < 30; ++j)
      for (int i = 11; i < 30; ++i) {
        // u and v put each pixel on the ellipse's unit scale, e.g. (20,21) gives u = v = 0 and
        // (29,21) gives u about 0.95.
        const double u = (i - 20.0) / 9.5, v = (j - 21.0) / 8.5;
        // The threshold varies from 0.75 to 1.1 in 2x2 pixel blocks, so the rim comes out ragged
        // rather than smooth.
        const double edge = 0.75 + 0.35 * Hash01(i / 2, j / 2, seed + 4);
        // The lower-right part of the hole (u + v above 0.6) shows the inner boards' dark tone, as
        // a far wall seen through the hole.
        if (u * u + v * v < edge) c.Set(i, j, (u + v) > 0.6 ? inner[0] : hole);
      }
    // Seven splinters at random angles each start on the hole's rim (radii 9 and 8) and run four
    // pixels back toward its centre.
    for (int s = 0; s < 7; ++s) {
      const double a = rng.Uniform() * 2 * kPi;
      const int x0 = 20 + static_cast<int>(9 * std::cos(a)), y0 = 21 + static_cast<int>(8 * std::sin(a));
      c.Line(x0, y0, x0 - static_cast<int>(4 * std::cos(a)), y0 - static_cast<int>(4 * std::sin(a)), r[3]);
    }
    // A chip knocked out of the top frame bar.
    Chip(c, 30, 2, 6, 4, r);
  }
}

// Stage is the damage level 1..3 taken from tile 1..3; the same three stages apply in every zone.
void Breakable(const Cell& c, const TileColours& k, int stage, uint32_t seed) {
  // Zones 0 and 10 draw their breakable block as a crate; the rest use the brittle ramp below.
  if (k.zone == 0 || k.zone == 10) return Crate(c, k, stage, seed);
  const Ramp r = BrittleRamp(k.zone);
  // A bevelled block in the zone's brittle colour as the base for pits and cracks.
  BevelBlock(c, 0, 0, kTile, kTile, r, seed, 0.8, 2);
  // Pitted all over: that is how breakable blocks look in every zone.
  Rng rng(seed);
  // Twelve pits, each a pixel of r[1] with r[3] diagonally below right.
  for (int p = 0; p < 12; ++p) {
    const int x = rng.Range(4, 34), y = rng.Range(4, 34);
    c.Set(x, y, r[1]);
    c.Set(x + 1, y + 1, r[3]);
  }
  if (k.zone == 5) {
    // Data blocks glitch rather than crack: whole rows slide and pixels die.
    for (int j = 3; j < 37; ++j)
      if (Hash01(j / 3, stage, seed) < 0.12 * (4 - stage)) {
        // Each glitched row slides 2 + floor(4h) pixels right, where h is a hash value, i.e. 2..5
        // pixels when h is below 1.
        const int shift = 2 + static_cast<int>(Hash01(j, 1, seed) * 4);
        // The copy walks from right to left so every source pixel is read before the shift
        // overwrites it; going left to right would smear one pixel along the row.
        for (int i = 38; i >= 2 + shift; --i) c.Set(i, j, c.Get(i - shift, j));
        // The columns freed at the left are filled with the bright accent tone. The chance a
        // three-row band glitches is 0.12 * (4 - stage): 0.12, 0.24 and 0.36 for stages 3, 2 and
        // 1.
        c.Fill(2, j, 1 + shift, j, k.accent[3]);
      }
  }
  // Stage 3 has a single short crack, stage 2 two cracks and a chip, and any other stage the
  // heaviest damage.
  if (stage == 3) {
    Crack(c, 33, 3, 2.2, 7, r, seed + 1);
  } else if (stage == 2) {
    Crack(c, 20, 2, 1.7, 16, r, seed + 2, 2);
    Crack(c, 3, 26, 0.1, 12, r, seed + 3, 1);
    Chip(c, 29, 28, 6, 4, r);
  } else {
    Crack(c, 20, 2, 1.7, 22, r, seed + 2, 3);
    Crack(c, 3, 22, 0.0, 20, r, seed + 3, 2);
    Crack(c, 37, 20, 2.8, 16, r, seed + 4, 2);
    Chip(c, 28, 27, 7, 5, r);
    Chip(c, 6, 8, 6, 4, r);
    Chip(c, 12, 31, 5, 4, r);
    // The top-right corner has broken off, leaving a dark notch.
    const Colour hole = Mix(kOutline, r[0], 0.35);
    // The notch is the triangle with i >= 30 + j in rows 0..9: row 0 starts at column 30, row 9 at
    // column 39.
    for (int j = 0; j < 10; ++j)
      for (int i = 30 + j; i < kTile; ++i) c.Set(i, j, hole);
    // A light edge drawn along the notch's diagonal, the broken face.
    for (int j = 0; j < 10; ++j) c.Set(30 + j, j, r[3]);
  }
}

// ---------------------------------------------------------------- special blocks

Ramp SlipperyRamp(int zone) {
  constexpr Colour kGloss[11] = {Rgb(168, 206, 214), Rgb(88, 64, 104),   Rgb(168, 226, 250),
                                 Rgb(120, 190, 80),  Rgb(240, 190, 196), Rgb(110, 200, 230),
                                 Rgb(96, 170, 150),  Rgb(232, 230, 236), Rgb(84, 104, 110),
                                 Rgb(60, 170, 176),  Rgb(96, 104, 124)};
  return MakeRamp(kGloss[zone]);
}

// Glossy: a smooth face, a bright rim along the top and diagonal streaks of reflection.
void Slippery(const Cell& c, const TileColours& k, uint32_t seed) {
  // The base uses a low noise amount (0.15) so the face looks smooth.
  const Ramp r = SlipperyRamp(k.zone);
  BevelBlock(c, 0, 0, kTile, kTile, r, seed, 0.15, 2);
  // Streaks follow the anti-diagonals i + j: bands at 18..22, 26..27 and 50..52 get r[4], with
  // r[3] fringes at 17, 23 and 53, e.g. pixel (10,10) has d = 20 and goes bright.
  for (int j = 2; j < 38; ++j)
    for (int i = 1; i < 38; ++i) {
      const int d = i + j;
      if ((d >= 18 && d <= 22) || (d >= 26 && d <= 27) || (d >= 50 && d <= 52))
        c.Set(i, j, r[4]);
      else if (d == 17 || d == 23 || d == 53)
        c.Set(i, j, r[3]);
    }
  // The bright rim is one row, row 1, across the whole width, drawn after the streaks.
  for (int i = 0; i < kTile; ++i) c.Set(i, 1, r[4]);
  if (k.zone == 10) {
    // An oil sheen: short rainbow streaks.
    const Colour bands[3] = {Rgb(160, 100, 180), Rgb(90, 160, 180), Rgb(180, 170, 90)};
    // Three parallel rainbow lines, each shifted one pixel right and up from the one before.
    for (int b = 0; b < 3; ++b) c.Line(8 + b, 30 - b, 20 + b, 24 - b, bands[b]);
  }
  // Sparkles.
  Rng rng(seed);
  // Three sparkles, each a centre pixel with a four-pixel cross in r[4].
  for (int s = 0; s < 3; ++s) {
    const int x = rng.Range(6, 33), y = rng.Range(6, 33);
    c.Set(x, y, kWhite & 0xFEFEFE);
    c.Set(x - 1, y, r[4]);
    c.Set(x + 1, y, r[4]);
    c.Set(x, y - 1, r[4]);
    c.Set(x, y + 1, r[4]);
  }
}

// A round push button or rune in a socket: hit it to set off every explosive block.
void Trigger(const Cell& c, const TileColours& k, uint32_t seed) {
  // The socket sits in a bevelled block of the zone's trim ramp.
  BevelBlock(c, 0, 0, kTile, kTile, k.trim, seed, 0.35, 2);
  const Ramp steel = SteelRamp();
  const Ramp& a = k.accent;
  const double cx = 19.5, cy = 19.5;
  // Zone 10 draws a lever instead of a button and returns before the socket is drawn.
  if (k.zone == 10) {
    // A lever in a slot.
    c.Fill(8, 8, 31, 31, k.dark[1]);
    BevelBlock(c, 8, 8, 24, 24, MakeRamp(Rgb(88, 94, 108)), seed + 1, 0.2, 1);
    c.Fill(18, 11, 21, 29, Mix(kOutline, k.dark[0], 0.3));
    // The lever shaft rises from (20,27), one column right for every two rows up, e.g. s = 11
    // reaches (25,16); each step sets a two-pixel wide pair.
    for (int s = 0; s < 12; ++s) {
      c.Set(20 + s / 2, 27 - s, steel[3]);
      c.Set(21 + s / 2, 27 - s, steel[1]);
    }
    // Three nested discs in danger tones make the knob at the top of the shaft.
    c.Disc(26.5, 14.5, 4.5, 4.5, DangerRamp()[1]);
    c.Disc(26, 14, 3.5, 3.5, DangerRamp()[2]);
    c.Disc(25, 13, 1.5, 1.5, DangerRamp()[4]);
    // Warning dots every four pixels along row 33, at columns 10, 14, 18, 22 and 26.
    for (int i = 10; i < 30; i += 4) c.Set(i, 33, WarningRamp()[3]);
    return;
  }
  // The socket and a metal ring.
  c.Disc(cx + 0.5, cy + 0.5, 14, 14, steel[4]);
  c.Disc(cx, cy, 14, 14, Mix(kOutline, k.trim[0], 0.4));
  c.Disc(cx, cy, 12.5, 12.5, steel[1]);
  c.Disc(cx - 0.5, cy - 0.5, 12, 12, steel[3]);
  c.Disc(cx, cy, 11, 11, steel[2]);
  c.Disc(cx, cy, 9.5, 9.5, Mix(kOutline, a[0], 0.3));
  // The dome, lit from the top left.
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      // Only pixels within 8.5 of the centre form the dome.
      const double dx = i + 0.5 - cx, dy = j + 0.5 - cy, d = std::hypot(dx, dy);
      if (d > 8.5) continue;
      // Light falls from top left to bottom right and slightly with distance, e.g. the centre
      // pixel gets 0.55 and pixel (13,13) gets 0.55 + 0.5 - 0.21, about 0.84.
      const double light = 0.55 - (dx + dy) / 24.0 - d / 40.0;
      c.Set(i, j, DitherTone(a, light, i, j, 1, 4));
    }
  // A 2x2 highlight near the upper left of the dome.
  c.Fill(14, 14, 15, 15, kWhite & 0xFEFEFE);
  const Colour ink = Mix(kOutline, a[0], 0.4);
  Mask glyph;
  // Zones 1, 2 and 7 fall to the default rune; zone 10 never reaches this switch.
  switch (k.zone) {
    case 0:
    case 5:  // the power sign
      // The power sign is a bar down from the top and a circle of radius 5 that skips 0.9 rad
      // either side of the top, leaving a gap for the bar.
      glyph.Line(19.5, 13, 19.5, 19, 2);
      for (double t = 0.9; t < 2 * kPi - 0.9; t += 0.05)
        glyph.Set(static_cast<int>(19.5 + 5 * std::sin(t)), static_cast<int>(20.5 - 5 * std::cos(t)));
      break;
    case 3:  // a valve wheel
      for (double t = 0; t < 2 * kPi; t += 0.05)
        glyph.Set(static_cast<int>(19.5 + 6 * std::cos(t)), static_cast<int>(19.5 + 6 * std::sin(t)));
      // Two crossed spokes inside the ring of radius 6 give the valve wheel.
      glyph.Line(13.5, 19.5, 25.5, 19.5, 1.4);
      glyph.Line(19.5, 13.5, 19.5, 25.5, 1.4);
      break;
    case 4:  // a staring eye
      glyph.Disc(19.5, 19.5, 3, 3);
      for (double x = 12; x <= 27; x += 0.5) {
        // The eye's two lids are sine arches of height up to 4.5 across x = 12..27, meeting at
        // both corners.
        const double h = 4.5 * std::sin((x - 12) / 15 * kPi);
        glyph.Set(static_cast<int>(x), static_cast<int>(19.5 - h));
        glyph.Set(static_cast<int>(x), static_cast<int>(19.5 + h));
      }
      break;
    case 6:  // a scallop shell
      // Five ribs fan out from (19.5,25) to tops 3.2 pixels apart.
      for (int ray = -2; ray <= 2; ++ray) glyph.Line(19.5, 25, 19.5 + ray * 3.2, 14, 1.2);
      break;
    case 8:  // a flower
      for (int p = 0; p < 5; ++p) {
        // Five petal discs spaced 72 degrees apart at radius 3.5.
        const double t = p * 2 * kPi / 5;
        glyph.Disc(19.5 + 3.5 * std::sin(t), 19.5 - 3.5 * std::cos(t), 1.8, 1.8);
      }
      break;
    case 9:  // a scarab
      glyph.Disc(19.5, 21, 3.5, 4.5);
      glyph.Disc(19.5, 15.5, 2, 1.5);
      glyph.Line(14, 17, 25, 25, 1);
      glyph.Line(25, 17, 14, 25, 1);
      break;
    default:  // a rune: a rising arrow through a bar
      glyph.Line(19.5, 13, 19.5, 26, 1.6);
      glyph.Line(19.5, 13, 15, 18, 1.6);
      glyph.Line(19.5, 13, 24, 18, 1.6);
      glyph.Line(15, 22, 24, 22, 1.6);
      break;
  }
  // The glyph is filled in one dark ink over the dome.
  FillMask(c, glyph, ink);
  // Little arrows pointing at the button.
  c.Triangle(17, 1, 23, 1, 20, 4, a[3]);
  c.Triangle(17, 39, 23, 39, 20, 36, a[3]);
  c.Triangle(1, 17, 1, 23, 4, 20, a[3]);
  c.Triangle(39, 17, 39, 23, 36, 20, a[3]);
}

// An explosive block: hazard stripes round a warning sign, in every zone alike.
void Explosive(const Cell& c, const TileColours& k, uint32_t seed) {
  const Ramp w = WarningRamp();
  // The dark stripe is the zone's shadow colour pulled 40% toward outline.
  const Colour darkStripe = Mix(kOutline, k.shadow, 0.4);
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      // Diagonal bands five pixels wide alternate: i + j from 0 to 4 gives (100..104)/5 = 20,
      // even, so yellow; 5 to 9 gives 21, dark.
      const bool yellow = ((i + j + 100) / 5) % 2 == 0;
      c.Set(i, j, yellow ? w[2] : darkStripe);
    }
  // Frame: top row w[4], left column w[3], bottom row and right column in outline, so the block
  // looks lit from the top left.
  for (int i = 0; i < kTile; ++i) {
    c.Set(i, 0, w[4]);
    c.Set(0, i, w[3]);
    c.Set(i, kTile - 1, kOutline);
    c.Set(kTile - 1, i, kOutline);
  }
  // The inner block in the zone's red-brown.
  const Ramp inner = MakeRamp(Mix(Rgb(150, 46, 36), kZonePalettes[k.zone].trim, 0.25));
  // The inner block covers 5..34, leaving a five-pixel stripe border.
  BevelBlock(c, 5, 5, 30, 30, inner, seed, 0.4, 1);
  // Outline along the top and left of the inner block makes it look sunk into the stripes.
  c.Line(4, 4, 34, 4, kOutline);
  c.Line(4, 4, 4, 34, kOutline);
  // The warning sign.
  Mask sign;
  // The outline is drawn before the fill.
  sign.Triangle(19.5, 8, 31, 30, 8, 30);
  OutlineMask(c, sign, kOutline);
  FillMask(c, sign, w[3]);
  Mask inside;
  // A smaller triangle inside in w[2], leaving a border of w[3] around it.
  inside.Triangle(19.5, 11.5, 28, 28, 11, 28);
  FillMask(c, inside, w[2]);
  // The exclamation mark: a two-pixel bar in rows 15..23 and a dot in rows 25..26.
  c.Fill(19, 15, 20, 23, kOutline);
  c.Fill(19, 25, 20, 26, kOutline);
  // A bright highlight down the sign's left edge.
  c.Line(19, 9, 11, 27, w[4]);
}

// A core block bristling with spikes on every side: deadly to touch.
void Spiked(const Cell& c, const TileColours& k, uint32_t seed, const Ramp& spike) {
  // The background between the spikes is the shadow colour pulled half way to outline.
  const Colour back = Mix(kOutline, k.shadow, 0.5);
  c.Fill(0, 0, kTile - 1, kTile - 1, back);
  // The core block spans 9..30; the teeth are drawn on the strip around it.
  BevelBlock(c, 9, 9, 22, 22, k.stone, seed, 0.4, 2);
  // Each tooth is a triangle with base from (bx0,by0) to (bx1,by1) and tip (tx,ty); the lambda
  // scans the whole tile and shades the pixels inside its mask.
  auto tooth = [&](double bx0, double by0, double bx1, double by1, double tx, double ty) {
    Mask m;
    m.Triangle(bx0, by0, bx1, by1, tx, ty);
    // Lit on the face toward the top left.
    const double mx = (bx0 + bx1) / 2, my = (by0 + by1) / 2;
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i) {
        if (!m.Get(i, j)) continue;
        // side is the cross product of the base-to-tip axis with the pixel's offset, so its sign
        // tells which half of the tooth the pixel is on.
        const double side = (tx - mx) * (j + 0.5 - my) - (ty - my) * (i + 0.5 - mx);
        // along is the pixel's projection onto the axis as a fraction: 0 at the base midpoint, 1
        // at the tip.
        const double along = ((i + 0.5 - mx) * (tx - mx) + (j + 0.5 - my) * (ty - my)) /
                             ((tx - mx) * (tx - mx) + (ty - my) * (ty - my));
        // One half gets tone 3 and the other tone 1, chosen by which way the axis points.
        int tone = side * ((tx - mx) + (ty - my) >= 0 ? 1 : -1) > 0 ? 3 : 1;
        // Teeth pointing up or left flip the halves again, so the lit half faces the top left on
        // every side.
        if (tx < mx || ty < my) tone = side > 0 ? 1 : 3;
        // The outer 30% toward the tip is drawn in the lightest tone, r[4].
        if (along > 0.7) tone = 4;
        c.Set(i, j, spike[tone]);
      }
  };
  // Two teeth per side with five-pixel bases starting at 12.5 and 23.5, tips at the tile edge (0.5
  // or 39.5).
  for (double s : {12.5, 23.5}) {
    tooth(s, 9, s + 5, 9, s + 2.5, 0.5);
    tooth(s, 31, s + 5, 31, s + 2.5, 39.5);
    tooth(9, s, 9, s + 5, 0.5, s + 2.5);
    tooth(31, s, 31, s + 5, 39.5, s + 2.5);
  }
  // Four corner teeth with diagonal bases across the core's corners, pointing out to the tile
  // corners.
  tooth(9, 13, 13, 9, 1, 1);
  tooth(27, 9, 31, 13, 39, 1);
  tooth(9, 27, 13, 31, 1, 39);
  tooth(27, 31, 31, 27, 39, 39);
  // A bolt in the middle of the core.
  c.Disc(20, 20, 4, 4, spike[1]);
  c.Disc(19.5, 19.5, 3.5, 3.5, spike[3]);
  c.Fill(18, 18, 19, 19, spike[4]);
}

// ---------------------------------------------------------------- pillars and ornaments

void Pillar(const Cell& c, const TileColours& k, uint32_t seed) {
  // The wall behind the pillar, in shadow.
  PaintWall(c, MainWall(k.zone), k.dark, k, seed);
  // Outline colour for the pillar's sides, the shadow colour pulled 30% toward outline.
  const Colour edge = Mix(kOutline, k.shadow, 0.3);
  // Zones 0 and 10 draw a steel girder, green or grey, and return before the stone pillar code.
  if (k.zone == 0 || k.zone == 10) {
    // A girder: two flanges and a web with lightening holes.
    const Ramp s = k.zone == 0 ? MakeRamp(Rgb(120, 170, 130)) : MakeRamp(Rgb(150, 156, 170));
    for (int j = 0; j < kTile; ++j) {
      for (int i = 8; i <= 31; ++i)
        c.Set(i, j, i <= 12 || i >= 27 ? CylinderTone(s, i <= 12 ? i : i - 19, 8, 12) : s[1]);
      c.Set(7, j, edge);
      c.Set(32, j, edge);
    }
    // Two lightening holes centred at rows 10 and 30, each with a light lip five rows below its
    // centre.
    for (int hole : {10, 30}) {
      c.Disc(19.5, hole, 5, 5, Mix(kOutline, s[0], 0.4));
      for (int i = 15; i <= 24; ++i) c.Set(i, hole + 5, s[3]);
    }
    // Rivets every five rows down columns 10 and 29.
    for (int j = 0; j < kTile; j += 5) c.Set(10, j, s[4]), c.Set(29, j, s[4]);
    return;
  }
  // The pillar ramp is stone except for zones 2, 4, 7 and 9, which each set their own.
  Ramp r = k.stone;
  if (k.zone == 2) r = k.accent;
  if (k.zone == 4) r = BoneRamp();
  if (k.zone == 7) r = k.light;
  if (k.zone == 9) r = MakeRamp(Mix(kZonePalettes[9].stone, kZonePalettes[9].light, 0.3));
  for (int j = 0; j < kTile; ++j) {
    for (int i = 8; i <= 31; ++i) {
      // The shaft spans columns 8..31, shaded as one cylinder.
      Colour col = CylinderTone(r, i, 8, 31);
      // Flutes.
      if (k.zone != 4 && k.zone != 5 && (i - 8) % 6 == 5) col = r[1];
      c.Set(i, j, col);
    }
    // Columns 7 and 32 outline the shaft on both sides, full height.
    c.Set(7, j, edge);
    c.Set(32, j, edge);
  }
  if (k.zone == 4) {
    // Vertebrae with pink discs between them.
    for (int v : {0, 20}) {
      for (int i = 8; i <= 31; ++i) {
        c.Set(i, v + 17, MakeRamp(kZonePalettes[4].accent)[2]);
        c.Set(i, v + 18, MakeRamp(kZonePalettes[4].accent)[1]);
        c.Set(i, v + 19, edge);
      }
      // Side processes stick out past the shaft in columns 5, 6, 33 and 34 over rows v + 4..v +
      // 13.
      for (int j = v + 4; j < v + 14; ++j)
        c.Set(6, j, r[3]), c.Set(33, j, r[1]), c.Set(5, j, edge), c.Set(34, j, edge);
    }
  } else if (k.zone == 5) {
    // Neon strips.
    for (int j = 0; j < kTile; ++j) {
      // Two neon strips, accent at columns 13..14 and liquid at 25..26, full height.
      c.Set(13, j, k.accent[3]);
      c.Set(14, j, k.accent[4]);
      c.Set(25, j, k.liquid[3]);
      c.Set(26, j, k.liquid[4]);
    }
  } else if (k.zone == 9) {
    // Painted bands.
    for (int i = 8; i <= 31; ++i) {
      // Blue bands at rows 4 and 5 and a red band at row 7.
      c.Set(i, 4, Rgb(40, 90, 170));
      c.Set(i, 5, Rgb(60, 120, 200));
      c.Set(i, 7, Rgb(170, 50, 40));
    }
  } else {
    // Drum joint.
    for (int i = 8; i <= 31; ++i) c.Set(i, 39, edge), c.Set(i, 0, r[4]);
  }
  // Weathering runs last so it marks the pillar as well as the wall behind.
  Weather(c, k, seed + 3, 0.4);
}

// The emblem carved on each zone's ornament block (tile 14).
void Ornament(const Cell& c, const TileColours& k, uint32_t seed) {
  // Zone 4 carves in bone, every other zone in its stone ramp.
  const Ramp& r = k.zone == 4 ? BoneRamp() : k.stone;
  BevelBlock(c, 0, 0, kTile, kTile, r, seed, 0.35, 2);
  // A sunken panel frame.
  for (int i = 4; i < 36; ++i) {
    c.Set(i, 4, r[1]);
    c.Set(4, i, r[1]);
    c.Set(i, 35, r[4]);
    c.Set(35, i, r[4]);
  }
  Mask m;
  switch (k.zone) {
    // Zone 0 paints its target directly on the block instead of carving a mask, then returns.
    case 0: {  // the course emblem: a target ring with an arrow, painted
      const Ramp& g = k.accent;
      c.Disc(19.5, 19.5, 12, 12, g[1]);
      c.Disc(19.5, 19.5, 10, 10, r[2]);
      c.Disc(19.5, 19.5, 6, 6, g[2]);
      c.Disc(19.5, 19.5, 3, 3, r[3]);
      c.Fill(19, 7, 20, 32, g[3]);
      c.Fill(7, 19, 32, 20, g[3]);
      return;
    }
    case 1: {  // a skull
      // Rows of "X" and "." give the skull's outline; the eye sockets, nose and teeth are painted
      // over the carving afterwards.
      m.Rows(4, 6, 2,
             {"....XXXXXXXX....", "..XXXXXXXXXXXX..", ".XXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXX.",
              ".XXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXX.", "..XXXXXXXXXXXX..",
              "...XXXXXXXXXX...", "....XXXXXXXX....", "....XXXXXXXX...."});
      Carve(c, m, r, true);
      const Colour hole = Mix(kOutline, r[0], 0.3);
      c.Fill(9, 14, 16, 19, hole);
      c.Fill(23, 14, 30, 19, hole);
      // An accent glint in the middle of each eye socket.
      c.Set(12, 16, k.accent[3]), c.Set(26, 16, k.accent[3]);
      c.Fill(19, 22, 20, 25, hole);
      // Teeth are dark columns every three pixels, x = 13..25, in rows 27..31.
      for (int x = 13; x <= 26; x += 3) c.Fill(x, 27, x, 31, r[1]);
      return;
    }
    case 2: {  // a snowflake
      // Three diameters 60 degrees apart give six arms.
      for (int a = 0; a < 3; ++a) {
        const double t = a * kPi / 3;
        const double dx = 13 * std::cos(t), dy = 13 * std::sin(t);
        m.Line(19.5 - dx, 19.5 - dy, 19.5 + dx, 19.5 + dy, 2.2);
        for (int side : {-1, 1}) {
          // Each arm gets a V of two short branches at 60% of its length; side flips the branches
          // for the opposite arm so both point outward.
          const double bx = 19.5 + side * dx * 0.6, by = 19.5 + side * dy * 0.6;
          m.Line(bx, by, bx + side * 4 * std::cos(t + 0.8), by + side * 4 * std::sin(t + 0.8), 1.6);
          m.Line(bx, by, bx + side * 4 * std::cos(t - 0.8), by + side * 4 * std::sin(t - 0.8), 1.6);
        }
      }
      Carve(c, m, k.accent, false);
      return;
    }
    case 3: {  // a drain mouth with bars and a trickle of slime
      // Nested discs, each offset a little, give a rim and a dark throat deeper toward the lower
      // right.
      c.Disc(19.5, 19.5, 13, 13, r[4]);
      c.Disc(19, 19, 12.5, 12.5, Mix(kOutline, k.shadow, 0.3));
      c.Disc(20, 21, 10, 10, Mix(kOutline, k.shadow, 0.6));
      // Three bars two pixels wide, a light and a dark column each.
      for (int x : {12, 19, 26}) {
        for (int j = 8; j < 32; ++j) c.Set(x, j, r[3]), c.Set(x + 1, j, r[1]);
      }
      const Ramp& s = k.liquid;
      // A two-pixel slime trickle from row 27 to the bottom edge, with a drip blob in rows 36..38.
      for (int j = 27; j < 40; ++j) c.Set(21, j, s[3]), c.Set(22, j, s[2]);
      c.Fill(20, 36, 23, 38, s[3]);
      return;
    }
    case 4: {  // crossed bones
      // Two thick diagonals form the crossed shafts.
      m.Line(10, 10, 29, 29, 3.5);
      m.Line(29, 10, 10, 29, 3.5);
      // Each end gets two knuckle discs, moved out from the shaft end in opposite directions at
      // right angles to the shaft, e.g. (9,9) gives knuckles at (8,10.5) and (10.5,8).
      for (auto [x, y] : {std::pair{9.0, 9.0}, {30.0, 9.0}, {9.0, 30.0}, {30.0, 30.0}}) {
        m.Disc(x + (x < 20 ? -1 : 1), y + 1.5 * (x < 20 ? 1 : -1) * (y < 20 ? 1 : -1), 2.5, 2.5);
        m.Disc(x + 1.5 * (y < 20 ? 1 : -1) * (x < 20 ? 1 : -1), y + (y < 20 ? -1 : 1), 2.5, 2.5);
      }
      Carve(c, m, BoneRamp(), true);
      return;
    }
    case 5: {  // a processor with a glowing core
      BevelBlock(c, 10, 10, 20, 20, MakeRamp(Rgb(52, 40, 72)), seed + 1, 0.2, 1);
      // Pins every three pixels, at 12..27, on all four sides of the chip.
      for (int p = 12; p < 28; p += 3) {
        c.Fill(p, 7, p + 1, 9, k.trim[3]);
        c.Fill(p, 30, p + 1, 32, k.trim[3]);
        c.Fill(7, p, 9, p + 1, k.trim[3]);
        c.Fill(30, p, 32, p + 1, k.trim[3]);
      }
      // Four nested fills step the core up through the accent ramp toward a bright corner.
      c.Fill(15, 15, 24, 24, k.accent[1]);
      c.Fill(16, 16, 23, 23, k.accent[2]);
      c.Fill(17, 17, 21, 21, k.accent[3]);
      c.Fill(17, 17, 18, 18, k.accent[4]);
      return;
    }
    case 6: {  // a fish
      // The body is an ellipse and the tail a triangle pointing back from its right end.
      m.Disc(17, 20, 10, 6.5);
      m.Triangle(25, 20, 33, 12, 33, 28);
      Carve(c, m, r, true);
      c.Disc(12, 18.5, 1.5, 1.5, Mix(kOutline, r[0], 0.3));
      // Scale lines slant across the body every three pixels.
      for (int x = 16; x <= 22; x += 3) c.Line(x, 15, x - 2, 25, r[2]);
      return;
    }
    case 7: {  // a sun mask: a calm face in a ring of golden rays
      const Ramp gold = GoldRamp();
      Mask rays;
      // Twelve rays 30 degrees apart, each a triangle whose base lies at radius 9, 0.22 rad either
      // side of the ray, with its tip at radius 15.
      for (int ray = 0; ray < 12; ++ray) {
        const double a = ray * kPi / 6;
        rays.Triangle(19.5 + 9 * std::cos(a - 0.22), 19.5 + 9 * std::sin(a - 0.22),
                      19.5 + 9 * std::cos(a + 0.22), 19.5 + 9 * std::sin(a + 0.22), 19.5 + 15 * std::cos(a),
                      19.5 + 15 * std::sin(a));
      }
      // The disc joins the rays into one gold mask; the face is carved over it in the light ramp.
      rays.Disc(19.5, 19.5, 10, 10);
      Carve(c, rays, gold, true);
      m.Disc(19.5, 19.5, 8, 8);
      Carve(c, m, k.light, true);
      // The face is two eye slits, a nose line, a mouth and gold brows.
      const Colour ink = Mix(kOutline, gold[0], 0.3);
      c.Fill(15, 17, 17, 17, ink);
      c.Fill(22, 17, 24, 17, ink);
      c.Line(19, 18, 19, 21, gold[1]);
      c.Fill(17, 24, 22, 24, ink);
      c.Fill(14, 15, 17, 15, gold[2]);
      c.Fill(22, 15, 25, 15, gold[2]);
      return;
    }
    case 8: {  // a rose
      m.Disc(19.5, 15, 7, 7);
      m.Line(19.5, 20, 19.5, 33, 2);
      m.Disc(14, 27, 3.5, 2);
      m.Disc(25, 25, 3.5, 2);
      Carve(c, m, r, true);
      // A spiral of two turns whose radius grows from 1 to about 6.7 marks the petals over the
      // carved head.
      for (double t = 0; t < 4 * kPi; t += 0.2) {
        const double rad = 1 + t * 0.45;
        c.Set(static_cast<int>(19.5 + rad * std::cos(t)), static_cast<int>(15 + rad * std::sin(t)), r[1]);
      }
      return;
    }
    case 9: {  // the eye of the tomb, painted
      const Colour blue = Rgb(40, 80, 170), ink = Mix(kOutline, k.shadow, 0.2);
      // The upper lid is a sine arch up to 6 pixels high drawn two pixels thick; the lower lid
      // follows it at 70% height.
      for (double x = 8; x <= 31; x += 0.5) {
        const double h = 6 * std::sin((x - 8) / 23 * kPi);
        c.Fill(static_cast<int>(x), static_cast<int>(18 - h), static_cast<int>(x),
               static_cast<int>(18 - h) + 1, ink);
        c.Set(static_cast<int>(x), static_cast<int>(18 + h * 0.7), ink);
      }
      c.Disc(19.5, 17.5, 4, 4, blue);
      c.Disc(19.5, 17.5, 2, 2, ink);
      c.Set(18, 16, k.light[4]);
      // A brow line above the eye and markings falling below it.
      c.Line(8, 9, 30, 8, ink);
      c.Line(9, 10, 29, 9, blue);
      c.Line(15, 23, 13, 31, ink);
      c.Line(24, 22, 30, 30, ink);
      c.Line(30, 30, 27, 32, ink);
      return;
    }
    // Zones 0..9 each have a case, so the gear is what zone 10 gets.
    default: {  // a gear
      m.Disc(19.5, 19.5, 10, 10);
      for (int t = 0; t < 8; ++t) {
        const double a = t * kPi / 4;
        m.Line(19.5 + 9 * std::cos(a), 19.5 + 9 * std::sin(a), 19.5 + 13 * std::cos(a),
               19.5 + 13 * std::sin(a), 4.5);
      }
      m.Disc(19.5, 19.5, 4, 4, false);
      Carve(c, m, SteelRamp(), true);
      // The hub is painted dark over the carved gear.
      c.Disc(19.5, 19.5, 4, 4, Mix(kOutline, k.shadow, 0.4));
      return;
    }
  }
}

// Tile 17: in tilesets 3 and 9 a sealed wall that opens at a milestone; elsewhere a wall
// held by iron bands.
void SealedWall(const Cell& c, const TileColours& k, uint32_t seed) {
  // Zones 3 and 9 draw a door and return; every other zone gets the banded wall below.
  if (k.zone == 3 || k.zone == 9) {
    // A heavy door of the zone's metal, studded, with a great seal in the middle.
    const Ramp door = k.zone == 3 ? MakeRamp(Rgb(96, 110, 96)) : MakeRamp(Rgb(150, 118, 70));
    BevelBlock(c, 0, 0, kTile, kTile, door, seed, 0.3, 2);
    // Vertical planks ten pixels wide, each with a light column at its left and a dark one at its
    // right.
    for (int x = 0; x < kTile; x += 10)
      for (int j = 2; j < 38; ++j) c.Set(x + 9, j, door[0]), c.Set(x, j, door[3]);
    // Studs at x = 4, 14, 24 and 34 on rows 4 and 34.
    for (int x = 4; x < kTile; x += 10)
      for (int y : {4, 34}) c.Set(x, y, door[4]), c.Set(x + 1, y + 1, door[0]);
    const Ramp seal = k.zone == 3 ? MakeRamp(kZonePalettes[3].accent) : GoldRamp();
    // The seal is nested discs offset toward the upper left, the shadow disc first.
    c.Disc(20.5, 20.5, 10, 10, Mix(kOutline, door[0], 0.4));
    c.Disc(19.5, 19.5, 9.5, 9.5, seal[1]);
    c.Disc(19, 19, 8, 8, seal[2]);
    c.Disc(18, 18, 5, 5, seal[3]);
    // A keyhole.
    const Colour hole = Mix(kOutline, k.shadow, 0.3);
    // A round head and a triangle below it make the keyhole.
    c.Disc(19.5, 17.5, 2.5, 2.5, hole);
    c.Triangle(19.5, 17, 16.5, 25, 22.5, 25, hole);
    c.Set(16, 14, seal[4]), c.Set(17, 13, seal[4]);
    return;
  }
  // The banded wall is the main wall with its usual weathering.
  MainWallTile(c, k, k.stone, seed);
  // Iron mixed 25% toward the zone's trim colour.
  const Ramp iron = MakeRamp(Mix(Rgb(110, 110, 120), kZonePalettes[k.zone].trim, 0.25));
  // Two bands six rows deep starting at rows 6 and 28, shaded from light at the top to near
  // outline at the bottom.
  for (int band : {6, 28}) {
    for (int i = 0; i < kTile; ++i) {
      c.Set(i, band, iron[4]);
      c.Set(i, band + 1, iron[3]);
      c.Set(i, band + 2, iron[2]);
      c.Set(i, band + 3, iron[2]);
      c.Set(i, band + 4, iron[1]);
      c.Set(i, band + 5, Mix(kOutline, iron[0], 0.5));
    }
    // Rivets every ten pixels from x = 5, on the band's middle rows.
    for (int x = 5; x < kTile; x += 10) c.Set(x, band + 2, iron[4]), c.Set(x + 1, band + 3, iron[0]);
  }
}

// Rubble of loose stones; zones 4 and 7 use bone, zone 10 a rusty grey.
void Rubble(const Cell& c, const TileColours& k, uint32_t seed) {
  Ramp r = k.stone;
  if (k.zone == 4 || k.zone == 7) r = BoneRamp();
  if (k.zone == 10) r = MakeRamp(Rgb(140, 130, 120));
  // The gap colour is used both for the joints and to tell joints apart in the rust pass.
  const Colour gap = Mix(kOutline, k.shadow, 0.4);
  if (k.zone == 5) {
    // Broken pixels: squares knocked loose and missing.
    PaintWall(c, Wall::kMosaic, r, k, seed);
    // The mosaic is cut into a 5x5 grid of 8-pixel squares; a square is knocked out when its hash
    // falls below 0.3.
    for (int gy = 0; gy < 5; ++gy)
      for (int gx = 0; gx < 5; ++gx)
        if (Hash01(gx, gy, seed + 5) < 0.3) c.Fill(gx * 8, gy * 8, gx * 8 + 7, gy * 8 + 7, gap);
    return;
  }
  // Nine stones fill the tile with gaps between them.
  StoneFill(c, Stones(9, seed), r, gap, seed, 0.6, 1.3);
  // Rust is added only where the fractal passes 0.66 and only on stone pixels, so the joints stay
  // dark.
  if (k.zone == 10) {
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i)
        if (TileFractal(i, j, 4, seed + 2, 2) > 0.66 && c.Get(i, j) != gap)
          c.Set(i, j, Mix(c.Get(i, j), Rgb(160, 80, 36), 0.5));
  }
  // Weathering runs after the rust.
  Weather(c, k, seed, 0.4);
}

// Tile 20: what makes a zone a place.
void Feature(const Cell& c, const TileColours& k, uint32_t seed) {
  // The dark colour used for holes and gaps in this tile.
  const Colour hole = Mix(kOutline, k.shadow, 0.4);
  switch (k.zone) {
    case 0:
    // Zone 0 uses its stone ramp for the panel, zone 10 a fixed grey.
    case 10: {  // a control panel with a screen, lamps and buttons
      PaintWall(c, Wall::kPlates, k.zone == 0 ? k.stone : MakeRamp(Rgb(120, 128, 142)), k, seed);
      // The screen fills columns 8..31 and rows 8..21.
      c.Fill(8, 8, 31, 21, Mix(kOutline, k.shadow, 0.3));
      const Ramp scr = k.zone == 0 ? k.accent : k.liquid;
      // Four lines of text three rows apart, each 6 to 19 pixels long by hash; the first line is
      // brightest.
      for (int line = 0; line < 4; ++line) {
        const int len = 6 + static_cast<int>(Hash01(line, 1, seed) * 14);
        c.Fill(10, 10 + line * 3, 10 + len, 10 + line * 3, scr[line == 0 ? 4 : 2]);
      }
      c.Line(8, 22, 31, 22, k.stone[4]);
      // Red, yellow and green lamps, each a dimmed shadow disc, a lit disc and a pale highlight
      // pixel.
      const Colour lamps[3] = {Rgb(230, 60, 50), Rgb(240, 200, 40), Rgb(90, 220, 90)};
      for (int b = 0; b < 3; ++b) {
        c.Disc(12.5 + b * 7, 29.5, 2.5, 2.5, Scale(lamps[b], 0.6));
        c.Disc(12 + b * 7, 29, 1.6, 1.6, lamps[b]);
        c.Set(11 + b * 7, 28, Mix(lamps[b], kWhite, 0.6));
      }
      return;
    }
    case 1: {  // rock veined with glowing embers
      // Rock of seven stones, then two long accent cracks across it.
      StoneFill(c, Stones(7, seed), k.stone, Mix(kOutline, k.shadow, 0.3), seed, 0.5, 1.0);
      Crack(c, 2, 6, 0.4, 30, k.accent, seed + 1, 2);
      Crack(c, 8, 32, -0.3, 28, k.accent, seed + 2, 1);
      // The cracks glow: recolour their dark pixels hot.
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i)
          if (c.Get(i, j) == Mix(k.accent[0], kOutline, 0.4)) c.Set(i, j, k.accent[3]);
      return;
    }
    case 2: {  // a fish frozen in the ice
      PaintWall(c, Wall::kIce, k.stone, k, seed);
      Mask fish;
      // A fish mask of an ellipse body and a triangle tail.
      fish.Disc(18, 20, 9, 5);
      fish.Triangle(25, 20, 33, 14, 33, 26);
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i)
          if (fish.Get(i, j)) c.Set(i, j, Mix(c.Get(i, j), k.dark[1], 0.55));
      // Ribs every two pixels and a spine across the body.
      for (int x = 13; x <= 23; x += 2) c.Line(x, 16, x, 24, k.dark[0]);
      c.Line(10, 20, 26, 20, k.dark[0]);
      c.Set(11, 18, k.light[4]);
      return;
    }
    case 3: {  // a junction of big pipes
      // Everything outside the pipes is hole colour.
      c.Fill(0, 0, kTile - 1, kTile - 1, hole);
      const Ramp p = MakeRamp(Rgb(100, 124, 96));
      // The vertical pipe spans columns 12..27 full height.
      for (int j = 0; j < kTile; ++j)
        for (int i = 12; i <= 27; ++i) c.Set(i, j, CylinderTone(p, i, 12, 27));
      for (int i = 0; i < kTile; ++i)
        for (int j = 12; j <= 27; ++j) {
          const Colour t = CylinderTone(p, j, 12, 27);
          // The horizontal pipe is drawn only outside columns 12..27, so the vertical pipe stays
          // in front at the crossing.
          if (i < 12 || i > 27) c.Set(i, j, t);
        }
      // Flanges with bolts.
      for (int f : {6, 33}) {
        // Flanges at 6 and 33 on both pipes, each a light and a dark line.
        for (int j = 10; j <= 29; ++j) c.Set(f, j, p[4]), c.Set(f + 1, j, p[1]);
        for (int i = 10; i <= 29; ++i) c.Set(i, f, p[4]), c.Set(i, f + 1, p[1]);
      }
      // A round cap where the pipes meet.
      c.Disc(19.5, 19.5, 5, 5, p[1]);
      c.Disc(19, 19, 4, 4, p[3]);
      c.Set(17, 17, p[4]);
      // A drip in column 24 below the cap, broken where the hash is 0.3 or less.
      for (int j = 28; j < 40; ++j)
        if (Hash01(j, 2, seed) > 0.3) c.Set(24, j, k.liquid[3]);
      return;
    }
    case 4: {  // a knot of veins
      PaintWall(c, Wall::kFlesh, k.stone, k, seed);
      const Ramp v = MakeRamp(Rgb(110, 60, 150));
      Rng rng(seed);
      // Four random walks of 24 one-pixel steps leave the centre, each starting in its own
      // quarter-turn direction plus up to one radian.
      for (int s = 0; s < 4; ++s) {
        double x = 20, y = 20, dir = s * kPi / 2 + rng.Uniform();
        for (int step = 0; step < 24; ++step) {
          const int i = static_cast<int>(x), j = static_cast<int>(y);
          c.Set(i, j, v[3]);
          c.Set(i + 1, j, v[2]);
          c.Set(i, j + 1, v[1]);
          c.Set(i + 1, j + 1, v[0]);
          // The heading turns by up to 0.3 rad either way each step, giving winding veins.
          dir += (rng.Uniform() - 0.5) * 0.6;
          x += std::cos(dir);
          y += std::sin(dir);
        }
      }
      // A knot of discs at the centre covers where the walks start.
      c.Disc(20, 20, 4.5, 4.5, v[1]);
      c.Disc(19.5, 19.5, 3.5, 3.5, v[2]);
      c.Fill(18, 18, 19, 18, v[4]);
      return;
    }
    case 5: {  // a memory bank: rows of chips with lamps
      BevelBlock(c, 0, 0, kTile, kTile, MakeRamp(Rgb(44, 34, 70)), seed, 0.2, 2);
      for (int row = 0; row < 3; ++row) {
        // Three chip rows at y = 4, 16 and 28, each nine pixels tall.
        const int y = 4 + row * 12;
        BevelBlock(c, 4, y, 32, 9, MakeRamp(Rgb(70, 60, 100)), seed + row, 0.2, 1);
        for (int p = 6; p < 34; p += 4) {
          // Seven lamps per row at p = 6..30; a lamp is lit when its hash passes 0.45, and the
          // middle row uses the liquid colour.
          const bool on = Hash01(p, row, seed) > 0.45;
          c.Fill(p, y + 3, p + 1, y + 4, on ? (row % 2 ? k.liquid[4] : k.accent[3]) : k.trim[0]);
        }
      }
      return;
    }
    case 6: {  // a stone crusted with barnacles
      PaintWall(c, MainWall(6), k.stone, k, seed);
      Rng rng(seed);
      const Ramp b = MakeRamp(Rgb(200, 196, 176));
      // Nine barnacles at random places, each a shadow disc, a shell disc, a dark 2x2 mouth and a
      // highlight pixel.
      for (int n = 0; n < 9; ++n) {
        const int x = rng.Range(3, 34), y = rng.Range(3, 34), rad = rng.Range(2, 3);
        c.Disc(x + 0.5, y + 0.5, rad + 0.5, rad + 0.5, b[1]);
        c.Disc(x, y, rad, rad, b[3]);
        c.Fill(x, y, x + 1, y + 1, hole);
        c.Set(x - rad + 1, y - rad + 1, b[4]);
      }
      return;
    }
    case 7:
    case 9: {  // gold inlay, or a golden tablet of signs
      const Ramp g = GoldRamp();
      // Zone 7 gets a gold frame and a diamond carved into a light block; zone 9 gets a gold
      // tablet carved with rows of signs.
      if (k.zone == 7) {
        BevelBlock(c, 0, 0, kTile, kTile, k.light, seed, 0.2, 2);
        Mask m;
        m.Rect(6, 6, 33, 8);
        m.Rect(6, 31, 33, 33);
        m.Rect(6, 6, 8, 33);
        m.Rect(31, 6, 33, 33);
        // The two triangles share the row at 19.5 and together make the diamond.
        m.Triangle(19.5, 11, 28, 19.5, 11, 19.5);
        m.Triangle(11, 19.5, 28, 19.5, 19.5, 28);
        Carve(c, m, g, true);
      } else {
        BevelBlock(c, 0, 0, kTile, kTile, g, seed, 0.3, 2);
        Mask m;
        m.Rows(5, 6, 2,
               {"X.XX..X..XX.X.", "X.X...XX.X..X.", "XXX..XXX.XX.XX", "..............", "XX..X.XXX..X.X",
                "X..XX..X..XXX.", "XX..X..X...X.X", "..............", ".XXX.X..XX.X..", ".X...XXX.X.XX.",
                ".XX..X..XX..X."});
        Carve(c, m, g, false);
      }
      return;
    }
    case 8: {  // a gravestone set in the earth
      // The stone sits in earth of the zone's trim ramp.
      PaintWall(c, Wall::kEarth, k.trim, k, seed);
      const Ramp s = MakeRamp(Rgb(150, 156, 150));
      Mask m;
      // The headstone is a rounded top disc over a rectangle running to the bottom edge.
      m.Disc(19.5, 14, 12, 10);
      m.Rect(8, 14, 31, 39);
      Carve(c, m, s, true);
      // Pixels whose left, upper and lower-right neighbours are also in the stone get a noisy
      // dither, so the carved edge from Carve stays intact.
      for (int j = 5; j < 40; ++j)
        for (int i = 9; i < 31; ++i)
          if (m.Get(i, j) && m.Get(i - 1, j) && m.Get(i, j - 1) && m.Get(i + 1, j + 1))
            c.Set(i, j, DitherTone(s, 0.4 + 0.3 * TileNoise(i, j, 6, seed), i, j, 1, 3));
      // The cross is carved into the stone afterwards.
      Mask cross;
      cross.Rect(18, 9, 21, 27);
      cross.Rect(13, 14, 26, 17);
      Carve(c, cross, s, false);
      Weather(c, k, seed + 1, 0.5);
      return;
    }
    // Any zone outside 0..10 leaves the cell as it was.
    default: return;
  }
}

}  // namespace

// Paints one tile, 1..20, of zone k into cell c.
void PaintSheetATile(const Cell& c, int tile, const TileColours& k) {
  const uint32_t seed = Seed(k, tile);
  // Tiles 4, 6, 12 and 18 all use tile 4's seed, so their walls share one layout and line up with
  // tile 4.
  const uint32_t wallSeed = Seed(k, 4);
  switch (tile) {
    case 1:
    case 2:
    // The tile number doubles as the damage stage: tile 3 is the least damaged, tile 1 the most.
    case 3: Breakable(c, k, tile, seed); break;
    case 4: MainWallTile(c, k, k.stone, wallSeed); break;
    case 5:
      // The variant wall uses the zone's own pattern and trim ramp (light in zone 2).
      PaintWall(c, VariantWall(k.zone), VariantRamp(k), k, seed);
      if (k.zone == 9) {
        // Signs cut into some of the bricks.
        Carve(c, 3, 2, 2, {"X.X", "XXX", "X.X"}, k.trim, false);
        Carve(c, 24, 12, 2, {".X.", "XXX", ".X."}, k.trim, false);
        Carve(c, 13, 22, 2, {"XX.", "X.X", "XX."}, k.trim, false);
        Carve(c, 33, 32, 2, {"X", "X", "X"}, k.trim, false);
      } else if (k.zone == 0) {
        // Green plates carry a stencilled chevron.
        for (int s = 0; s < 8; ++s) {
          // Two diagonals meet to make a downward chevron: row 16 at columns 12..13 and 27..28,
          // closing to 19..20 and 20..21 at row 23.
          c.Fill(12 + s, 16 + s, 13 + s, 16 + s, k.accent[3]);
          c.Fill(27 - s, 16 + s, 28 - s, 16 + s, k.accent[3]);
        }
      }
      Weather(c, k, seed, 0.5);
      break;
    case 6:
      MainWallTile(c, k, k.stone, wallSeed);
      // The top surface is drawn over the finished wall.
      TopSurface(c, k, seed);
      break;
    case 7: {
      switch (k.zone) {
        case 0: BevelBlock(c, 0, 0, kTile, kTile, MakeRamp(Rgb(150, 152, 146)), seed, 0.9, 2); break;
        case 1: BevelBlock(c, 0, 0, kTile, kTile, MakeRamp(Rgb(84, 62, 96)), seed, 0.5, 2); break;
        case 2:
          StoneFill(c, Stones(5, seed), MakeRamp(Rgb(130, 140, 160)), Mix(kOutline, k.shadow, 0.3), seed);
          break;
        case 4: BevelBlock(c, 0, 0, kTile, kTile, MakeRamp(Rgb(226, 196, 196)), seed, 0.25, 2); break;
        case 5: BevelBlock(c, 0, 0, kTile, kTile, MakeRamp(Rgb(60, 110, 140)), seed, 0.2, 2); break;
        case 7: BevelBlock(c, 0, 0, kTile, kTile, BoneRamp(), seed, 0.5, 2); break;
        case 8: PaintWall(c, Wall::kPlanks, WoodRamp(), k, seed); break;
        case 9: BevelBlock(c, 0, 0, kTile, kTile, MakeRamp(Rgb(110, 104, 112)), seed, 0.9, 2); break;
        case 10: PaintWall(c, Wall::kPlates, MakeRamp(Rgb(86, 92, 106)), k, seed); break;
        // Zones 3 and 6 come here: a block whose colour is half stone, half trim.
        default:
          BevelBlock(c, 0, 0, kTile, kTile,
                     MakeRamp(Mix(kZonePalettes[k.zone].stone, kZonePalettes[k.zone].trim, 0.5)), seed, 0.6,
                     2);
          break;
      }
      // Zones 0, 1, 3, 4, 6, 7 and 9 get a panel.
      if (k.zone != 5 && k.zone != 8 && k.zone != 10 && k.zone != 2) {
        // A block dressed with a sunken panel.
        const Ramp r = k.zone == 7 ? BoneRamp() : k.zone == 4 ? MakeRamp(Rgb(226, 196, 196)) : k.stone;
        // The panel darkens the existing top and left edges to 75% and mixes the bottom and right
        // half way to r[4]; it reads the base, so it must come after it.
        for (int i = 6; i < 34; ++i) {
          c.Set(i, 6, Scale(c.Get(i, 6), 0.75));
          c.Set(6, i, Scale(c.Get(6, i), 0.75));
          c.Set(i, 33, Mix(c.Get(i, 33), r[4], 0.5));
          c.Set(33, i, Mix(c.Get(33, i), r[4], 0.5));
        }
      }
      if (k.zone == 1) {
        // Obsidian: glassy, with a long reflection.
        for (int s = 4; s < 30; ++s) c.Set(s + 4, 34 - s, MakeRamp(Rgb(84, 62, 96))[4]);
      }
      if (k.zone == 5) {
        // Pins along rows 3..5 and 34..36, every four pixels.
        for (int p = 6; p < 34; p += 4)
          c.Fill(p, 3, p + 1, 5, k.trim[3]), c.Fill(p, 34, p + 1, 36, k.trim[3]);
        // A dark screen with a bright top row.
        c.Fill(10, 10, 29, 29, MakeRamp(Rgb(40, 30, 60))[2]);
        c.Fill(10, 10, 29, 10, k.trim[4]);
      }
      Weather(c, k, seed, 0.4);
      break;
    }
    case 8: Slippery(c, k, seed); break;
    case 9: Trigger(c, k, seed); break;
    case 10: Explosive(c, k, seed); break;
    case 11: {
      // Spikes are steel unless the zone picks another ramp.
      Ramp spike = SteelRamp();
      if (k.zone == 2) spike = k.light;
      if (k.zone == 4 || k.zone == 7) spike = BoneRamp();
      if (k.zone == 8) spike = MakeRamp(Rgb(150, 170, 90));
      if (k.zone == 5) spike = k.accent;
      Spiked(c, k, seed, spike);
      break;
    }
    case 12:
      // Looks like the main wall; only a thin dark seam round a slightly lighter face gives it
      // away to those who look closely.
      MainWallTile(c, k, k.stone, wallSeed);
      // Pixels on the lattice (7i + 13j) % 11 == 0 inside 3..36 are lightened 35% toward stone[4]:
      // about one in eleven, e.g. (7,3) where 49 + 39 = 88.
      for (int j = 3; j < 37; ++j)
        for (int i = 3; i < 37; ++i)
          if (((i * 7 + j * 13) % 11) == 0) c.Set(i, j, Mix(c.Get(i, j), k.stone[4], 0.35));
      break;
    case 13: Pillar(c, k, seed); break;
    case 14: Ornament(c, k, seed); break;
    case 15:
    // Both tiles come from DrawBuildingBlock, given the cell's picture and origin; the flag is
    // true only for tile 16.
    case 16: DrawBuildingBlock(c.picture(), c.x(), c.y(), tile == 16); break;
    case 17: SealedWall(c, k, seed); break;
    // The same wall as tile 4, with the same seed, in the dark ramp.
    case 18: PaintWall(c, MainWall(k.zone), k.dark, k, wallSeed); break;
    case 19: Rubble(c, k, seed); break;
    case 20: Feature(c, k, seed); break;
    // Any other tile number leaves the cell unpainted.
    default: break;
  }
}

}  // namespace nw::picgen::tiles
