/*
 * Paints the opaque wall textures of the tiles and the overlays laid on them afterwards. PaintWall
 * hands each Wall style to one private painter, which fills the cell from a five-tone ramp (index
 * 0 darkest, 4 lightest) and a seed; all of its randomness comes from Hash01 and Rng keyed on that
 * seed. Weather and TopSurface then add each zone's look on top. They read pixels already in the
 * cell with c.Get to darken them, so they must run after PaintWall. CylinderTone is a separate
 * helper that shades a span of columns like a lit round bar.
 */
#include "art_tilesets_walls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nw::picgen::tiles {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Works on a copy, so the caller's ramp is untouched. A factor of 1.03 gives a slightly lighter
// set of stones.
Ramp Tinted(const Ramp& r, double f) {
  Ramp t = r;
  for (Colour& c : t.tone) c = Scale(c, f);
  return t;
}

// Dressed stones laid in two courses, the lower one offset by half a stone so joints never
// line up, even across tiles.
void Ashlar(const Cell& c, const Ramp& r, uint32_t seed, double grain) {
  BevelBlock(c, 0, 0, kTile, 20, Tinted(r, 1.03), seed, grain);
  // The lower stones start at x = -20 and x = 20, so the joint in this course falls at x = 20,
  // while the upper stone's joints are at the tile edges.
  BevelBlock(c, -20, 20, kTile, 20, Tinted(r, 0.96), seed + 1, grain);
  BevelBlock(c, 20, 20, kTile, 20, Tinted(r, 0.96), seed + 1, grain);
  Rng rng(seed);
  // One crack, placed by an Rng seeded with the wall's seed.
  Crack(c, rng.Range(6, 30), rng.Range(5, 12), 1.2, rng.Range(3, 5), r, seed + 5);
}

void Bricks(const Cell& c, const Ramp& r, uint32_t seed, int rows, int length) {
  // Odd rows are shifted by half a brick. The loop starts one brick left of that offset, so the
  // brick cut by the left edge is drawn too.
  const int height = kTile / rows;
  for (int row = 0; row < rows; ++row) {
    const int offset = (row % 2) * length / 2;
    for (int x = offset - length; x < kTile; x += length) {
      // Wraps x into 0..kTile-1 so that both halves of a brick split across the tile edge get the
      // same tint and seed. For example, with a 40-pixel tile, 4 rows and length 20, row 1 draws x
      // = -10, 10 and 30; the ids are 30, 10 and 30, so the left stub matches the brick running
      // off the right edge.
      const int id = ((x % kTile) + kTile) % kTile;
      // The tint lies between 0.9 and 1.1, so bricks vary slightly in brightness.
      const double tint = 0.9 + 0.2 * Hash01(id, row, seed);
      BevelBlock(c, x, row * height, length, height, Tinted(r, tint), seed + 13 * row + id, 0.5, 1);
    }
  }
}

void Plates(const Cell& c, const Ramp& r, uint32_t seed) {
  BevelBlock(c, 0, 0, kTile, kTile, r, seed, 0.25, 2);
  // A pressed inner panel: its upper-left rim in shade, lower-right catching the light.
  for (int i = 6; i <= 33; ++i) {
    c.Set(i, 6, r[1]);
    c.Set(i, 33, r[3]);
    c.Set(6, i, r[1]);
    c.Set(33, i, r[3]);
  }
  // Brushed streaks.
  for (int i = 8; i < 32; ++i)
    if (Hash01(i, 1, seed) > 0.8)
      for (int j = 9; j < 31; ++j)
        if (Hash01(i, j, seed + 3) > 0.35) c.Set(i, j, r[3]);
  // A rivet at each corner, lit at its upper left and shadowed toward its lower right.
  for (auto [x, y] : {std::pair{3, 3}, {35, 3}, {3, 35}, {35, 35}}) {
    c.Set(x, y, r[4]);
    c.Set(x + 1, y, r[3]);
    c.Set(x, y + 1, r[3]);
    c.Set(x + 1, y + 1, r[1]);
    c.Set(x + 2, y + 1, r[0]);
    c.Set(x + 1, y + 2, r[0]);
  }
}

