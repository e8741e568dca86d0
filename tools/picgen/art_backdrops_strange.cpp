// Flesh, machines and screens: the ribbed inside of an organ, rusted plates, a techno wall,
// a wall twisted by vortices, a frozen digital mosaic and the maker's logo.
#include <algorithm>
#include <cmath>
#include <optional>

#include "art_backdrops_paint.h"
#include "platform/picture_file.h"

namespace nw::picgen::backdrops {
namespace {

constexpr float kPi = 3.14159265f;

// Raises a dome into f: each pixel whose centre lies within r of (x, y) gets value * sqrt(1 - d²),
// where d is its distance over r. It keeps the larger of that and what is already there, so
// overlapping discs merge rather than stack. For example, value 0.4 at half the radius gives 0.4 *
// sqrt(0.75) ≈ 0.35. Pixels off the field are skipped.
void Disc(Field& f, float x, float y, float r, float value) {
  // The box is padded by a pixel on each side so that truncating its bounds to int cannot drop a
  // pixel the disc reaches.
  for (int j = static_cast<int>(y - r - 1); j <= static_cast<int>(y + r + 1); ++j)
    for (int i = static_cast<int>(x - r - 1); i <= static_cast<int>(x + r + 1); ++i) {
      if (!f.Inside(i, j)) continue;
      const float d = std::hypot(i + 0.5f - x, j + 0.5f - y) / r;
      if (d < 1) f(i, j) = std::max(f(i, j), value * std::sqrt(1 - d * d));
    }
}

// A rivet or screw head: a small dome raised on the surface.
void Rivet(Surface& s, float x, float y, float r, Rgbf colour) {
  for (int j = static_cast<int>(y - r - 1); j <= static_cast<int>(y + r + 1); ++j)
    for (int i = static_cast<int>(x - r - 1); i <= static_cast<int>(x + r + 1); ++i) {
      if (!s.height.Inside(i, j)) continue;
      const float d = std::hypot(i + 0.5f - x, j + 0.5f - y) / r;
      if (d >= 1) continue;
      s.height(i, j) += 0.6f * std::sqrt(1 - d * d);
      s.albedo(i, j) = colour;
    }
}

// A straight horizontal pipe from x0 to x1 centred on y: a cylinder lit from above.
void Pipe(Surface& s, int x0, int x1, float y, float radius, Rgbf colour) {
  // t runs from -1 at the pipe's top row to +1 at its bottom. Columns are clamped to the grid, and
  // rows are checked with Inside.
  for (int j = static_cast<int>(y - radius); j <= static_cast<int>(y + radius); ++j)
    for (int i = std::max(0, x0); i <= std::min(kGridW - 1, x1); ++i) {
      if (!s.height.Inside(i, j)) continue;
      const float t = (j + 0.5f - y) / radius;
      if (std::fabs(t) > 1) continue;
      // The height is set, not added. At 1.4 to 2.2 the pipe stands above any wall relief and
      // hides it.
      s.height(i, j) = 1.4f + 0.8f * std::sqrt(1 - t * t);
      // Brightness falls from 1.15 at the top (t = -1) to 0.7 at the bottom (t = 1).
      s.albedo(i, j) = colour * (1.15f - 0.45f * (t + 1) * 0.5f);
    }
}

}  // namespace

Canvas PaintRibbedOrgan(const Setting& s) {
  const ZonePalette& z = s.zone;
  // Looking along the inside of a great tube: rings of gristle arch across it, with wet,
  // veined membrane sagging between them.
  constexpr float kSpacing = 40;
  const Field wobble = Noise(60, s.seed, 3);
  const Field fibres = StretchedNoise(2.5f, 14, s.seed + 1, 2);
  const Field bulge = Noise(22, s.seed + 3, 3);
  const Field sheenNoise = Noise(10, s.seed + 5, 2);
  Field veins;
  Rng rng(s.seed + 4);
  // Seventy veins run roughly sideways, at an angle of 0 or π within ±0.6 rad, each 20 to 70 long.
  for (int i = 0; i < 70; ++i)
    Crack(veins, static_cast<float>(rng.Uniform() * kGridW), static_cast<float>(rng.Uniform() * kGridH),
          static_cast<float>((rng.Chance(0.5) ? 0 : kPi) + (rng.Uniform() - 0.5) * 1.2),
          static_cast<float>(20 + rng.Uniform() * 50), rng);
  Surface surf;
  const Rgbf rib = Dim(z.stone, 0.5f), membrane = Dim(z.trim, 0.42f), deep = Dim(z.shadow, 1.0f);
  const Rgbf vein = Lerp(Dim(z.liquid, 0.4f), Rgbf{54, 26, 78}, 0.55f), sheen = Dim(z.light, 0.5f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      // bow is 0 at the middle column and 26 at the left edge. It is subtracted from every ring
      // centre, so each ring sits 26 rows higher at the sides than in the middle.
      const float bow = std::pow((x - 240.f) / 240.f, 2.f) * 26;
      float best = 1e9f, halfWidth = 10;
      // Only the ring whose band holds y + bow and its two neighbours are tried when looking for
      // the nearest ring centre. best keeps the signed distance to that centre.
      const int k0 = static_cast<int>(std::floor((y + bow) / kSpacing));
      for (int k = k0 - 1; k <= k0 + 1; ++k) {
        const float centre =
            k * kSpacing + 14 - bow +
            12 * (wobble(x, std::clamp(static_cast<int>(k * kSpacing), 0, kGridH - 1)) - 0.5f);
        const float d = y - centre;
        if (std::fabs(d) < std::fabs(best)) {
          best = d;
          // The half-width of the chosen ring swings between 8 and 14 along x.
          halfWidth = 11 + 3 * std::sin(x * 0.021f + k * 2.1f);
        }
      }
      // t is -1 at the ring's upper edge, 0 on its crest and +1 at its lower edge. A value of |t|
      // ≥ 1 means the pixel is membrane.
      const float t = best / halfWidth;
      const float v = veins(x, y);
      if (std::fabs(t) < 1) {
        const float round = std::sqrt(1 - t * t);
        surf.height(x, y) = 0.6f + 1.0f * round + 0.15f * v;
        // Lit along its upper curve, falling into shadow beneath.
        Rgbf c = rib * ((0.45f + 0.55f * round - 0.3f * t) * (0.85f + 0.3f * fibres(x, y)));
        // The sheen is strongest at t = -0.55, on the upper curve, and is gone 0.25 away from it.
        c = Lerp(c, sheen, 0.3f * Smoothstep(0.25f, 0.0f, std::fabs(t + 0.55f)) * sheenNoise(x, y));
        surf.albedo(x, y) = Lerp(c, vein, 0.6f * v);
      } else {
        // The membrane sags into shadow under each ring.
        const float below = best > 0 ? Smoothstep(halfWidth + 10, halfWidth, best) : 0;
        surf.height(x, y) = 0.25f * bulge(x, y) + 0.2f * v;
        Rgbf c = Lerp(membrane * (0.75f + 0.5f * bulge(x, y)), deep, 0.7f * below);
        c = Lerp(c, sheen * 0.7f, 0.2f * Smoothstep(0.75f, 0.9f, sheenNoise(x, y)) * (1 - below));
        surf.albedo(x, y) = Lerp(c, vein, 0.8f * v);
      }
    }
  return Light(surf, 0.7f);
}

Canvas PaintRustedPlates(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Bond(46, 70, 0, 2, s.seed);
  const Field brushed = StretchedNoise(30, 1.5f, s.seed + 1, 3);
  const Field rustNoise = Noise(34, s.seed + 2, 4);
  const Field grain = Noise(3, s.seed + 3, 2);
  Surface surf;
  Field rust, streaks;
  // The rivet drips and dents all draw from this one stream in block order, so a given seed always
  // gives the same plates.
  Rng rng(s.seed + 4);
  const Rgbf steel = Dim(z.stone, 0.42f), steelAlt = Dim(z.trim, 0.5f), gap = Dim(z.shadow, 0.9f);
  const Rgbf rustColour{96, 48, 26}, rivetColour = Dim(z.stone, 0.5f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const int id = wall.IdAt(x, y);
      if (id < 0) {
        surf.albedo(x, y) = gap;
        continue;
      }
      const Block& b = wall[id];
      const float d = static_cast<float>(wall.EdgeDistance(x, y));
      // The plate height rises from 0.5 at a seam to 1 two pixels in.
      surf.height(x, y) = 0.5f + 0.5f * Smoothstep(0, 2, d);
      surf.albedo(x, y) = Lerp(steel, steelAlt, 0.5f + 0.5f * b.hue) *
                          ((1 + 0.12f * b.tone) * (0.85f + 0.3f * brushed(x, y)));
      // Rust grows in from the seams and the lower edge.
      const float seam = Smoothstep(8, 0, d) * 0.3f +
                         Smoothstep(b.y1 - 14.f, static_cast<float>(b.y1), static_cast<float>(y)) * 0.25f;
      rust(x, y) = Smoothstep(0.55f, 0.75f, rustNoise(x, y) + seam) * (0.7f + 0.3f * grain(x, y));
    }
  for (const Block& b : wall.blocks()) {
    // Rivets along all four edges, and rust weeping from some of them.
    for (int x = b.x0 + 4; x <= b.x1 - 4; x += 9) {
      Rivet(surf, x + 0.5f, b.y0 + 3.5f, 1.6f, rivetColour);
      Rivet(surf, x + 0.5f, b.y1 - 3.5f, 1.6f, rivetColour);
      if (rng.Chance(0.25))
        Drip(streaks, x + 0.5f, b.y0 + 5.f, 1.2f, static_cast<float>(8 + rng.Uniform() * 30), rng);
    }
    // The side rivets start 12 px from the corners so they do not crowd the rivets of the top and
    // bottom rows.
    for (int y = b.y0 + 12; y <= b.y1 - 12; y += 9) {
      Rivet(surf, b.x0 + 3.5f, y + 0.5f, 1.6f, rivetColour);
      Rivet(surf, b.x1 - 3.5f, y + 0.5f, 1.6f, rivetColour);
    }
    // A dent or two.
    if (rng.Chance(0.3)) {
      // A fresh field is used for each dent, and its 0.4-high dome is subtracted only inside this
      // plate's bounds. The centre is kept at least 8 px from the edges.
      Field dent;
      Disc(dent, static_cast<float>(rng.Range(b.x0 + 8, b.x1 - 8)),
           static_cast<float>(rng.Range(b.y0 + 8, b.y1 - 8)), static_cast<float>(4 + rng.Uniform() * 6),
           0.4f);
      for (int y = std::max(0, b.y0); y <= std::min(kGridH - 1, b.y1); ++y)
        for (int x = std::max(0, b.x0); x <= std::min(kGridW - 1, b.x1); ++x) surf.height(x, y) -= dent(x, y);
    }
  }
  // Drips are merged into the rust by max, at 0.8 strength, so a drip over heavy rust does not
  // brighten it.
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) rust(x, y) = std::max(rust(x, y), 0.8f * streaks(x, y));
  Tint(surf.albedo, rust, rustColour, 0.85f);
  return Light(surf, 1.0f);
}