void Ice(const Cell& c, const Ramp& r, uint32_t seed) {
  const Stones facets(5, seed);
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      // Owner names the facet a pixel belongs to. A Border value below 0.8 is drawn as the facet's
      // dark edge line.
      const int own = facets.Owner(i, j);
      const double border = facets.Border(i, j);
      // Each facet is a flat plane tilted its own way: a linear ramp of tone across it.
      const double gx = Hash01(own, 1, seed) - 0.5, gy = Hash01(own, 2, seed) - 0.5;
      const double base = 0.35 + 0.4 * Hash01(own, 3, seed);
      // The tilt terms add at most ±0.5 at the tile corners: 0.5·20 + 0.5·20 = 20, and 20 / 40 =
      // 0.5. The tone therefore spans base ± 0.5 around the tile's centre pixel 20.
      double v = base + (gx * (i - 20) + gy * (j - 20)) / 40.0;
      Colour col = DitherTone(r, v, i, j, 1, 4);
      if (border < 0.8)
        col = r[1];
      else if (border < 1.8 && facets.Owner(i - 2, j - 2) != own)
        col = r[4];
      c.Set(i, j, col);
    }
  // Glints.
  Rng rng(seed + 9);
  for (int g = 0; g < 3; ++g) {
    const int x = rng.Range(4, 34), y = rng.Range(4, 34);
    // Each glint is a 4-pixel diagonal running up and to the right.
    for (int s = 0; s < 4; ++s) c.Set(x + s, y - s, r[4]);
  }
}

void Flesh(const Cell& c, const Ramp& r, const TileColours& k, uint32_t seed) {
  // Puffy lobes: dark in the creases, swelling to a lit, wet crown.
  const Stones cells(6, seed);
  const Colour crease = Mix(k.trim[0], kOutline, 0.3);
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      const int own = cells.Owner(i, j);
      const double d = cells.Border(i, j);
      if (d < 0.9) {
        c.Set(i, j, crease);
        continue;
      }
      // Tone rises from 0.12 at the crease to 0.72 at 7 or more units in. It is raised on a lobe's
      // upper-left rim and lowered on its lower-right rim.
      double v = 0.12 + 0.6 * std::min(1.0, d / 7.0);
      if (cells.Owner(i - 2, j - 2) != own) v += 0.22;
      if (cells.Owner(i + 2, j + 2) != own) v -= 0.2;
      c.Set(i, j, DitherTone(r, v, i, j, 0, 4));
      // The wet sheen is a thin band 3 to 4.6 units in, only on the upper-left side, and broken up
      // in 2×2 blocks by the hash.
      if (d > 3 && d < 4.6 && cells.Owner(i - 4, j - 4) != own && cells.Owner(i + 3, j + 3) == own &&
          Hash01(i / 2, j / 2, seed) > 0.5)
        c.Set(i, j, Mix(r[4], kWhite, 0.4));
    }
  // Veins wandering over it.
  Rng rng(seed + 4);
  // Two random walks of 26 steps. Each step turns by at most ±0.4 radians. The vein is two pixels
  // wide, with a trim[3] highlight one row above.
  for (int v = 0; v < 2; ++v) {
    double x = rng.Range(0, 39), y = rng.Range(0, 39), dir = rng.Uniform() * kTau;
    for (int s = 0; s < 26; ++s) {
      const int i = static_cast<int>(x), j = static_cast<int>(y);
      c.Set(i, j, k.trim[1]);
      c.Set(i + 1, j, k.trim[1]);
      c.Set(i, j - 1, k.trim[3]);
      dir += (rng.Uniform() - 0.5) * 0.8;
      x += std::cos(dir);
      y += std::sin(dir);
    }
  }
}

void Muscle(const Cell& c, const Ramp& r, uint32_t seed) {
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      // Fibres run at a slant and bulge; 8 bands per tile, so the pattern repeats.
      const double u = j + 0.25 * i + 2.0 * std::sin(i * kTau / kTile) + 1.2 * TileNoise(i, j, 4, seed);
      // fmod keeps the sign of a negative u, so 5 is added and fmod is applied again to land in
      // 0..5. For example, u = -2.3 gives -2.3, then 2.7, then 2.7, which selects r[2].
      const double band = std::fmod(std::fmod(u, 5.0) + 5.0, 5.0);
      Colour col;
      if (band < 0.9)
        col = Mix(r[0], kOutline, 0.3);
      else if (band < 1.9)
        col = r[3 + (Hash01(i / 3, static_cast<int>(u / 5), seed) > 0.7 ? 1 : 0)];
      else if (band < 3.4)
        col = r[2];
      else
        col = r[1];
      c.Set(i, j, col);
    }
}

void Circuit(const Cell& c, const Ramp& r, const TileColours& k, uint32_t seed) {
  BevelBlock(c, 0, 0, kTile, kTile, r, seed, 0.2, 2);
  const Ramp& t = k.trim;
  auto trace = [&](int x0, int y0, int x1, int y1) {
    c.Line(x0, y0, x1, y1, t[2]);
    c.Line(x0, y0 + 1, x1, y1 + 1, t[1]);
  };
  // Buses that run right across, so neighbours join up.
  trace(0, 9, 39, 9);
  trace(0, 28, 39, 28);
  Rng rng(seed);
  for (int s = 0; s < 4; ++s) {
    const int x = 4 + 9 * s + rng.Range(0, 3);
    // Even stubs run from y = 12 down to 27, touching the lower bus at y = 28, and their pad sits
    // at the top. Odd stubs start at y = 10, on the upper bus's second line, and hang down; their
    // pad sits at the lower end. Every stub thus joins one bus and ends in a pad.
    const int y0 = s % 2 ? 10 : 12, y1 = s % 2 ? 20 + rng.Range(0, 5) : 27;
    c.Line(x, y0, x, y1, t[2]);
    c.Line(x + 1, y0, x + 1, y1, t[1]);
    // A pad at the stub's end.
    const int py = s % 2 ? y1 : y0;
    c.Fill(x - 1, py - 1, x + 2, py + 2, t[3]);
    c.Set(x, py, t[0]);
    c.Set(x + 1, py, t[0]);
  }
  const Ramp& a = k.accent;
  for (int s = 0; s < 2; ++s) {
    // Two accent lights at rows 4 and 34, clear of both buses.
    const int x = rng.Range(6, 32), y = s ? 34 : 4;
    c.Fill(x, y, x + 1, y, a[3]);
    c.Set(x, y, a[4]);
  }
}

void Mosaic(const Cell& c, const TileColours& k, uint32_t seed) {
  const Ramp* ramps[3] = {&k.stone, &k.trim, &k.dark};
  for (int gy = 0; gy < 5; ++gy)
    for (int gx = 0; gx < 5; ++gx) {
      const double h = Hash01(gx, gy, seed);
      // About 45% of the squares use stone, 30% use dark and 25% use trim.
      const Ramp& r = *ramps[h < 0.45 ? 0 : h < 0.75 ? 2 : 1];
      // The tone is 1, 2 or 3, leaving room for the edges one step above and below it.
      const int tone = 1 + static_cast<int>(Hash01(gx, gy, seed + 1) * 2.99);
      for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
          Colour col = r[tone];
          // The last row and column of each 8×8 square are grout. The first row and column are one
          // tone lighter, row and column 6 one tone darker, both clamped to 0..4. For tone 3 that
          // gives r[4], then r[3], then r[2].
          if (i == 7 || j == 7)
            col = Mix(k.dark[0], kOutline, 0.5);
          else if (j == 0 || i == 0)
            col = r[std::min(4, tone + 1)];
          else if (j == 6 || i == 6)
            col = r[std::max(0, tone - 1)];
          c.Set(gx * 8 + i, gy * 8 + j, col);
        }
    }
  // A few lit pixels: the mosaic is alive.
  for (int s = 0; s < 3; ++s) {
    // Two of these may pick the same square.
    const int gx = static_cast<int>(Hash01(s, 9, seed) * 5), gy = static_cast<int>(Hash01(s, 8, seed) * 5);
    c.Fill(gx * 8 + 2, gy * 8 + 2, gx * 8 + 4, gy * 8 + 4, k.accent[3]);
    c.Set(gx * 8 + 2, gy * 8 + 2, k.accent[4]);
  }
}