Canvas PaintTechnoWall(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Ashlar(40, 60, 44, 110, 2, s.seed);
  const Field brushed = StretchedNoise(24, 1.5f, s.seed + 1, 3);
  const Field grime = Noise(60, s.seed + 2, 4);
  Surface surf;
  Field lights;
  const Rgbf steel = Dim(z.stone, 0.4f), dark = Dim(z.trim, 0.4f), gap = Dim(z.shadow, 0.8f);
  const Rgbf trace = Dim(z.liquid, 0.32f), hazard = Dim(z.accent, 0.3f), screen = Dim(z.shadow, 1.3f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const int id = wall.IdAt(x, y);
      if (id < 0) {
        surf.albedo(x, y) = gap;
        continue;
      }
      const Block& b = wall[id];
      const float d = static_cast<float>(wall.EdgeDistance(x, y));
      // Kinds 0 to 3 are decorated, and kinds 4 and 5 stay plain steel.
      const int kind = static_cast<int>(b.seed % 6);
      const int u = x - b.x0, v = y - b.y0, w = b.x1 - b.x0, h = b.y1 - b.y0;
      float height = 0.5f + 0.5f * Smoothstep(0, 2, d);
      Rgbf c = Lerp(steel, dark, 0.5f + 0.5f * b.hue) * ((1 + 0.1f * b.tone) * (0.9f + 0.2f * brushed(x, y)));
      // inner leaves a 6 px margin of plain steel round any vent, board or screen.
      const bool inner = u >= 6 && v >= 6 && u <= w - 6 && v <= h - 6;
      switch (kind) {
        case 0:  // a vent: rows of slots
          // Two rows in every five are sunk as slots.
          if (inner && (v % 5) < 2) {
            height -= 0.5f;
            c = gap * 0.8f;
          }
          break;
        case 1:  // a circuit board with traces
          if (inner) {
            c = Lerp(c, Dim(z.shadow, 1.6f), 0.6f);
            const uint32_t cell = static_cast<uint32_t>((u / 8) * 31 + (v / 8) * 17) ^ b.seed;
            const bool across = (cell >> 3) & 1;
            // The comma operator both recolours the pixel and lifts it.
            if (((across ? v : u) % 8 == 3) && ((cell >> 5) % 3 != 0)) c = trace, height += 0.1f;
            if (u % 8 == 3 && v % 8 == 3 && (cell >> 7) % 4 == 0) c = trace * 1.25f;
          }
          break;
        case 2:  // a dark screen with scan lines and a faint trace
          if (inner) {
            height -= 0.3f;
            c = screen * ((v % 2) ? 0.85f : 1.f);
            // The trace swings about the screen's middle row by up to h/4, and b.tone shifts its
            // phase per block.
            const float wave = h / 2.f + h / 4.f * std::sin(u * 0.25f + b.tone * 3) * std::sin(u * 0.05f);
            if (std::fabs(v - wave) < 0.8f) c = Lerp(c, trace, 0.8f);
          }
          break;
        case 3:  // a hazard band along the foot
          // The hazard stripes fill rows h-6 to h-2 whether or not the pixel is inner. They form 5
          // px diagonal stripes, alternating by the parity of (u + v) / 5.
          if (v > h - 7 && v < h - 1) c = (((u + v) / 5) % 2) ? hazard : gap;
          break;
        default: break;
      }
      surf.height(x, y) = height;
      surf.albedo(x, y) = c;
    }
  Rng rng(s.seed + 3);
  for (const Block& b : wall.blocks()) {
    const Rgbf screw = Dim(z.stone, 0.48f);
    // A screw sits 2.5 px in from each corner of every block.
    Rivet(surf, b.x0 + 2.5f, b.y0 + 2.5f, 1.3f, screw);
    Rivet(surf, b.x1 - 2.5f, b.y0 + 2.5f, 1.3f, screw);
    Rivet(surf, b.x0 + 2.5f, b.y1 - 2.5f, 1.3f, screw);
    Rivet(surf, b.x1 - 2.5f, b.y1 - 2.5f, 1.3f, screw);
    // Small status lamps, dim enough never to be mistaken for a pick-up.
    if (rng.Chance(0.35)) {
      // Up to three lamp pixels, 4 px apart, run leftwards from 8 px inside the right edge. They
      // go into lights, which is added as glow after lighting, so they are not shaded.
      const int lx = b.x1 - 8, ly = b.y0 + 6;
      for (int i = 0; i < 3; ++i)
        if (rng.Chance(0.6) && lights.Inside(lx - 4 * i, ly)) lights(lx - 4 * i, ly) = 1;
    }
  }
  // Two runs of pipe cross the whole wall, held by brackets.
  const Rgbf pipeColour = Dim(z.trim, 0.55f);
  // Each run is a main pipe with a thinner one 12 rows below it.
  for (const float py : {96.f, 262.f}) {
    Pipe(surf, 0, kGridW - 1, py, 5, pipeColour);
    Pipe(surf, 0, kGridW - 1, py + 12, 3, pipeColour * 0.85f);
    // The first bracket starts at 20 + py % 30: 26 for the run at 96 and 42 for the run at 262.
    // Brackets then repeat every 70 px. Each is 4 wide and spans from 7 above the main pipe to
    // past the lower pipe. At height 2.5 it clears the pipes' 2.2.
    for (int x = 20 + static_cast<int>(py) % 30; x < kGridW; x += 70)
      for (int j = static_cast<int>(py) - 7; j <= static_cast<int>(py) + 16; ++j)
        for (int i = x; i < x + 4; ++i) {
          surf.height(i, j) = 2.5f;
          surf.albedo(i, j) = Dim(z.stone, 0.42f);
        }
  }
  Canvas c = Light(surf, 1.0f);
  Field dirt;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) dirt(x, y) = Smoothstep(0.5f, 0.8f, grime(x, y));
  Tint(c, dirt, Dim(z.shadow, 1.0f), 0.45f);
  AddGlow(c, lights, Lerp(Dim(z.accent, 0.22f), Dim(z.liquid, 0.22f), 0.5f));
  return c;
}