void Grating(const Cell& c, const Ramp& r, const TileColours& k, uint32_t seed) {
  (void)seed;
  const Colour gap = Mix(k.dark[0], kOutline, 0.5);
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      // The slats repeat every 8 rows: a bright top, shading down to r[0] at row 5, a
      // half-shadowed row 6, then the gap at row 7.
      const int s = j % 8;
      Colour col = gap;
      if (s == 0)
        col = r[4];
      else if (s == 1)
        col = r[3];
      else if (s <= 3)
        col = r[2];
      else if (s == 4)
        col = r[1];
      else if (s == 5)
        col = r[0];
      else if (s == 6)
        col = Mix(gap, r[0], 0.4);
      c.Set(i, j, col);
    }
  // Two uprights the slats are bolted to.
  for (int x : {8, 28}) {
    for (int j = 0; j < kTile; ++j) {
      c.Set(x, j, r[3]);
      c.Set(x + 1, j, r[2]);
      c.Set(x + 2, j, r[2]);
      c.Set(x + 3, j, r[1]);
      c.Set(x + 4, j, r[0]);
    }
    // Bolts sit on the second row of each slat (y = 1, 9, 17, …).
    for (int y = 1; y < kTile; y += 8) {
      c.Set(x + 1, y, r[4]);
      c.Set(x + 2, y + 1, r[0]);
    }
  }
}

void Earth(const Cell& c, const Ramp& r, const TileColours& k, uint32_t seed) {
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      // Clearing bit 0 samples the noise once per 2×2 block, giving chunky, doubled pixels.
      const double n = TileFractal((i & ~1) + 0.5, (j & ~1) + 0.5, 5, seed, 3);
      c.Set(i, j, DitherTone(r, 0.2 + n * 0.8, i, j, 0, 3));
    }
  Rng rng(seed);
  // Pebbles.
  for (int p = 0; p < 6; ++p) {
    const int x = rng.Range(2, 35), y = rng.Range(2, 35), w = rng.Range(3, 5), h = rng.Range(2, 4);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        c.Set(x + i, y + j, j == 0 ? k.stone[4] : j == h - 1 ? k.stone[1] : k.stone[2]);
    // A dark line under each pebble acts as its shadow.
    c.Line(x, y + h, x + w - 1, y + h, r[0]);
  }
  // Roots.
  for (int root = 0; root < 2; ++root) {
    // Roots start on the top edge and head roughly downward: π/2 ± 0.5 radians, with y growing
    // downward. Each step then turns by at most ±0.35 radians.
    double x = rng.Range(0, 39), y = 0, dir = std::numbers::pi / 2 + (rng.Uniform() - 0.5);
    for (int s = 0; s < 36; ++s) {
      const int i = static_cast<int>(x), j = static_cast<int>(y);
      c.Set(i, j, r[3]);
      c.Set(i + 1, j, r[1]);
      dir += (rng.Uniform() - 0.5) * 0.7;
      x += std::cos(dir);
      y += std::sin(dir);
    }
  }
}

void Sandstone(const Cell& c, const Ramp& r, uint32_t seed) {
  Ashlar(c, r, seed, 0.3);
  // Strata: faint wavy layers through the stone.
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      const Colour here = c.Get(i, j);
      // Only the stones' flat mid-tones are striped. Bevel edges and the crack keep their colours.
      if (here != r[2] && here != r[3]) continue;
      const double u = j + 1.5 * std::sin(i * kTau / kTile + j * 0.2) + TileNoise(i, j, 4, seed);
      // Adding 100 keeps u positive before fmod, so about one row in six becomes a darker stratum.
      if (std::fmod(u + 100, 6.0) < 1.0) c.Set(i, j, r[1]);
    }
}