Canvas PaintVortexWall(const Setting& s) {
  const ZonePalette& z = s.zone;
  struct Vortex {
    float x, y, turn, reach;
  };
  Vortex vortices[7];
  Rng rng(s.seed);
  // Each vortex turns ±1.8 to 3.8 rad at its eye and has a reach of 40 to 100 px.
  for (Vortex& v : vortices)
    v = {static_cast<float>(rng.Uniform() * kGridW), static_cast<float>(rng.Uniform() * kGridH),
         static_cast<float>((rng.Chance(0.5) ? 1 : -1) * (1.8 + rng.Uniform() * 2)),
         static_cast<float>(40 + rng.Uniform() * 60)};
  const Field grain = Noise(4, s.seed + 1, 2);
  constexpr float kTile = 18;
  Surface surf;
  Field pit, seams;
  const Rgbf a = Dim(z.stone, 0.5f), b = Dim(z.trim, 0.3f), deep = Dim(z.shadow, 1.0f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      // Each vortex turns the wall round itself, most at its eye.
      float px = static_cast<float>(x), py = static_cast<float>(y), dark = 0;
      // The sample point is rotated about each vortex in turn, by turn * exp(-r / reach). Later
      // vortices therefore act on coordinates the earlier ones already twisted. At r = reach the
      // angle is turn / e, about 0.37 of the full turn.
      for (const Vortex& v : vortices) {
        const float dx = px - v.x, dy = py - v.y, r = std::hypot(dx, dy);
        const float angle = v.turn * std::exp(-r / v.reach);
        const float ca = std::cos(angle), sa = std::sin(angle);
        px = v.x + dx * ca - dy * sa;
        py = v.y + dx * sa + dy * ca;
        // dark is 1 at an eye and about 0.11 at r = reach, and the nearest vortex wins.
        dark = std::max(dark, std::exp(-r / (v.reach * 0.45f)));
      }
      const float u = px / kTile, v = py / kTile;
      const float fu = u - std::floor(u), fv = v - std::floor(v);
      // edge is the twisted point's distance, in pixels, to the nearest border of its 18 px
      // checker tile. A value below 1 is a seam.
      const float edge = std::min({fu, 1 - fu, fv, 1 - fv}) * kTile;
      const bool odd = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) & 1;
      surf.height(x, y) = edge < 1 ? 0 : 0.5f + 0.5f * Smoothstep(1, 3, edge);
      surf.albedo(x, y) = (edge < 1 ? deep : (odd ? a : b)) * (0.9f + 0.2f * grain(x, y));
      // The seams glow less toward each eye, where the pit darkens the wall instead.
      seams(x, y) = edge < 1 ? 1.f - dark : 0.f;
      pit(x, y) = dark;
    }
  Canvas c = Light(surf, 0.9f);
  Tint(c, pit, deep * 0.6f, 0.85f);
  AddGlow(c, seams, Dim(z.accent, 0.14f));
  return c;
}