void Planks(const Cell& c, const Ramp& r, uint32_t seed) {
  // Four vertical boards, each 10 pixels wide with its own tint between 0.9 and 1.1. Column 9 is
  // the dark seam, column 0 is lit and column 8 is shaded.
  for (int p = 0; p < 4; ++p) {
    const double tint = 0.9 + 0.2 * Hash01(p, 0, seed);
    const Ramp pr = Tinted(r, tint);
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < 10; ++i) {
        const int x = p * 10 + i;
        Colour col;
        if (i == 9)
          col = Mix(r[0], kOutline, 0.5);
        else if (i == 0)
          col = pr[3];
        else if (i == 8)
          col = pr[1];
        else {
          // Grain: long streaks along the board.
          const double g = TileNoise(x * 3.0, j * 0.35, 8, seed + p);
          col = DitherTone(pr, 0.3 + g * 0.6, x, j, 1, 3);
        }
        c.Set(x, j, col);
      }
    // Nails near the top and bottom.
    for (int y : {4, 35}) {
      // The nail head is light, with a dark pixel below and to its right.
      c.Set(p * 10 + 4, y, r[4]);
      c.Set(p * 10 + 5, y + 1, r[0]);
    }
  }
}

}  // namespace

Colour CylinderTone(const Ramp& r, int x, int x0, int x1) {
  // u is the pixel centre's fraction across x0..x1 inclusive. The tones run 2, 3, 4, 3, 2, 1, 0,
  // so the highlight falls left of centre. For example, with x0 = 0 and x1 = 9, x = 2 gives u =
  // 2.5 / 10 = 0.25, which selects r[4].
  const double u = (x - x0 + 0.5) / (x1 - x0 + 1);
  if (u < 0.1) return r[2];
  if (u < 0.22) return r[3];
  if (u < 0.36) return r[4];
  if (u < 0.55) return r[3];
  if (u < 0.72) return r[2];
  if (u < 0.88) return r[1];
  return r[0];
}

void PaintWall(const Cell& c, Wall style, const Ramp& r, const TileColours& k, uint32_t seed) {
  switch (style) {
    case Wall::kAshlar: Ashlar(c, r, seed, 0.5); break;
    case Wall::kBricks: Bricks(c, r, seed, 4, 20); break;
    case Wall::kTiles: Bricks(c, r, seed, 5, 16); break;
    case Wall::kPlates: Plates(c, r, seed); break;
    case Wall::kIce: Ice(c, r, seed); break;
    case Wall::kFlesh: Flesh(c, r, k, seed); break;
    case Wall::kMuscle: Muscle(c, r, seed); break;
    case Wall::kCircuit: Circuit(c, r, k, seed); break;
    case Wall::kMosaic: Mosaic(c, k, seed); break;
    // Cobbles use the shared stone fill, with a mortar colour halfway between the ramp's darkest
    // tone and the outline.
    case Wall::kCobbles: StoneFill(c, Stones(11, seed), r, Mix(r[0], kOutline, 0.5), seed, 0.5, 0.9); break;
    case Wall::kGrating: Grating(c, r, k, seed); break;
    case Wall::kEarth: Earth(c, r, k, seed); break;
    case Wall::kSandstone: Sandstone(c, r, seed); break;
    case Wall::kPlanks: Planks(c, r, seed); break;
  }
}