Canvas PaintDigitalMosaic(const Setting& s) {
  const ZonePalette& z = s.zone;
  constexpr int kCell = 6;
  // This gives 80 columns by 60 rows of 6 px cells.
  constexpr int kCols = kGridW / kCell, kRows = kGridH / kCell;
  Rng rng(s.seed);
  // A frozen frame of a running display: slow plasma waves wash through its colours, code
  // streams down some columns with fading tails, and a few glitched runs are torn sideways.
  std::vector<float> hue(kCols * kRows), glow(kCols * kRows);
  for (int j = 0; j < kRows; ++j)
    for (int i = 0; i < kCols; ++i) {
      const float p = std::sin(i * 0.13f + 2 * std::sin(j * 0.09f)) + std::sin(j * 0.17f + i * 0.05f) +
                      std::sin(std::hypot(i - 50.f, j - 34.f) * 0.21f);
      const float q = std::sin(i * 0.07f - j * 0.11f + std::sin(i * 0.05f) * 3);
      // p sums three sines, so it lies in [-3, 3], and hue lies in [0, 1]. The third sine draws
      // rings around cell (50, 34).
      hue[j * kCols + i] = (p + 3) / 6;
      glow[j * kCols + i] = 0.25f + 0.35f * (0.5f + 0.5f * q) * (0.5f + 0.5f * std::sin(p * 2));
    }
  std::vector<bool> code(kCols * kRows, false);
  for (int i = 0; i < kCols; ++i) {
    if (!rng.Chance(0.3)) continue;
    // A head past the bottom row leaves only the stream's tail on screen.
    const int head = rng.Range(0, kRows + 10), length = rng.Range(6, 26);
    for (int t = 0; t < length; ++t) {
      const int j = head - t;
      if (j < 0 || j >= kRows) continue;
      glow[j * kCols + i] =
          std::max(glow[j * kCols + i], 0.9f * (1 - static_cast<float>(t) / length) + (t == 0 ? 0.1f : 0));
      code[j * kCols + i] = true;
    }
  }
  for (int tear = 0; tear < 7; ++tear) {
    const int j0 = rng.Range(0, kRows - 3), rows = rng.Range(1, 3), shift = rng.Range(4, 14);
    const int i0 = rng.Range(0, kCols - 20), run = rng.Range(12, 40);
    for (int j = j0; j < j0 + rows; ++j)
      for (int i = std::min(kCols - 1, i0 + run); i >= i0; --i) {
        const int from = j * kCols + std::max(0, i - shift);
        hue[j * kCols + i] = std::fmod(hue[from] + 0.5f, 1.f);
        glow[j * kCols + i] = glow[from];
      }
  }
  // Forty random cells are all but blacked out, and the same cell may be picked more than once.
  for (int dead = 0; dead < 40; ++dead) glow[rng.Range(0, kCols * kRows - 1)] = 0.05f;

  // Hue runs violet, magenta, indigo, teal and back round.
  const Rgbf stops[] = {Dim(z.stone, 0.75f), Dim(z.accent, 0.42f), Dim(z.shadow, 3.0f), Dim(z.trim, 0.5f),
                        Dim(z.stone, 0.75f)};
  const Rgbf deep = Dim(z.shadow, 0.9f), codeColour = Dim(z.liquid, 0.5f);
  Surface surf;
  const Field grain = Noise(3, s.seed + 1, 2);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const int i = x / kCell, j = y / kCell, u = x % kCell, v = y % kCell;
      // The last column and row of each cell form a dark grid line that is left at its default
      // height.
      if (u == kCell - 1 || v == kCell - 1) {
        surf.albedo(x, y) = deep * 0.8f;
        continue;
      }
      const int n = j * kCols + i;
      // The stop index is capped at 3 so that hue 1 (h = 4) lands exactly on the last stop. For
      // example, hue 0.6 gives h = 2.4, which is 40% of the way from stops[2] to stops[3].
      const float h = hue[n] * 4;
      const int stop = std::min(3, static_cast<int>(h));
      const Rgbf colour = code[n] ? codeColour : Lerp(stops[stop], stops[stop + 1], h - stop);
      surf.albedo(x, y) = Lerp(deep, colour, glow[n]) * (0.95f + 0.1f * grain(x, y));
      surf.height(x, y) = 1;
    }
  return Light(surf, 0.35f);
}