// Zones 3, 6 and 8 get moss, zone 1 gets soot and embers, zone 2 gets frost, and any other zone is
// left unchanged.
void Weather(const Cell& c, const TileColours& k, uint32_t seed, double amount) {
  switch (k.zone) {
    case 3:
    case 6:
    case 8: {
      // Moss and algae settle in patches, thickest where water runs down.
      const Ramp moss =
          MakeRamp(k.zone == 6 ? Mix(kZonePalettes[6].trim, kZonePalettes[6].accent, 0.25)
                               : Mix(kZonePalettes[k.zone].accent, kZonePalettes[k.zone].stone, 0.5));
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i) {
          const int fi = i & ~1, fj = j & ~1;
          const double n = TileFractal(fi + 0.5, fj + 0.5, 4, seed + 50, 3);
          // Noise is again taken per 2×2 block. A larger amount lowers the threshold: amount 1
          // gives 0.55, amount 0 gives 1.0.
          if (n < 1.0 - 0.45 * amount) continue;
          // If the block two pixels above is bare, this is the patch's top edge, and it is drawn
          // lighter.
          const bool edge = TileFractal(fi + 0.5, fj - 1.5, 4, seed + 50, 3) < 1.0 - 0.45 * amount;
          c.Set(i, j, edge ? moss[3] : DitherTone(moss, n, i, j, 1, 2));
        }
      break;
    }
    case 1: {
      // Soot and a few live embers in the joints.
      for (int j = 0; j < kTile; ++j)
        for (int i = 0; i < kTile; ++i) {
          const double n = TileFractal(i, j, 4, seed + 60, 2);
          // Only pixels where (i + j) is odd are darkened, to 70% of their present colour, so the
          // soot is dithered over whatever the wall left.
          if (n > 0.72 && ((i + j) & 1)) c.Set(i, j, Scale(c.Get(i, j), 0.7));
        }
      Rng rng(seed + 61);
      for (int e = 0; e < 2; ++e) c.Set(rng.Range(3, 36), rng.Range(3, 36), k.accent[3]);
      break;
    }
    case 2: {
      // Frost sparkles.
      Rng rng(seed + 70);
      for (int e = 0; e < 6; ++e) c.Set(rng.Range(1, 38), rng.Range(1, 38), k.light[4]);
      break;
    }
    default: break;
  }
}