Canvas PaintMakersLogo(const Setting& s) {
  const ZonePalette& z = s.zone;
  // Big dark slabs of the Keychambers' violet stone...
  const BlockWall wall = BlockWall::Ashlar(44, 64, 60, 120, 2, s.seed);
  const MasonryLook look{Dim(z.trim, 0.42f),
                         Dim(z.stone, 0.36f),
                         Dim(z.shadow, 1.1f),
                         Dim(z.shadow, 0.6f),
                         0.12f,
                         0.2f,
                         6,
                         2.5f,
                         1.5f};
  Surface surf = MasonrySurface(wall, look, s.seed);
  // ...with the maker's emblem cast into them in dull metal, as it is on the title.
  const std::optional<Picture> logo = ReadPicture(s.adat / "pxl" / "frm" / "quorvik.dat");
  // If the picture is missing or smaller than 240 × 320, the slabs stay bare.
  if (logo && logo->Width() >= 240 && logo->Height() >= 320) {
    // Half as big again as on the title, centred a little high; edges smoothed as it grows.
    constexpr int kW = 240, kH = 160;
    constexpr float kScale = 1.5f, kLeft = 60, kTop = 44;
    auto covered = [&](int i, int j) {
      // The coverage mask comes from the picture's rows 160 to 319, where a kBlack pixel counts as
      // covered. Anything outside 240 × 160 counts as uncovered.
      return i >= 0 && j >= 0 && i < kW && j < kH && logo->GetPixel(i, kH + j) == kBlack ? 1.f : 0.f;
    };
    // The emblem fills 360 × 240 pixels, starting at column 60 and row 44.
    for (int y = static_cast<int>(kTop); y < static_cast<int>(kTop + kH * kScale); ++y)
      for (int x = static_cast<int>(kLeft); x < static_cast<int>(kLeft + kW * kScale); ++x) {
        // Each target pixel centre is mapped back into source coordinates. The coverage is blended
        // bilinearly and kept at 0.5 or more, which smooths the enlarged edges. At x = 60, sx ≈
        // -0.17, so 83% of the weight falls on source column 0.
        const float sx = (x + 0.5f - kLeft) / kScale - 0.5f, sy = (y + 0.5f - kTop) / kScale - 0.5f;
        const int i = static_cast<int>(std::floor(sx)), j = static_cast<int>(std::floor(sy));
        const float fx = sx - i, fy = sy - j;
        const float cover = (covered(i, j) * (1 - fx) + covered(i + 1, j) * fx) * (1 - fy) +
                            (covered(i, j + 1) * (1 - fx) + covered(i + 1, j + 1) * fx) * fy;
        if (cover < 0.5f || !surf.albedo.Inside(x, y)) continue;
        // The colour is the nearest pixel from the picture's upper rows, 0 to 159.
        const Colour c = logo->GetPixel(std::clamp(static_cast<int>(std::lround(sx)), 0, kW - 1),
                                        std::clamp(static_cast<int>(std::lround(sy)), 0, kH - 1));
        const Rgbf metal = Lerp(Dim(z.shadow, 1.6f), ToRgbf(c) * 0.42f, 0.8f);
        surf.albedo(x, y) = metal;
        // Brighter source pixels stand up to 0.2 higher than the base height of 1.6.
        surf.height(x, y) = 1.6f + 0.2f * Luma(ToRgbf(c)) / 255.f;
      }
  }
  return Light(surf, 0.9f);
}

}  // namespace nw::picgen::backdrops