void TopSurface(const Cell& c, const TileColours& k, uint32_t seed) {
  // Each column gets a surface `depth` pixels thick, shaped by noise; drips hang lower.
  auto layer = [&](const Ramp& r, int base, double vary, double drips) {
    for (int i = 0; i < kTile; ++i) {
      // The depth is base plus a noise term. For example, base 5 and vary 4 give 5 at a noise
      // value of 0.3. Drips are chosen per pair of columns and add 2 to 6 rows.
      int depth = base + static_cast<int>(vary * (TileNoise(i, 0, 8, seed) - 0.3));
      if (Hash01(i / 2, 3, seed) < drips) depth += 2 + static_cast<int>(Hash01(i / 2, 4, seed) * 5);
      for (int j = 0; j < depth; ++j) {
        // Top row r[4], then r[3], bottom row r[1], with r[2] between, and about a fifth of those
        // middle pixels speckled r[3].
        Colour col = j == 0 ? r[4] : j == 1 ? r[3] : j == depth - 1 ? r[1] : r[2];
        if (j > 1 && j < depth - 1 && Hash01(i, j, seed + 1) > 0.8) col = r[3];
        c.Set(i, j, col);
      }
      // The surface casts a thin shadow on the wall below it.
      c.Set(i, depth, Scale(c.Get(i, depth), 0.6));
    }
  };
  const Ramp& a = k.accent;
  switch (k.zone) {
    case 0: {  // a bright rim with the course's green line
      const Ramp steel = MakeRamp(Rgb(200, 208, 204));
      for (int i = 0; i < kTile; ++i) {
        c.Set(i, 0, steel[4]);
        c.Set(i, 1, steel[3]);
        c.Set(i, 2, steel[2]);
        c.Set(i, 3, a[3]);
        c.Set(i, 4, a[2]);
        c.Set(i, 5, steel[1]);
        c.Set(i, 6, steel[0]);
      }
      // Dark notches every 10 columns on the second row.
      for (int i = 2; i < kTile; i += 10) c.Set(i, 1, steel[0]);
      break;
    }
    case 1: {  // cinder crust with embers
      layer(MakeRamp(Rgb(92, 80, 78)), 5, 4, 0.1);
      Rng rng(seed);
      for (int e = 0; e < 5; ++e) {
        const int x = rng.Range(1, 38), y = rng.Range(1, 4);
        c.Set(x, y, a[3]);
        c.Set(x + 1, y, a[2]);
      }
      break;
    }
    case 2: {  // a snow cap with icicles
      layer(k.light, 7, 5, 0.0);
      Rng rng(seed);
      for (int s = 0; s < 4; ++s) {
        const int x = 3 + s * 10 + rng.Range(0, 4), len = rng.Range(4, 9);
        for (int j = 0; j < len; ++j) {
          // Each icicle is 3 pixels wide in its upper half and 1 pixel wide below. Its left column
          // is lighter.
          const int w = j < len / 2 ? 1 : 0;
          for (int u = -w; u <= w; ++u) c.Set(x + u, 6 + j, u < 0 ? k.accent[4] : k.accent[2]);
        }
      }
      break;
    }
    case 3:
    case 8: {  // moss or grass
      const Ramp g = MakeRamp(Mix(kZonePalettes[k.zone].accent, Rgb(60, 140, 40), 0.3));
      layer(g, 5, 5, 0.15);
      // Blades of grass sticking up from the top edge would be cut off, so tufts are drawn
      // as bright tips along the surface.
      for (int i = 0; i < kTile; i += 3)
        if (Hash01(i, 9, seed) > 0.4) c.Set(i, 0, g[4]), c.Set(i + 1, 1, g[4]);
      break;
    }
    case 4: {  // a glossy membrane
      layer(MakeRamp(Mix(kZonePalettes[4].accent, kZonePalettes[4].stone, 0.3)), 5, 4, 0.15);
      for (int i = 2; i < kTile; i += 7) c.Fill(i, 1, i + 2, 1, k.light[4]);
      break;
    }
    case 5: {  // a neon rim
      for (int i = 0; i < kTile; ++i) {
        c.Set(i, 0, a[4]);
        c.Set(i, 1, a[3]);
        c.Set(i, 2, a[2]);
        // Row 3 blends a[1] half into the wall below it instead of covering it.
        c.Set(i, 3, Mix(a[1], c.Get(i, 3), 0.5));
      }
      for (int i = 4; i < kTile; i += 10) c.Fill(i, 0, i + 1, 1, kWhite & 0xFEFEFE);
      break;
    }
    case 6: {  // algae
      layer(MakeRamp(Mix(kZonePalettes[6].trim, kZonePalettes[6].accent, 0.3)), 4, 4, 0.3);
      break;
    }
    case 7: {  // a gold cornice
      const Ramp gold = MakeRamp(kZonePalettes[7].accent);
      const Colour rows[7] = {gold[4], gold[3], gold[2], gold[1], gold[3], gold[2], gold[0]};
      for (int i = 0; i < kTile; ++i)
        for (int j = 0; j < 7; ++j) c.Set(i, j, rows[j]);
      // Dark notches every 5 columns on rows 4 and 5.
      for (int i = 0; i < kTile; i += 5) c.Set(i, 4, gold[1]), c.Set(i, 5, gold[1]);
      break;
    }
    case 9: {  // a sand drift
      const Ramp sand = MakeRamp(Mix(kZonePalettes[9].stone, kZonePalettes[9].light, 0.25));
      for (int i = 0; i < kTile; ++i) {
        // The drift is 3 to 9 rows deep, with one full wave per tile. The row below it is
        // overwritten with sand[1] rather than scaled.
        const int depth = 6 + static_cast<int>(3 * std::sin(i * kTau / kTile + 0.6));
        for (int j = 0; j < depth; ++j) c.Set(i, j, j == 0 ? sand[4] : j < 3 ? sand[3] : sand[2]);
        c.Set(i, depth, sand[1]);
      }
      break;
    }
    case 10: {  // hazard stripes
      const Ramp w = WarningRamp();
      for (int j = 0; j < 7; ++j)
        for (int i = 0; i < kTile; ++i) {
          // Diagonal bands 5 pixels wide alternate between yellow and dark. Row 0 is lighter, and
          // row 6 is a stone[0] edge.
          const bool yellow = ((i + j) / 5) % 2 == 0;
          Colour col = yellow ? w[j == 0 ? 4 : 2] : Mix(kOutline, k.stone[0], j == 0 ? 0.6 : 0.3);
          if (j == 6) col = k.stone[0];
          c.Set(i, j, col);
        }
      break;
    }
    default: break;
  }
}

}  // namespace nw::picgen::tiles
